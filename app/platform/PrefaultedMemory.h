#pragma once
// Working memory whose pages are all there from the start. Fresh pages otherwise come
// one fault at a time as they are first written, and in a virtual machine each fault
// costs about as much as decoding the bytes on it; the system fills the whole block
// in one call instead.

#include <cstddef>
#include <cstdint>

namespace pigmora {

class PrefaultedMemory {
public:
    PrefaultedMemory() = default;
    // Empty (data() is null) when the memory cannot be had.
    explicit PrefaultedMemory(std::size_t bytes);
    ~PrefaultedMemory();
    PrefaultedMemory(PrefaultedMemory&& other) noexcept;
    PrefaultedMemory& operator=(PrefaultedMemory&& other) noexcept;
    PrefaultedMemory(const PrefaultedMemory&) = delete;
    PrefaultedMemory& operator=(const PrefaultedMemory&) = delete;

    unsigned char* data() const { return data_; }
    std::uint32_t* words() const { return reinterpret_cast<std::uint32_t*>(data_); }
    std::size_t size() const { return size_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace pigmora
