// One Pigmora per folder: the second claim on a folder reaches the first, by any path
// that leads to the folder; another folder is free.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "app/platform/SingleInstance.h"

using pigmora::platform::SingleInstance;
namespace fs = std::filesystem;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Every lock and socket of the slots below lands in this folder, which is why LockPath's
    // parent can be compared with it.
    void initTestCase()
    {
        // Locks and sockets of the test folders go into a runtime folder of their own.
        QVERIFY(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }

    // The first Claim wins and puts its lock file in the runtime folder, not in the settings
    // folder. A second Claim returns AlreadyRunning, and the first then emits ActivationRequested
    // once. Both instances live in this process, so the owner reported is this process.
    void secondClaimOnAFolderAsksTheFirstToComeForward()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path().toStdString());
        QCOMPARE(first.Claim(), SingleInstance::Start::First);
        // Nothing is written into the settings folder itself.
        QVERIFY(fs::is_empty(fs::path(folder.path().toStdString())));
        QCOMPARE(SingleInstance::LockPath(folder.path().toStdString()).parent_path(),
                 fs::path(runtime_.path().toStdString()));
        QVERIFY(fs::exists(SingleInstance::LockPath(folder.path().toStdString())));
        QSignalSpy asked(&first, &SingleInstance::ActivationRequested);

        SingleInstance second(folder.path().toStdString());
        QCOMPARE(second.Claim(), SingleInstance::Start::AlreadyRunning);
        // The request arrives through the event loop, so the count is polled until it reaches one.
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(second.OwnerProcess(), QCoreApplication::applicationPid());
    }

    // ServerName depends on the folder, not on the spelling of its path: a symlink, or a path
    // through . and .., gives the real folder's name. A claim made through the link therefore
    // reaches the instance that claimed the real path.
    void anotherPathToTheSameFolderIsTheSameFolder()
    {
        QTemporaryDir parent;
        const fs::path real = fs::path(parent.path().toStdString()) / "program";
        fs::create_directory(real);
        const fs::path link = fs::path(parent.path().toStdString()) / "link";
        fs::create_directory_symlink(real, link);
        QCOMPARE(SingleInstance::ServerName(link), SingleInstance::ServerName(real));
        QCOMPARE(SingleInstance::ServerName(real / "." / ".." / "program"), SingleInstance::ServerName(real));

        SingleInstance first(real);
        QCOMPARE(first.Claim(), SingleInstance::Start::First);
        QSignalSpy asked(&first, &SingleInstance::ActivationRequested);
        SingleInstance second(link);
        QCOMPARE(second.Claim(), SingleInstance::Start::AlreadyRunning);
        QTRY_COMPARE(asked.count(), 1);
    }

    // Two folders give two names, and each one's first Claim is First.
    void anotherFolderIsAnotherPigmora()
    {
        QTemporaryDir one, two;
        QVERIFY(SingleInstance::ServerName(one.path().toStdString()) != SingleInstance::ServerName(two.path().toStdString()));
        SingleInstance first(one.path().toStdString());
        QCOMPARE(first.Claim(), SingleInstance::Start::First);
        SingleInstance other(two.path().toStdString());
        QCOMPARE(other.Claim(), SingleInstance::Start::First);
    }

    // Destroying the first instance releases its claim, so a later instance on the same folder is
    // First again.
    void folderIsFreeAgainOnceTheFirstHasEnded()
    {
        QTemporaryDir folder;
        {
            SingleInstance first(folder.path().toStdString());
            QCOMPARE(first.Claim(), SingleInstance::Start::First);
        }
        SingleInstance next(folder.path().toStdString());
        QCOMPARE(next.Claim(), SingleInstance::Start::First);
    }

    // A leftover lock naming a process number no process has, plus a socket file nobody listens
    // on, must not block a start. Claim takes both over, records this process as owner, and
    // answers a later claim as usual.
    void lockAndSocketLeftByACrashAreTakenOver()
    {
        // The lock file and socket of a Pigmora that crashed: a process number no
        // process has, and a socket nobody listens on.
        QTemporaryDir folder;
        const fs::path lockPath = SingleInstance::LockPath(folder.path().toStdString());
        const fs::path socketPath = SingleInstance::SocketPath(folder.path().toStdString());
        QFile stale(QString::fromStdString(lockPath.string()));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999999\n");
        stale.close();
        QFile staleSocket(QString::fromStdString(socketPath.string()));
        QVERIFY(staleSocket.open(QIODevice::WriteOnly));
        staleSocket.close();
        {
            SingleInstance next(folder.path().toStdString());
            QCOMPARE(next.Claim(), SingleInstance::Start::First);
            QCOMPARE(next.OwnerProcess(), QCoreApplication::applicationPid());
            QSignalSpy asked(&next, &SingleInstance::ActivationRequested);
            SingleInstance after(folder.path().toStdString());
            QCOMPARE(after.Claim(), SingleInstance::Start::AlreadyRunning);
            QTRY_COMPARE(asked.count(), 1);
        }
        // Once the instance that took over has ended, its socket file is gone.
        QVERIFY(!fs::exists(socketPath));
    }

    // The lock is held with flock by this process through its own descriptor, and nothing listens
    // on the socket. Claim can neither hand over nor start, so it gives NoAnswer and reports the
    // process id written into the lock.
    void lockHeldWithoutAnAnswerIsReported()
    {
        // A lock held by a live process that does not listen: the start cannot hand
        // over and must not carry on as a second copy either.
        QTemporaryDir folder;
        const fs::path lockPath = SingleInstance::LockPath(folder.path().toStdString());
        const int held = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        // LOCK_NB makes flock fail at once instead of waiting if the lock is already held.
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        QCOMPARE(::write(held, pid.constData(), static_cast<size_t>(pid.size())), static_cast<ssize_t>(pid.size()));
        SingleInstance next(folder.path().toStdString());
        QCOMPARE(next.Claim(), SingleInstance::Start::NoAnswer);
        QCOMPARE(next.OwnerProcess(), QCoreApplication::applicationPid());
        ::close(held);
    }

private:
    // Lives as long as the test object, so the folder set in initTestCase still exists in every
    // slot.
    QTemporaryDir runtime_;
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
