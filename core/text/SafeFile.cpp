#include "core/text/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace pigmora {
namespace {

bool Fail(std::string* error, const std::string& what, const std::filesystem::path& path, int err = 0)
{
    if (error) {
        *error = what + ": " + path.string();
        if (err != 0)
            *error += " (" + std::string(std::strerror(err)) + ")";
    }
    return false;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates "<name>.XXXXXX" next to the target with O_EXCL. Asking open() for 0666
// lets the kernel apply the umask, which cannot be read without changing it.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    static std::atomic<unsigned> counter{0};
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    std::mt19937 random(entropy() ^ static_cast<unsigned>(::getpid()) ^ counter.fetch_add(1) * 2654435761u);
    std::uniform_int_distribution<int> pick(0, sizeof kDigits - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(".", 1);
        for (int i = 0; i < 6; ++i)
            suffix += kDigits[pick(random)];
        temporary = target;
        temporary += suffix;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(error, "Cannot open", path, errno);
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            return Fail(error, "Cannot read", path, err);
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

bool WriteFileSafely(const std::filesystem::path& requested, std::string_view bytes, std::string* error)
{
    std::filesystem::path path = requested;
    // Replace the file a link points to, not the link.
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        path = std::filesystem::canonical(requested, ec);
        if (ec)
            return Fail(error, "Cannot follow the link", requested, ec.value());
    }

    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";

    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0)
        return Fail(error, "The folder does not exist", folder, errno);
    if (!S_ISDIR(folderInfo.st_mode))
        return Fail(error, "Not a folder", folder);
    if ((folderInfo.st_mode & S_IWUSR) == 0)
        return Fail(error, "The folder is write-protected", folder);

    struct stat fileInfo {};
    const bool exists = ::stat(path.c_str(), &fileInfo) == 0;
    if (!exists && errno != ENOENT)
        return Fail(error, "Cannot examine", path, errno);
    if (exists) {
        if (!S_ISREG(fileInfo.st_mode))
            return Fail(error, "Not a regular file", path);
        if ((fileInfo.st_mode & S_IWUSR) == 0)
            return Fail(error, "The file is write-protected", path);
    }

    std::filesystem::path temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0)
        return Fail(error, "Cannot create a temporary file next to", path, errno);

    const auto abandon = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Fail(error, what, path, err);
    };
    if (exists) {
        if (::fchmod(fd, fileInfo.st_mode & 07777) != 0)
            return abandon("Cannot set the permissions of the new copy of", errno);
        if (::geteuid() == 0 && ::fchown(fd, fileInfo.st_uid, fileInfo.st_gid) != 0) {
            // The content matters more than the owner; keep going.
        }
    }
    if (!WriteAll(fd, bytes))
        return abandon("Cannot write", errno);
    if (::fsync(fd) != 0)
        return abandon("Cannot flush to disk", errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "Cannot write", path, err);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "Cannot replace", path, err);
    }
    SyncFolder(folder);
    return true;
}

bool IsWriteProtected(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

} // namespace pigmora
