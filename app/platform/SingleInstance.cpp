#include "app/platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pigmora::platform {

namespace {

// How long a second start keeps trying to reach the first, which may hold the lock
// but not listen yet.
constexpr int kReachMilliseconds = 5000;

bool IsPrivateFolder(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// The user's runtime folder; without one (no login session), a private folder in /tmp.
std::filesystem::path RuntimeFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/' &&
                                                               IsPrivateFolder(runtime))
        return runtime;
    const std::string fallback = "/tmp/pigmora-" + std::to_string(::getuid());
    ::mkdir(fallback.c_str(), 0700);
    return fallback;
}

bool SocketAddress(const std::filesystem::path& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string& name = path.native();
    if (name.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    return true;
}

// Connecting is the whole request.
bool Knock(const std::filesystem::path& path)
{
    sockaddr_un address;
    if (!SocketAddress(path, address)) return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool reached = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reached;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder, QObject* parent)
    : QObject(parent), lockPath_(LockPath(folder)), socketPath_(SocketPath(folder))
{
}

SingleInstance::~SingleInstance()
{
    if (server_ >= 0) {
        ::close(server_);
        ::unlink(socketPath_.c_str());
    }
    // Closing the file gives the lock back; the file stays for the next start.
    if (lockFile_ >= 0) ::close(lockFile_);
}

QString SingleInstance::ServerName(const std::filesystem::path& folder)
{
    const QFileInfo info(QString::fromStdString(folder.string()));
    const QString real = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    // The runtime folder of a session without one is shared: the user is part of the name.
    const QByteArray key = QByteArray::number(static_cast<qulonglong>(getuid())) + '\0' + real.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("pigmora-") + QString::fromLatin1(hash);
}

std::filesystem::path SingleInstance::LockPath(const std::filesystem::path& folder)
{
    return RuntimeFolder() / (ServerName(folder).toStdString() + ".lock");
}

std::filesystem::path SingleInstance::SocketPath(const std::filesystem::path& folder)
{
    return RuntimeFolder() / (ServerName(folder).toStdString() + ".socket");
}

SingleInstance::Start SingleInstance::Claim()
{
    switch (TakeLock()) {
    case Lock::Taken:
        Listen();  // a start that cannot reach it reports that itself
        return Start::First;
    case Lock::HeldByAnother:
        return AskRunningToActivate() ? Start::AlreadyRunning : Start::NoAnswer;
    case Lock::Unavailable:
        break;
    }
    // No lock can be made: the socket alone decides.
    if (AskRunningToActivate()) return Start::AlreadyRunning;
    Listen();
    return Start::First;
}

SingleInstance::Lock SingleInstance::TakeLock()
{
    const int file = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return Lock::Unavailable;
    // The lock belongs to the open file, so it ends with the process however that
    // ends: a crashed Pigmora leaves nothing to clear up.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(file);
        return held ? Lock::HeldByAnother : Lock::Unavailable;
    }
    // The process number, for the message of a start that cannot reach this one.
    const std::string pid = std::to_string(::getpid()) + '\n';
    if (::ftruncate(file, 0) != 0 || ::pwrite(file, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        ::ftruncate(file, 0);  // no number is better than a wrong one
    lockFile_ = file;
    return Lock::Taken;
}

qint64 SingleInstance::OwnerProcess() const
{
    const int file = ::open(lockPath_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    char text[32] = {};
    const ssize_t size = ::read(file, text, sizeof text - 1);
    ::close(file);
    return size > 0 ? std::strtoll(text, nullptr, 10) : 0;
}

bool SingleInstance::Listen()
{
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address)) return false;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server < 0) return false;
    // A socket left by a Pigmora that crashed would block the name; whoever holds
    // the lock may clear it.
    ::unlink(socketPath_.c_str());
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 8) != 0) {
        ::close(server);
        return false;
    }
    server_ = server;
    callers_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
    connect(callers_, &QSocketNotifier::activated, this, &SingleInstance::AnswerCallers);
    return true;
}

void SingleInstance::AnswerCallers()
{
    while (true) {
        const int caller = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // nobody else waiting
        }
        ::close(caller);
        emit ActivationRequested();
    }
}

bool SingleInstance::AskRunningToActivate() const
{
    const QDeadlineTimer deadline(kReachMilliseconds);
    while (!Knock(socketPath_)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace pigmora::platform
