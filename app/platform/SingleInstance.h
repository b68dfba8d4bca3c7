#pragma once
// One Pigmora per settings folder. Two copies on the same folder would each rewrite
// config.ini and the swatch sets from their own memory, so the second start hands
// over to the first: a lock file in the folder says whether one runs, and a local
// socket named after the folder's real path reaches it. Another folder is another
// Pigmora.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <filesystem>

class QLocalServer;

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

    // The local socket name of a folder: the same for every path that leads to it.
    static QString ServerName(const std::filesystem::path& folder);

signals:
    // A later start in the same folder asks this one to come to the front.
    void ActivationRequested();

private:
    bool Listen();
    bool AskRunningToActivate() const;

    std::filesystem::path folder_;
    QString serverName_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace pigmora::platform
