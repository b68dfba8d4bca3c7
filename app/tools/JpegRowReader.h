#pragma once
// Reads a JPEG file a few rows at a time with libjpeg, straight into rows the
// caller owns: three bytes a pixel in the order of a BMP row (blue, green, red), or
// four, the 32-bit words 0xFFRRGGBB of a QImage.
// Qt's reader gives only the whole picture at once; this one lets a conversion
// work on rows already read while later rows are still being decoded, and holds
// no more of the picture in memory than the caller asks for.
//
// Before any pixel is decoded, the header's size is held against what the file can
// hold and against libjpeg's memory limit, so a small file claiming a huge picture is
// refused at once; every corrupt-data warning of libjpeg counts as damage.

#include <cstdint>
#include <memory>
#include <string>

namespace pigmora {

class JpegRowReader {
public:
    enum class Status {
        Ready,        // rows can be read
        NotJpeg,      // no JPEG file, or one this reader leaves to others (see Open)
        Damaged,      // broken data, a cut file, or a size the file cannot hold; Message() says which
        OutOfMemory,  // the picture needs more than the memory limit
        Failed,       // the file could not be opened or read
    };

    enum class Pixels { Bgr, Bgrx };

    // The most memory libjpeg may use for one picture (progressive pictures keep
    // every coefficient).
    static constexpr std::uint64_t kDefaultMemoryLimit = std::uint64_t{2} << 30;

    JpegRowReader();
    ~JpegRowReader();
    JpegRowReader(const JpegRowReader&) = delete;
    JpegRowReader& operator=(const JpegRowReader&) = delete;

    // Opens a regular file and reads the header. Answers NotJpeg for anything that
    // is not a JPEG file, and also for pictures whose stored pixels need more than
    // this reader does: CMYK and YCCK colour, or an Exif orientation that turns or
    // mirrors them.
    Status Open(const std::string& path, Pixels pixels = Pixels::Bgr);

    // Takes effect at the next Open.
    void SetMemoryLimit(std::uint64_t bytes);

    int Width() const;
    int Height() const;

    // Reads the next `count` rows, top to bottom, into rows[0 .. count - 1], each
    // Width() * 3 or Width() * 4 bytes. Returns Ready, or why reading stopped; after a failure the
    // reader reads no more. With the last row the rest of the file is read too, so
    // damage behind the pixels counts.
    Status ReadRows(unsigned char* const* rows, int count);

    // What libjpeg or the system said about the last failure, in English.
    const std::string& Message() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pigmora
