/*
 * Reads whole regular files under a size cap, and replaces files atomically through a temporary
 * file in the same folder, producing error texts for the user. SafeFileWriter keeps the target
 * path, its folder, the temporary path and the open descriptor. Open resolves a link, checks the
 * folder and the target, and creates the temporary. WriteAt fills it and records only the first
 * failure. Commit flushes and closes it, renames it over the target and syncs the folder. Once the
 * temporary exists, a failure removes it; fd_ at -1 means there is nothing left to clean up.
 */
#include "core/text/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <random>
#include <utility>

#include "core/text/UserText.h"

namespace pigmora {
namespace {

constexpr std::string_view kTemporaryPrefix = ".~pigmora-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryRandomLength = 6;

// Builds "what：path", with the system's reason appended when err is nonzero, and returns false so
// that callers can return its result directly.
bool Fail(std::string* error, const std::string& what, const std::filesystem::path& path, int err = 0)
{
    if (error) {
        *error = FillPlaceholders(UserText("SafeFile", "%1：%2"), {what, path.string()});
        if (err != 0)
            *error = FillPlaceholders(UserText("SafeFile", "%1（%2）"), {*error, SystemErrorText(err)});
    }
    return false;
}

// Records the problem kind for callers that ask for it, then formats its text together with the
// path.
bool FailRead(std::string* error, ReadProblem* problem, ReadProblem kind, const std::filesystem::path& path,
              int err = 0)
{
    if (problem)
        *problem = kind;
    return Fail(error, ReadProblemText(kind), path, err);
}

// Loops because pwrite may write fewer bytes than asked, and retries on EINTR. pwrite leaves the
// shared file offset alone, so threads writing disjoint ranges do not disturb each other.
bool WriteAllAt(int fd, std::uint64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

// Creates ".~pigmora-XXXXXX.tmp" in the target's folder with O_EXCL: a short name
// of its own, so that a target name at the file system's length limit still saves.
// Asking open() for 0666 lets the kernel apply the umask, which cannot be read
// without changing it.
int CreateTemporary(const std::filesystem::path& folder, std::filesystem::path& temporary)
{
    static std::atomic<unsigned> counter{0};
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    // The seed mixes device entropy, the process id and a per-call counter, so two calls in the
    // same process do not draw the same names.
    std::mt19937 random(entropy() ^ static_cast<unsigned>(::getpid()) ^ counter.fetch_add(1) * 2654435761u);
    // kDigits holds 62 characters plus its NUL, so the index range is 0..61 and the NUL is never
    // picked.
    std::uniform_int_distribution<int> pick(0, sizeof kDigits - 2);
    // Only a name clash (EEXIST) leads to another try. After 100 clashes the function gives up,
    // reporting EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(kTemporaryPrefix);
        for (std::size_t i = 0; i < kTemporaryRandomLength; ++i)
            name += kDigits[pick(random)];
        name += kTemporarySuffix;
        temporary = folder / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Flushes the folder entry so that a completed rename survives a crash. Failures are ignored
// because the file's content is already on disk.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Closes the descriptor when it goes out of scope, so every early return in ReadFileBytes releases
// it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error, ReadProblem* problem)
{
    // O_NONBLOCK: opening a named pipe must not wait for a writer. Regular files
    // read the same either way.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        const int err = errno;
        // Missing files and permission errors get their own kinds and carry no system text. Any
        // other errno is reported as Failed with its reason.
        if (err == ENOENT)
            return FailRead(error, problem, ReadProblem::Missing, path);
        if (err == EACCES || err == EPERM)
            return FailRead(error, problem, ReadProblem::Unreadable, path);
        return FailRead(error, problem, ReadProblem::Failed, path, err);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return FailRead(error, problem, ReadProblem::Failed, path, errno);
    // The check runs on the opened descriptor, not on the path, so it tests the same object that
    // will be read.
    if (!S_ISREG(info.st_mode))
        return FailRead(error, problem, ReadProblem::NotAFile, path);
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes)
        return FailRead(error, problem, ReadProblem::TooLarge, path);

    std::string data;
    // The size from fstat is only a reservation hint; the loop below reads until end of file
    // whatever the size turns out to be.
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FailRead(error, problem, ReadProblem::Failed, path, errno);
        }
        // A file may grow while it is read.
        if (data.size() + static_cast<std::size_t>(got) > kMaxReadBytes)
            return FailRead(error, problem, ReadProblem::TooLarge, path);
        data.append(buffer, static_cast<std::size_t>(got));
    }
    // out is assigned only here, so on any failure the caller's string is left untouched.
    out = std::move(data);
    if (problem)
        *problem = ReadProblem::None;
    return true;
}

bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    SafeFileWriter writer;
    if (!writer.Open(path, error))
        return false;
    writer.WriteAt(0, bytes);  // a failure here is reported by Commit
    return writer.Commit(error);
}

