#pragma once
// The picture readers open files by path: a harness hands them its bytes as an
// in-memory file, rewritten for each input, with no disk in the way.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "FuzzCheck.h"

class PictureFileInput {
public:
    explicit PictureFileInput(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC))
    {
        FUZZ_CHECK(fd_ >= 0);
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }

    const std::string& Write(const std::uint8_t* data, std::size_t size)
    {
        FUZZ_CHECK(::ftruncate(fd_, 0) == 0);
        for (std::size_t done = 0; done < size;) {
            const ssize_t written = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            FUZZ_CHECK(written > 0);
            done += static_cast<std::size_t>(written);
        }
        return path_;
    }

private:
    int fd_;
    std::string path_;
};
