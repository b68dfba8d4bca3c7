#include "app/platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <unistd.h>

namespace pigmora::platform {

namespace {

constexpr char kLockFileName[] = "pigmora.lock";
// How long a second start keeps trying to reach the first, which may hold the lock
// but not listen yet.
constexpr int kReachMilliseconds = 5000;

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder, QObject* parent)
    : QObject(parent),
      folder_(folder),
      serverName_(ServerName(folder)),
      lock_(QString::fromStdString((folder / kLockFileName).string()))
{
    // A lock left by a process that has ended is taken over at once; one held by a
    // running Pigmora never goes stale, however old.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const std::filesystem::path& folder)
{
    const QFileInfo info(QString::fromStdString(folder.string()));
    const QString real = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    // Socket names live in one directory for every user: the user is part of the name.
    const QByteArray key = QByteArray::number(static_cast<qulonglong>(getuid())) + '\0' + real.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("pigmora-") + QString::fromLatin1(hash);
}

SingleInstance::Start SingleInstance::Claim()
{
    if (lock_.tryLock(0)) {
        Listen();  // a start that cannot reach it reports that itself
        return Start::First;
    }
    if (lock_.error() == QLockFile::LockFailedError)
        return AskRunningToActivate() ? Start::AlreadyRunning : Start::NoAnswer;
    // No lock can be made here (a read-only folder): the socket alone decides.
    if (AskRunningToActivate())
        return Start::AlreadyRunning;
    Listen();
    return Start::First;
}

qint64 SingleInstance::OwnerProcess() const
{
    qint64 pid = 0;
    QString host, application;
    return lock_.getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool SingleInstance::Listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a Pigmora that crashed would block the name; whoever
    // holds the lock may clear it.
    QLocalServer::removeServer(serverName_);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit ActivationRequested();
        }
    });
    return server_->listen(serverName_);
}

bool SingleInstance::AskRunningToActivate() const
{
    const QDeadlineTimer deadline(kReachMilliseconds);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
            // Connecting is the whole request.
            socket.disconnectFromServer();
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

}  // namespace pigmora::platform
