#pragma once
// Reads a JPEG file a few rows at a time with libjpeg, straight into rows the
// caller owns: three bytes a pixel in the order of a BMP row (blue, green, red), or
// four, the 32-bit words 0xFFRRGGBB of a QImage.
// Qt's reader gives only the whole picture at once; this one lets a conversion
// work on rows already read while later rows are still being decoded, and holds
// no more of the picture in memory than the caller asks for.

#include <memory>
#include <string>

namespace pigmora {

class JpegRowReader {
public:
    enum class Status {
        Ready,        // rows can be read
        NotJpeg,      // no JPEG file, or one this reader leaves to others (see Open)
        Damaged,      // a JPEG file with broken data; Message() says what libjpeg found
        OutOfMemory,  // libjpeg could not get the memory it needs
        Failed,       // the file could not be opened or read
    };

    enum class Pixels { Bgr, Bgrx };

    JpegRowReader();
    ~JpegRowReader();
    JpegRowReader(const JpegRowReader&) = delete;
    JpegRowReader& operator=(const JpegRowReader&) = delete;

    // Opens a regular file and reads the header. Answers NotJpeg for anything that
    // is not a JPEG file, and also for pictures whose stored pixels need more than
    // this reader does: CMYK and YCCK colour, or an Exif orientation that turns or
    // mirrors them.
    Status Open(const std::string& path, Pixels pixels = Pixels::Bgr);

    int Width() const;
    int Height() const;

    // Reads the next `count` rows, top to bottom, into rows[0 .. count - 1], each
    // Width() * 3 or Width() * 4 bytes. Returns Ready, or why reading stopped; after a failure the
    // reader reads no more.
    Status ReadRows(unsigned char* const* rows, int count);

    // True once the reader met the end of the file before the end of the picture
    // (libjpeg then fills the missing rows with grey).
    bool CutShort() const;

    // What libjpeg or the system said about the last failure, in English.
    const std::string& Message() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pigmora