// An open descriptor means Open succeeded but neither Commit nor Abandon ran, so the temporary is
// still on disk and is removed here.
SafeFileWriter::~SafeFileWriter()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

// Releases the temporary file, if any, and reports the failure for the target path.
bool SafeFileWriter::Abandon(std::string* error, const std::string& what, int err)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary_.c_str());
    }
    return Fail(error, what, path_, err);
}

bool SafeFileWriter::Open(const std::filesystem::path& requested, std::string* error)
{
    // A writer that is already open refuses a second Open with EBUSY rather than leaking its
    // temporary file.
    if (fd_ >= 0)
        return Fail(error, UserText("SafeFile", "無法寫入檔案"), requested, EBUSY);
    path_ = requested;
    // Replace the file a link points to, not the link.
    std::error_code ec;
    if (std::filesystem::is_symlink(path_, ec)) {
        // canonical resolves every link in the chain, so the rename later replaces the final file
        // and not a link.
        path_ = std::filesystem::canonical(requested, ec);
        if (ec)
            return Fail(error, UserText("SafeFile", "無法找到連結指向的檔案"), requested, ec.value());
    }

    // A bare file name has no parent, so "." stands in and the temporary is created in the current
    // folder.
    folder_ = path_.parent_path();
    if (folder_.empty())
        folder_ = ".";

    struct stat folderInfo {};
    if (::stat(folder_.c_str(), &folderInfo) != 0)
        return Fail(error, UserText("SafeFile", "資料夾不存在"), folder_, errno);
    if (!S_ISDIR(folderInfo.st_mode))
        return Fail(error, UserText("SafeFile", "不是資料夾"), folder_);
    // Only the owner-write bit is tested, not the process's actual access, so root is refused as
    // well.
    if ((folderInfo.st_mode & S_IWUSR) == 0)
        return Fail(error, UserText("SafeFile", "資料夾有防寫保護"), folder_);

    struct stat fileInfo {};
    const bool exists = ::stat(path_.c_str(), &fileInfo) == 0;
    // A stat failure other than "does not exist" stops the save, instead of treating the target as
    // new.
    if (!exists && errno != ENOENT)
        return Fail(error, UserText("SafeFile", "無法檢查檔案"), path_, errno);
    if (exists) {
        if (!S_ISREG(fileInfo.st_mode))
            return Fail(error, UserText("SafeFile", "不是一般檔案"), path_);
        if ((fileInfo.st_mode & S_IWUSR) == 0)
            return Fail(error, UserText("SafeFile", "檔案有防寫保護"), path_);
    }

    fd_ = CreateTemporary(folder_, temporary_);
    if (fd_ < 0)
        return Fail(error, UserText("SafeFile", "無法在資料夾中建立暫存檔"), path_, errno);
    // A fresh Open starts with no recorded write error.
    writeError_ = 0;
    if (exists) {
        // 07777 keeps the setuid, setgid and sticky bits along with the rwx bits. A failure
        // abandons the save, so the target never loses its mode.
        if (::fchmod(fd_, fileInfo.st_mode & 07777) != 0)
            return Abandon(error, UserText("SafeFile", "無法設定新檔案的權限"), errno);
        // Only root may change the owner, so other users skip the call and the new file stays
        // theirs.
        if (::geteuid() == 0 && ::fchown(fd_, fileInfo.st_uid, fileInfo.st_gid) != 0) {
            // The content matters more than the owner; keep going.
        }
    }
    return true;
}

bool SafeFileWriter::WriteAt(std::uint64_t offset, std::string_view bytes)
{
    if (fd_ < 0) {
        // The compare-exchange stores an error only while none is recorded yet, so Commit reports
        // the earliest failure.
        int expected = 0;
        writeError_.compare_exchange_strong(expected, EBADF);
        return false;
    }
    if (WriteAllAt(fd_, offset, bytes))
        return true;
    int expected = 0;
    // EIO stands in when pwrite failed without setting errno, so the recorded value is never 0,
    // which would mean success.
    writeError_.compare_exchange_strong(expected, errno != 0 ? errno : EIO);
    return false;
}

// SYNC_FILE_RANGE_WRITE starts writeback without waiting for it to finish. A size of 0 means from
// offset to the end of the file.
void SafeFileWriter::StartFlushing(std::uint64_t offset, std::uint64_t size) const
{
    if (fd_ >= 0)
        ::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
}

