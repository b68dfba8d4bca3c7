/*
 * Owns one anonymous private mapping requested with MAP_POPULATE and unmapped in the destructor. A
 * move hands the mapping over and leaves the source empty, so exactly one object unmaps it.
 */
#include "app/platform/PrefaultedMemory.h"

#include <sys/mman.h>

#include <utility>

namespace pigmora {

PrefaultedMemory::PrefaultedMemory(std::size_t bytes)
{
    // Zero bytes, like a failed mmap, leaves data_ null and size_ 0.
    if (bytes == 0) return;
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED) return;
    data_ = static_cast<unsigned char*>(block);
    size_ = bytes;
}

PrefaultedMemory::~PrefaultedMemory()
{
    if (data_ != nullptr) ::munmap(data_, size_);
}

PrefaultedMemory::PrefaultedMemory(PrefaultedMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

PrefaultedMemory& PrefaultedMemory::operator=(PrefaultedMemory&& other) noexcept
{
    if (this != &other) {
        // Releases the block already held before taking the other's.
        if (data_ != nullptr) ::munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

}  // namespace pigmora
