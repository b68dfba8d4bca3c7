#pragma once
// One Pigmora per settings folder. Two copies on the same folder would each rewrite
// config.ini and the swatch sets from their own memory, so the second start hands
// over to the first: a lock says whether one runs, and a local socket reaches it.
// Both are named after the folder's real path and live in the user's runtime folder
// ($XDG_RUNTIME_DIR), a memory file system, so taking the lock never waits on a disk.
// Another folder is another Pigmora.

#include <QObject>
#include <QString>
#include <filesystem>

class QSocketNotifier;

namespace pigmora::platform {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Start {
        First,           // this is the folder's Pigmora: it holds the lock and listens
        AlreadyRunning,  // another runs there and has been asked to come to the front
        NoAnswer,        // another holds the lock but could not be reached
    };

    explicit SingleInstance(const std::filesystem::path& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    Start Claim();
    // The process that holds the folder's lock, when known (for a message).
    qint64 OwnerProcess() const;

    // The name of a folder's lock and socket: the same for every path that leads to it.
    static QString ServerName(const std::filesystem::path& folder);
    // Where the lock and the socket of a folder live.
    static std::filesystem::path LockPath(const std::filesystem::path& folder);
    static std::filesystem::path SocketPath(const std::filesystem::path& folder);

signals:
    // A later start in the same folder asks this one to come to the front.
    void ActivationRequested();

private:
    enum class Lock { Taken, HeldByAnother, Unavailable };
    Lock TakeLock();
    bool Listen();
    void AnswerCallers();
    bool AskRunningToActivate() const;

    std::filesystem::path lockPath_;
    std::filesystem::path socketPath_;
    int lockFile_ = -1;
    int server_ = -1;
    QSocketNotifier* callers_ = nullptr;
};

}  // namespace pigmora::platform
