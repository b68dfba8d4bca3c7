// One Pigmora per folder: the second claim on a folder reaches the first, by any path
// that leads to the folder; another folder is free.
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
    void secondClaimOnAFolderAsksTheFirstToComeForward()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path().toStdString());
        QCOMPARE(first.Claim(), SingleInstance::Start::First);
        QVERIFY(fs::exists(fs::path(folder.path().toStdString()) / "pigmora.lock"));
        QSignalSpy asked(&first, &SingleInstance::ActivationRequested);

        SingleInstance second(folder.path().toStdString());
        QCOMPARE(second.Claim(), SingleInstance::Start::AlreadyRunning);
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(second.OwnerProcess(), QCoreApplication::applicationPid());
    }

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

    void anotherFolderIsAnotherPigmora()
    {
        QTemporaryDir one, two;
        QVERIFY(SingleInstance::ServerName(one.path().toStdString()) != SingleInstance::ServerName(two.path().toStdString()));
        SingleInstance first(one.path().toStdString());
        QCOMPARE(first.Claim(), SingleInstance::Start::First);
        SingleInstance other(two.path().toStdString());
        QCOMPARE(other.Claim(), SingleInstance::Start::First);
    }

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

    void lockLeftByAnEndedProcessIsTakenOver()
    {
        // The lock file of a Pigmora that crashed: a process number no process has.
        QTemporaryDir folder;
        QFile stale(folder.filePath("pigmora.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999999\npigmora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance next(folder.path().toStdString());
        QCOMPARE(next.Claim(), SingleInstance::Start::First);
    }

    void lockHeldWithoutAnAnswerIsReported()
    {
        // A lock held by a live process that does not listen: the start cannot hand
        // over and must not carry on as a second copy either.
        QTemporaryDir folder;
        QLockFile held(folder.filePath("pigmora.lock"));
        QVERIFY(held.tryLock(0));
        SingleInstance next(folder.path().toStdString());
        QCOMPARE(next.Claim(), SingleInstance::Start::NoAnswer);
        QCOMPARE(next.OwnerProcess(), QCoreApplication::applicationPid());
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
