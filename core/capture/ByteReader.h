#pragma once
// Little-endian reads from a byte buffer that never pass its end: a read that does
// not fit sets the failure mark and gives zero, so a parser checks once at the end
// of a record instead of after every field.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace pigmora {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::size_t at = 0) : bytes_(bytes), at_(at) {}

    bool Failed() const { return failed_; }
    std::size_t Position() const { return at_; }
    std::size_t Remaining() const { return at_ <= bytes_.size() ? bytes_.size() - at_ : 0; }
    void Seek(std::size_t at)
    {
        if (at > bytes_.size())
            failed_ = true;
        else
            at_ = at;
    }
    void Skip(std::size_t count) { Seek(Fits(count) ? at_ + count : bytes_.size() + 1); }
    bool Fits(std::size_t count) const { return !failed_ && count <= Remaining(); }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Read(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Read(2)); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Read(4)); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32()
    {
        const std::uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // `count` bytes from here, or an empty view when they are not all there.
    std::string_view Bytes(std::size_t count)
    {
        if (!Fits(count)) {
            failed_ = true;
            return {};
        }
        const std::string_view part = bytes_.substr(at_, count);
        at_ += count;
        return part;
    }

private:
    std::uint64_t Read(std::size_t count)
    {
        if (!Fits(count)) {
            failed_ = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value |= std::uint64_t(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += count;
        return value;
    }

    std::string_view bytes_;
    std::size_t at_;
    bool failed_ = false;
};

}  // namespace pigmora
