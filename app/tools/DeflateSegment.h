#pragma once
// Bands of a PNG are deflated side by side and their outputs joined into one stream.
// A compressor that only writes whole streams (libdeflate) ends each with a final
// block; these turn such a stream into a segment that another can follow.

#include <cstddef>
#include <optional>

namespace pigmora {

struct DeflateStreamEnd {
    std::size_t lastBlockBit = 0;  // where the final block's header starts
    std::size_t endBit = 0;        // just after its end-of-block code
};

// Walks the blocks of a raw deflate stream without inflating it, reading only the
// codes: nullopt when the data are not a whole stream that ends within them.
std::optional<DeflateStreamEnd> FindDeflateStreamEnd(const unsigned char* data, std::size_t size);

// The most that opening a stream adds: an empty stored block, and a byte where its
// header does not fit the last one.
inline constexpr std::size_t kDeflateSegmentEndBytes = 5;

// Clears the final block's flag and appends an empty stored block, so the stream ends
// on a byte boundary where the next segment's first block starts. `data` holds a whole
// raw deflate stream of `size` bytes and has room for `capacity`; returns the new
// size, or 0 when the data are no whole stream or the block does not fit.
std::size_t OpenDeflateStream(unsigned char* data, std::size_t size, std::size_t capacity);

}  // namespace pigmora
