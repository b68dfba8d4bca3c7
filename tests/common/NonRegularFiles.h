#pragma once
// Things found where a file was expected: a folder, a named pipe, a link to an
// endless device, and a file larger than the program reads (sparse, so it costs
// no disk space). Readers must refuse each one promptly, without blocking or
// running out of memory.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/text/SafeFile.h"

namespace pigmora::testing_support {

enum class SpecialFile { Folder, NamedPipe, LinkToDevZero, Oversized };

inline const char* SpecialFileName(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Folder: return "Folder";
    case SpecialFile::NamedPipe: return "NamedPipe";
    case SpecialFile::LinkToDevZero: return "LinkToDevZero";
    case SpecialFile::Oversized: return "Oversized";
    }
    return "?";
}

// Replaces whatever is at `path` by the special file; true when it could be made.
inline bool MakeSpecialFile(const std::filesystem::path& path, SpecialFile kind)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (kind) {
    case SpecialFile::Folder: return std::filesystem::create_directory(path, ec);
    case SpecialFile::NamedPipe: return ::mkfifo(path.c_str(), 0644) == 0;
    case SpecialFile::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", path, ec); return !ec;
    case SpecialFile::Oversized: {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        std::fclose(file);
        std::filesystem::resize_file(path, kMaxReadBytes + 1, ec);
        return !ec;
    }
    }
    return false;
}

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Folder, SpecialFile::NamedPipe,
                                                SpecialFile::LinkToDevZero, SpecialFile::Oversized};

}  // namespace pigmora::testing_support
