/*
 * Walks a raw deflate stream block by block without producing output, decoding only enough Huffman
 * codes to find where each block ends. FindDeflateStreamEnd drives a BitReader and two HuffmanCode
 * tables through stored, fixed and dynamic blocks, rebuilding the tables for each compressed
 * block. OpenDeflateStream uses the final block's position to clear its final flag and append an
 * empty non-final stored block, so the stream ends byte-aligned and open. Malformed or truncated
 * input ends in nullopt or 0.
 */
#include "app/tools/DeflateSegment.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pigmora {
namespace {

constexpr int kMaxCodeBits = 15;
constexpr int kFastBits = 10;

// Bits are read from the lowest of each byte up, as deflate packs them. Past the end
// reads zeros and marks the reader overrun, so a code can be looked up before its
// length is known.
class BitReader {
public:
    BitReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    // At most 25 bits.
    std::uint32_t Peek(int count) const
    {
        const std::size_t byte = position_ / 8;
        // With four bytes available, a little-endian word shifted by at most 7 still holds 25
        // valid bits, which sets the limit above.
        if (byte + 4 <= size_) {
            const unsigned char* at = data_ + byte;
            const std::uint32_t word =
                static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
            return (word >> (position_ % 8)) & ((1u << count) - 1);
        }
        // Near the end, bits are gathered byte by byte, and any past the data stay zero.
        std::uint32_t value = 0;
        std::size_t at = position_;
        for (int taken = 0; taken < count;) {
            if (at >= size_ * 8)
                break;
            const int shift = static_cast<int>(at % 8);
            const int fromByte = std::min(8 - shift, count - taken);
            value |= static_cast<std::uint32_t>((data_[at / 8] >> shift) & ((1u << fromByte) - 1)) << taken;
            taken += fromByte;
            at += static_cast<std::size_t>(fromByte);
        }
        return value;
    }
    std::uint32_t Take(int count)
    {
        const std::uint32_t value = Peek(count);
        Skip(static_cast<std::size_t>(count));
        return value;
    }
    void Skip(std::size_t count) { position_ += count; }
    // Rounds up to the next byte, e.g. 13 becomes 16, and leaves an aligned position as it is.
    void AlignToByte() { position_ = (position_ + 7) / 8 * 8; }
    std::size_t Position() const { return position_; }
    // Reading exactly to the last bit is not an overrun.
    bool Overrun() const { return position_ > size_ * 8; }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// A canonical Huffman code: codes of up to kFastBits are found with one look-up, the
// rest bit by bit.
class HuffmanCode {
public:
    // False when the lengths over-subscribe the code.
    bool Build(const std::uint8_t* lengths, int symbolCount)
    {
        count_.fill(0);
        fast_.fill(0);
        for (int s = 0; s < symbolCount; ++s) ++count_[lengths[s]];
        // Length 0 marks an unused symbol, so it is dropped from the counts.
        count_[0] = 0;
        // left counts the codes still free at each length. Lengths {1,1,1} give 2 - 3 = -1 and
        // fail, while an incomplete code passes.
        int left = 1;
        for (int length = 1; length <= kMaxCodeBits; ++length) {
            left = left * 2 - count_[length];
            if (left < 0)
                return false;
        }
        // offset[length] is where symbols of that length start in symbols_, which is ordered by
        // length and then by symbol.
        std::array<std::uint16_t, kMaxCodeBits + 2> offset{};
        for (int length = 1; length <= kMaxCodeBits; ++length)
            offset[length + 1] = offset[length] + count_[length];
        std::array<std::uint32_t, kMaxCodeBits + 1> nextCode{};
        std::uint32_t code = 0;
        for (int length = 1; length <= kMaxCodeBits; ++length) {
            // Canonical codes: one 1-bit and two 2-bit codes give first codes 0 and binary 10.
            code = (code + count_[length - 1]) << 1;
            nextCode[length] = code;
        }
        for (int s = 0; s < symbolCount; ++s) {
            const int length = lengths[s];
            if (length == 0)
                continue;
            symbols_[offset[length]++] = static_cast<std::uint16_t>(s);
            if (length > kFastBits) {
                ++nextCode[length];
                continue;
            }
            // The stream holds a code's first bit lowest: index by the reversed code.
            std::uint32_t reversed = 0;
            for (int b = 0; b < length; ++b) reversed |= ((nextCode[length] >> b) & 1u) << (length - 1 - b);
            ++nextCode[length];
            // Every slot whose low bits equal the reversed code gets the entry, whatever bits
            // follow. The symbol sits above a 4-bit length of at least 1, so an entry of 0 means
            // no short code.
            for (std::uint32_t i = reversed; i < fast_.size(); i += 1u << length)
                fast_[i] = static_cast<std::uint16_t>(s << 4 | length);
        }
        return true;
    }

