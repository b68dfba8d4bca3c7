#pragma once
// Reads a PNG file a few rows at a time with libpng, straight into rows the caller
// owns, as the 32-bit words 0xAARRGGBB of a QImage (ARGB32, not premultiplied).
// Every failure is kept for the caller to report; libpng prints nothing.
//
// Before any pixel is decoded, the header's size is held against what the file can
// hold (deflate packs at most about 1032 bytes into one) and against a memory limit,
// so a small file claiming a huge picture is refused at once.

#include <cstdint>
#include <memory>
#include <string>

namespace pigmora {

class PngRowReader {
public:
    enum class Status {
        Ready,        // rows can be read
        NotPng,       // no PNG file (no signature), or not a regular file
        Damaged,      // broken data, a cut file, or a size the file cannot hold; Message() says which
        OutOfMemory,  // the picture needs more than the memory limit
        Failed,       // the file could not be opened or read
    };

    // The largest decoded picture accepted, in bytes of 32-bit pixels.
    static constexpr std::uint64_t kDefaultMemoryLimit = std::uint64_t{2} << 30;

    PngRowReader();
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    void SetMemoryLimit(std::uint64_t bytes);

    // Opens a regular file and reads the header and the chunks before the pixels.
    Status Open(const std::string& path);

    int Width() const;
    int Height() const;
    bool HasAlpha() const;
    bool Interlaced() const;
    // An interlaced picture comes in seven passes, each over every row top to bottom
    // and each filling in its own pixels; other pictures in one.
    int Passes() const;
    // Pixels decoded so far, of Width() * Height() in all, whatever the passes.
    std::uint64_t PixelsRead() const;

    // Reads the next `count` rows of the current pass, top to bottom, each Width() * 4
    // bytes; after the pass's last row the next pass starts at the top again. The rows
    // must hold what earlier passes put into them. After the last row of the last pass
    // the rest of the file is read too, so damage behind the pixels counts.
    Status ReadRows(unsigned char* const* rows, int count);

    // What libpng or the system said about the last failure, in English.
    const std::string& Message() const;

private:
    Status StartQuickPath();
    Status ReadRowsQuickly(unsigned char* const* rows, int count);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pigmora
