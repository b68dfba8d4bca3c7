// The file dialogs' list speaks Chinese whatever the system locale: Qt's own file
// model under the proxy, on a folder of files with known sizes and times.
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/widgets/FileListTexts.h"

using namespace pigmora;

class FileListTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a size in bytes and the texts expected. Sizes under 1024 are shown in bytes;
    // above that they are divided by 1024 per unit with one decimal. For example, 3500/1024 = 3.42
    // gives "3.4 KB", 5<<20 gives "5.0 MB" and 3.5×2^30 gives "3.5 GB". The kind comes from the
    // extension in capitals.
    void sizesAndDatesAreWrittenInChinese_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");  // -1: a folder
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QString>("kindText");
        QTest::newRow("a few bytes") << "small.png" << qint64{12} << "12 位元組" << "PNG 檔案";
        QTest::newRow("kilobytes") << "photo.jpg" << qint64{3500} << "3.4 KB" << "JPG 檔案";
        QTest::newRow("megabytes") << "large.bmp" << qint64{5 << 20} << "5.0 MB" << "BMP 檔案";
        QTest::newRow("gigabytes") << "huge.tif" << (qint64{3} << 30) + (qint64{1} << 29) << "3.5 GB" << "TIF 檔案";
        QTest::newRow("no extension") << "README" << qint64{1024} << "1.0 KB" << "檔案";
        QTest::newRow("a folder") << "pictures" << qint64{-1} << "" << "資料夾";
    }

    void sizesAndDatesAreWrittenInChinese()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, sizeText);
        QFETCH(QString, kindText);
        // Setting the C locale as default means the Chinese texts must come from the proxy, not
        // from the locale.
        QLocale::setDefault(QLocale::c());  // as under LANG=C
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Only files get this modification time. A folder keeps its own, so for folders the date
        // is only checked for an English month name.
        const QDateTime time(QDate(2026, 12, 16), QTime(14, 3));
        if (size < 0) {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing gives the file exactly the row's byte count without writing that much data.
            QVERIFY(file.resize(size));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        }

        QFileSystemModel files;
        // The spy is made before setRootPath because the model loads the folder in the background
        // and signals when done. Waiting up to 10 s ensures the row exists before it is looked up.
        QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
        const QModelIndex folder = files.setRootPath(dir.path());
        QVERIFY(loaded.wait(10000));
        FileListTexts texts;
        texts.setSourceModel(&files);
        // files.index(path) is the row in Qt's model; mapFromSource gives the same row in the
        // proxy, whose columns are read.
        const QModelIndex row = texts.mapFromSource(files.index(path));
        QVERIFY(row.isValid());
        QCOMPARE(texts.index(row.row(), FileListTexts::kSizeColumn, row.parent()).data().toString(), sizeText);
        QCOMPARE(texts.index(row.row(), FileListTexts::kKindColumn, row.parent()).data().toString(), kindText);
        const QString date = texts.index(row.row(), FileListTexts::kDateColumn, row.parent()).data().toString();
        if (size >= 0) QCOMPARE(date, QStringLiteral("2026/12/16 14:03"));
        QVERIFY(!date.contains(QLatin1String("Dec")));
        // The other columns are Qt's.
        QCOMPARE(texts.index(row.row(), 0, row.parent()).data().toString(), name);
        QVERIFY(folder.isValid());
    }
};

QTEST_MAIN(FileListTextsTest)
#include "FileListTextsTest.moc"