    // The next symbol, or -1 when no code matches.
    int Decode(BitReader& in) const
    {
        const std::uint16_t entry = fast_[in.Peek(kFastBits)];
        if (entry != 0) {
            in.Skip(entry & 15u);
            return entry >> 4;
        }
        // The slow path starts again from the same bit: first is the first code of each length,
        // and index is where that length's symbols begin.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kMaxCodeBits; ++length) {
            code |= static_cast<int>(in.Take(1));
            const int count = count_[length];
            if (code - first < count)
                return symbols_[static_cast<std::size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<std::uint16_t, kMaxCodeBits + 1> count_{};
    std::array<std::uint16_t, 288> symbols_{};
    std::array<std::uint16_t, 1u << kFastBits> fast_{};
};

// Deflate's extra-bit counts for length symbols 257 to 285, indexed by symbol - 257, and below
// them for distance codes 0 to 29.
constexpr std::uint8_t kLengthExtraBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint8_t kDistanceExtraBits[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Reads a block's codes up to its end-of-block code, skipping every extra bit.
bool SkipCodes(BitReader& in, const HuffmanCode& literals, const HuffmanCode& distances)
{
    for (;;) {
        const int symbol = literals.Decode(in);
        // Symbols 286 and 287 and distance codes 30 and 31 may be built into a table but are
        // invalid in data.
        if (symbol < 0 || symbol > 285 || in.Overrun())
            return false;
        if (symbol < 256)
            continue;
        if (symbol == 256)
            return true;
        in.Skip(kLengthExtraBits[symbol - 257]);
        const int distance = distances.Decode(in);
        if (distance < 0 || distance > 29)
            return false;
        in.Skip(kDistanceExtraBits[distance]);
    }
}

bool ReadDynamicCodes(BitReader& in, HuffmanCode& literals, HuffmanCode& distances)
{
    // 257 to 288 literal lengths, 1 to 32 distance lengths, and 4 to 19 code-length codes in
    // kOrder's order; the rest stay 0.
    const int literalCount = static_cast<int>(in.Take(5)) + 257;
    const int distanceCount = static_cast<int>(in.Take(5)) + 1;
    const int lengthCodeCount = static_cast<int>(in.Take(4)) + 4;
    constexpr std::uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::uint8_t lengthCodeLengths[19] = {};
    for (int i = 0; i < lengthCodeCount; ++i)
        lengthCodeLengths[kOrder[i]] = static_cast<std::uint8_t>(in.Take(3));
    HuffmanCode lengthCode;
    if (!lengthCode.Build(lengthCodeLengths, 19))
        return false;
    std::uint8_t lengths[288 + 32] = {};
    for (int i = 0; i < literalCount + distanceCount;) {
        const int symbol = lengthCode.Decode(in);
        if (symbol < 0 || in.Overrun())
            return false;
        if (symbol < 16) {
            lengths[i++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        int repeat = 0;
        // 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros and 18 writes 11 to
        // 138. A repeat with no previous length, or one that overruns the total, fails.
        if (symbol == 16) {
            if (i == 0)
                return false;
            value = lengths[i - 1];
            repeat = 3 + static_cast<int>(in.Take(2));
        } else {
            repeat = symbol == 17 ? 3 + static_cast<int>(in.Take(3)) : 11 + static_cast<int>(in.Take(7));
        }
        if (i + repeat > literalCount + distanceCount)
            return false;
        while (repeat-- > 0) lengths[i++] = value;
    }
    if (lengths[256] == 0)
        return false;  // no end-of-block code
    // Distance lengths follow the literal lengths in one array, so a repeat may cross from one
    // into the other.
    return literals.Build(lengths, literalCount) && distances.Build(lengths + literalCount, distanceCount);
}

}  // namespace

std::optional<DeflateStreamEnd> FindDeflateStreamEnd(const unsigned char* data, std::size_t size)
{
    BitReader in(data, size);
    HuffmanCode literals;
    HuffmanCode distances;
    for (;;) {
        // The block's first bit, its final flag, which OpenDeflateStream later clears.
        const std::size_t header = in.Position();
        const bool final = in.Take(1) != 0;
        const std::uint32_t type = in.Take(2);
        if (type == 0) {
            in.AlignToByte();
            const std::uint32_t length = in.Take(16);
            // A stored length is followed by its complement, e.g. 0x0005 and 0xFFFA, which XOR to
            // 0xFFFF. Empty input reads two zeros here and fails.
            if ((length ^ in.Take(16)) != 0xFFFFu)
                return std::nullopt;
            in.Skip(static_cast<std::size_t>(length) * 8);
        } else if (type == 1) {
            std::uint8_t lengths[288 + 30];
            // Deflate's fixed lengths, which form complete codes, so Build cannot fail on them.
            for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            for (int s = 288; s < 288 + 30; ++s) lengths[s] = 5;
            literals.Build(lengths, 288);
            distances.Build(lengths + 288, 30);
            if (!SkipCodes(in, literals, distances))
                return std::nullopt;
        } else if (type == 2) {
            if (!ReadDynamicCodes(in, literals, distances) || !SkipCodes(in, literals, distances))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        // Catches every block type running past the data, e.g. a stored block claiming more bytes
        // than remain.
        if (in.Overrun())
            return std::nullopt;
        if (final)
            return DeflateStreamEnd{header, in.Position()};
    }
}

std::size_t OpenDeflateStream(unsigned char* data, std::size_t size, std::size_t capacity)
{
    const std::optional<DeflateStreamEnd> end = FindDeflateStreamEnd(data, size);
    if (!end)
        return 0;
    data[end->lastBlockBit / 8] &= static_cast<unsigned char>(~(1u << (end->lastBlockBit % 8)));
    // An empty stored block: three zero header bits, zeros to the byte's end, then
    // its length 0 and that length's complement.
    std::size_t bit = end->endBit;
    // used counts the bytes the stream already touches. Unless endBit is aligned, the bits above
    // it in that byte are zeroed to serve as the new header and padding.
    std::size_t used = (bit + 7) / 8;
    if (bit % 8 != 0)
        data[bit / 8] &= static_cast<unsigned char>((1u << (bit % 8)) - 1);
    // Three zero header bits: not final, stored type.
    bit += 3;
    // With endBit 21: used is 3, the header takes bits 21 to 23, and newSize is 3 + 4 = 7, with
    // the length at bytes 3 to 6. With endBit 16, newSize is also 7, and the loop zeroes byte 2.
    const std::size_t newSize = (bit + 7) / 8 + 4;
    if (newSize > capacity)
        return 0;
    for (; used < newSize - 4; ++used) data[used] = 0;
    const unsigned char storedLength[4] = {0x00, 0x00, 0xFF, 0xFF};
    for (int i = 0; i < 4; ++i) data[used + static_cast<std::size_t>(i)] = storedLength[i];
    return newSize;
}

}  // namespace pigmora
