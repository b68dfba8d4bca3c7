#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pigmora {

// Reads the whole file into `out`. On failure returns false and, if `error` is
// given, says what failed and for which path.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);

// Replaces the file with `bytes` without ever leaving it half written: the bytes
// go to a new file in the same folder, which is flushed to disk and then renamed
// over the target. An existing file keeps its permission bits; a new one gets
// 0666 less the umask. Refuses a write-protected file (owner-write bit off) and a
// missing or write-protected folder even where the process could write anyway
// (as root). On failure the old file is as it was and no temporary file is left.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// True if the file or folder exists and its owner-write permission bit is off.
bool IsWriteProtected(const std::filesystem::path& path);

} // namespace pigmora
