#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pigmora {

// What went wrong when a file could not be read.
enum class ReadProblem {
    None,
    Missing,     // nothing of that name
    NotAFile,    // a folder, a named pipe, a device ...
    Unreadable,  // no permission to read it
    TooLarge,    // larger than kMaxReadBytes
    Failed,      // any other error of the system
};

// What the problem is, in the language of the user interface, without the path.
std::string ReadProblemText(ReadProblem problem);

// The largest file read into memory: far beyond any swatch set or settings file a
// person makes, small enough that a link to an endless device cannot exhaust memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;

// Reads the whole of a regular file into `out`. Other kinds of file are refused
// without waiting (a named pipe never blocks the caller) and so is a file larger
// than kMaxReadBytes. On failure returns false, leaves `out` alone and, if asked,
// says what failed and for which path, and which kind of problem it was.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                   ReadProblem* problem = nullptr);

// Replaces the file with `bytes` without ever leaving it half written: the bytes
// go to a new file in the same folder, which is flushed to disk and then renamed
// over the target. An existing file keeps its permission bits; a new one gets
// 0666 less the umask. Refuses a write-protected file (owner-write bit off) and a
// missing or write-protected folder even where the process could write anyway
// (as root). On failure the old file is as it was and no temporary file is left.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The same safe replacement as WriteFileSafely for a file made piece by piece, in
// any order: Open checks the target and makes the temporary file, WriteAt fills it,
// Commit flushes it to disk and renames it over the target. A writer destroyed
// before a successful Commit removes its temporary file and leaves the target as it
// was.
class SafeFileWriter {
public:
    SafeFileWriter() = default;
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool Open(const std::filesystem::path& path, std::string* error = nullptr);

    // Writes the bytes at the offset. Several threads may write ranges that do not
    // overlap at the same time. A failure is remembered and reported by Commit.
    bool WriteAt(std::uint64_t offset, std::string_view bytes);

    // Asks the system to start writing a finished range to disk now, so that the
    // flush in Commit has less left to wait for.
    void StartFlushing(std::uint64_t offset, std::uint64_t size) const;

    bool Commit(std::string* error = nullptr);

private:
    bool Abandon(std::string* error, const std::string& what, int err);

    std::filesystem::path path_;
    std::filesystem::path folder_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::atomic<int> writeError_{0};
};

// True if the file or folder exists and its owner-write permission bit is off.
bool IsWriteProtected(const std::filesystem::path& path);

// The temporary files WriteFileSafely makes have names of their own, short enough
// that any legal target name can be saved. True for such a name.
bool IsSafeFileTemporaryName(std::string_view fileName);

// Removes temporary files of WriteFileSafely that a crash left in the folder: only
// those not touched for `minimumAge`, so a save in progress elsewhere is left alone.
// Returns how many went.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              std::filesystem::file_time_type::duration minimumAge = std::chrono::minutes(2));

// The system's reason for an error number, in the language of the user interface.
std::string SystemErrorText(int errorNumber);

} // namespace pigmora