bool SafeFileWriter::Commit(std::string* error)
{
    if (fd_ < 0)
        return Fail(error, UserText("SafeFile", "無法寫入檔案"), path_, EBADF);
    // A write failure recorded earlier aborts here, before anything touches the target.
    if (const int err = writeError_.load(); err != 0)
        return Abandon(error, UserText("SafeFile", "無法寫入檔案"), err);
    // The data must be on disk before the rename; otherwise a crash could leave the target name
    // pointing at an empty or partial file.
    if (::fsync(fd_) != 0)
        return Abandon(error, UserText("SafeFile", "無法將檔案寫入磁碟"), errno);
    // fd_ goes to -1 before close, so neither the destructor nor Abandon closes the descriptor a
    // second time.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary_.c_str());
        return Fail(error, UserText("SafeFile", "無法寫入檔案"), path_, err);
    }
    // The temporary sits in the target's folder, so rename replaces the target in one step, and
    // readers see either the old file or the new one.
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary_.c_str());
        return Fail(error, UserText("SafeFile", "無法取代檔案"), path_, err);
    }
    SyncFolder(folder_);
    return true;
}

bool IsWriteProtected(const std::filesystem::path& path)
{
    struct stat info {};
    // A path that does not exist, or that cannot be stat-ed, counts as not protected.
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

std::string ReadProblemText(ReadProblem problem)
{
    switch (problem) {
    case ReadProblem::None: return std::string();
    case ReadProblem::Missing: return UserText("SafeFile", "找不到檔案");
    case ReadProblem::NotAFile: return UserText("SafeFile", "不是一般檔案（可能是資料夾、具名管道或裝置）");
    case ReadProblem::Unreadable: return UserText("SafeFile", "沒有讀取這個檔案的權限");
    case ReadProblem::TooLarge:
        // kMaxReadBytes is 256 << 20, so the shifted value shows 256.
        return FillPlaceholders(UserText("SafeFile", "檔案太大（超過 %1 MB），不予讀取"), {std::to_string(kMaxReadBytes >> 20)});
    // Failed and any value outside the enum both get the generic read-failure text.
    case ReadProblem::Failed: break;
    }
    return UserText("SafeFile", "無法讀取檔案");
}

bool IsSafeFileTemporaryName(std::string_view name)
{
    // The expected length is 10 + 6 + 4 = 20 characters. The random middle must be letters or
    // digits, the same alphabet CreateTemporary draws from.
    if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomLength + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
        return false;
    const std::string_view random = name.substr(kTemporaryPrefix.size(), kTemporaryRandomLength);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::filesystem::file_time_type::duration minimumAge)
{
    int removed = 0;
    // Entries last written at or before now minus minimumAge count as stale. With the default of
    // two minutes, a file written one minute ago is kept.
    const auto cutoff = std::filesystem::file_time_type::clock::now() - minimumAge;
    std::error_code ec;
    // An error while iterating ends the scan; the files removed so far are still counted.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        // is_regular_file follows links, so the additional is_symlink check keeps a link to a
        // regular file from being removed.
        if (!IsSafeFileTemporaryName(it->path().filename().string()) || !it->is_regular_file(entryError) ||
            it->is_symlink(entryError))
            continue;
        const auto written = std::filesystem::last_write_time(it->path(), entryError);
        // An entry whose time cannot be read is skipped rather than removed.
        if (entryError || written > cutoff)
            continue;
        if (std::filesystem::remove(it->path(), entryError))
            ++removed;
    }
    return removed;
}

std::string SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT: return UserText("SafeFile", "找不到檔案或資料夾");
    case EACCES:
    case EPERM: return UserText("SafeFile", "沒有權限");
    case ENAMETOOLONG: return UserText("SafeFile", "檔名太長");
    case ENOSPC: return UserText("SafeFile", "磁碟空間不足");
    case EDQUOT: return UserText("SafeFile", "超過磁碟配額");
    case EROFS: return UserText("SafeFile", "唯讀的檔案系統");
    case EISDIR: return UserText("SafeFile", "這是一個資料夾");
    case ENOTDIR: return UserText("SafeFile", "路徑中有一項不是資料夾");
    case EEXIST: return UserText("SafeFile", "已經存在");
    case ENOTEMPTY: return UserText("SafeFile", "資料夾不是空的");
    case EIO: return UserText("SafeFile", "輸入輸出錯誤");
    case EXDEV: return UserText("SafeFile", "不能在不同的磁碟之間移動");
    case EBUSY: return UserText("SafeFile", "檔案正在使用中");
    case EMFILE:
    case ENFILE: return UserText("SafeFile", "開啟的檔案太多");
    case ELOOP: return UserText("SafeFile", "連結的層數太多");
    case ENOMEM: return UserText("SafeFile", "記憶體不足");
    case EFBIG: return UserText("SafeFile", "檔案太大");
    case EINVAL: return UserText("SafeFile", "無效的名稱或引數");
    // Numbers without a text of their own are shown as the bare number inside a generic
    // system-error pattern.
    default: return FillPlaceholders(UserText("SafeFile", "系統錯誤 %1"), {std::to_string(errorNumber)});
    }
}

} // namespace pigmora
