// EMF and WMF pictures in the image picker: small files written here show their
// shapes in the right colours, and damaged ones give the picker's error message
// while the picture shown before stays.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <vector>

#include "app/capture/ImagePicker.h"
#include "app/capture/PictureReadJob.h"
#include "support/FakeToolHost.h"
#include "support/Seams.h"
#include "tests/core/capture/MetafileBuilder.h"

using namespace pigmora;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;
using pigmora::testing_support::EmfBuilder;
using pigmora::testing_support::LeBytes;
using pigmora::testing_support::WmfBuilder;

namespace {

constexpr std::uint32_t kRed = 0x0000FF;  // colours as the files hold them: 0x00BBGGRR
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kYellow = 0x00FFFF;

// A 192 x 96 EMF: a red left half with a blue ellipse in it, a green polygon on
// the right, a thick yellow line across the bottom and a 2 x 2 bitmap.
std::string ClipArtEmf()
{
    std::string info, bits;
    const std::uint32_t pixels[] = {0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF};  // magenta cyan / black white
    pigmora::testing_support::PutDib(info, bits, 2, 2, pixels);
    LeBytes blit;
    blit.I32s({0, 0, 0, 0}).I32s({150, 10}).I32s({0, 0, 2, 2});
    blit.U32(80).U32(static_cast<std::uint32_t>(info.size())).U32(120).U32(static_cast<std::uint32_t>(bits.size()));
    blit.U32(0).U32(0x00CC0020).I32s({20, 20}).Raw(info).Raw(bits);
    return EmfBuilder(192, 96)
        .Pen(1, 5, 0, 0)
        .Brush(2, kRed)
        .Record(43, LeBytes().I32s({0, 0, 96, 96}))
        .Brush(3, kBlue)
        .Record(42, LeBytes().I32s({24, 24, 72, 72}))
        .Brush(4, kGreen)
        .Record(86, LeBytes().I32s({0, 0, 0, 0}).U32(3).I16s({110, 80, 180, 80, 145, 40}))
        .Pen(5, 0, 8, kYellow)
        .Record(27, LeBytes().I32s({100, 90}))
        .Record(54, LeBytes().I32s({190, 90}))
        .Record(81, blit)
        .Finish();
}

// A 100 x 50 WMF drawn in a y-up window of 1000 x 500 units: a blue background, a
// red rectangle in the top left quarter.
std::string ClipArtWmf()
{
    return WmfBuilder(100, 50)
        .Record(0x020B, LeBytes().I16s({500, 0}))    // origin (0, 500)
        .Record(0x020C, LeBytes().I16s({-500, 1000}))  // y grows upwards
        .Pen(5, 0, 0)
        .Select(0)
        .Brush(kBlue)
        .Select(1)
        .Record(0x041B, LeBytes().I16s({0, 1000, 500, 0}))
        .Brush(kRed)
        .Select(2)
        .Record(0x041B, LeBytes().I16s({250, 500, 500, 0}))
        .Finish();
}

LeBytes Floats(std::initializer_list<float> values)
{
    LeBytes out;
    for (const float f : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        out.U32(bits);
    }
    return out;
}

// A 96 x 96 EMF: a red square, then "Hi" in a 16-pixel font turned by 45 degrees
// under the given world transform records.
std::string TextUnder(const std::vector<LeBytes>& transforms, std::uint32_t referenceMillimetres = 254)
{
    LeBytes font;
    font.U32(1).I32s({-16, 0, 450, 0, 400}).U8(0).U8(0).U8(0).U8(1).U32(0);
    std::string face("S\0a\0n\0s\0", 8);
    face.resize(64, '\0');
    font.Raw(face);
    LeBytes text;
    text.I32s({0, 0, 10, 10}).U32(1).Raw(Floats({1, 1}).text).I32s({10, 40}).U32(2).U32(76).U32(0);
    text.I32s({0, 0, 0, 0}).U32(0).U16('H').U16('i');
    EmfBuilder emf(96, 96);
    emf.Pen(2, 5, 0, 0).Brush(3, kRed).Record(43, LeBytes().I32s({0, 0, 20, 20}));
    emf.Record(82, font).Record(37, LeBytes().U32(1));
    for (const LeBytes& t : transforms)
        emf.Record(36, t);
    std::string bytes = emf.Record(84, text).Finish();
    for (int i = 0; i < 4; ++i)
        bytes[80 + i] = static_cast<char>(referenceMillimetres >> (8 * i) & 0xFF);
    return bytes;
}

// The largest picture filled whole twenty times: more painting than the file's size allows.
std::string TooMuchToPaint()
{
    WmfBuilder wmf(4096, 4096);
    wmf.Brush(kRed).Select(0);
    for (int i = 0; i < 20; ++i)
        wmf.Record(0x041B, LeBytes().I16s({4096, 4096, 0, 0}));
    return wmf.Finish();
}

struct Session {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    pigmora::testing::FakeToolHost host;
    ImagePicker window{host};

    QString Write(const QString& name, const std::string& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    void Open(const QString& path)
    {
        dialogs.AnswerFile(path);
        window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        QTRY_VERIFY(!window.Reading());  // the picture is read on a thread of its own
    }
    QColor At(int x, int y) const { return window.ImageBuffer().pixelColor(x, y); }
    QString Size() const { return window.findChild<QLabel*>(QStringLiteral("LabelSize"))->text(); }
};

}  // namespace

class MetafilePickerTest : public QObject {
    Q_OBJECT

private slots:
    void emfShowsItsShapes()
    {
        Session s;
        s.Open(s.Write("clip.emf", ClipArtEmf()));
        QCOMPARE(s.boxes.Shown().size(), 0);
        QCOMPARE(s.Size(), QString("Size : 192 x 96"));
        QCOMPARE(s.At(5, 5), QColor(Qt::red));
        QCOMPARE(s.At(48, 48), QColor(Qt::blue));
        QCOMPARE(s.At(145, 70), QColor(Qt::green));
        QCOMPARE(s.At(145, 90), QColor(Qt::yellow));
        QCOMPARE(s.At(120, 20), QColor(Qt::white));  // nothing drawn there
        QCOMPARE(s.At(155, 15), QColor(Qt::magenta));  // the bitmap, each pixel 10 x 10
        QCOMPARE(s.At(165, 15), QColor(Qt::cyan));
        QCOMPARE(s.At(155, 25), QColor(Qt::black));
        QCOMPARE(s.At(165, 25), QColor(Qt::white));
        const FileDialogRequest& request = s.dialogs.FileRequests().at(0);
        QVERIFY(request.filter.contains("*.emf"));
        QVERIFY(request.filter.contains("*.wmf"));
    }

    void wmfShowsItsShapes()
    {
        Session s;
        s.Open(s.Write("clip.WMF", ClipArtWmf()));
        QCOMPARE(s.boxes.Shown().size(), 0);
        QCOMPARE(s.Size(), QString("Size : 100 x 50"));
        QCOMPARE(s.At(10, 10), QColor(Qt::red));
        QCOMPARE(s.At(90, 10), QColor(Qt::blue));
        QCOMPARE(s.At(10, 40), QColor(Qt::blue));
    }

    void damagedFilesGiveTheErrorMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const std::string emf = ClipArtEmf();
        const std::string wmf = ClipArtWmf();
        std::string overlong = emf;
        overlong[88 + 4] = '\xF0';  // the first record's size runs far past the end
        overlong[88 + 7] = '\x7F';
        std::string overlongWmf = wmf;
        overlongWmf[40 + 3] = '\x10';
        QTest::newRow("emf cut short") << QByteArray::fromStdString(emf.substr(0, emf.size() / 2))
                                       << "圖檔不完整，檔案可能已損壞";
        QTest::newRow("emf record past the end") << QByteArray::fromStdString(overlong) << "圖檔不完整，檔案可能已損壞";
        QTest::newRow("wmf cut short") << QByteArray::fromStdString(wmf.substr(0, wmf.size() - 7))
                                       << "圖檔不完整，檔案可能已損壞";
        QTest::newRow("wmf record past the end") << QByteArray::fromStdString(overlongWmf) << "圖檔不完整，檔案可能已損壞";
        QTest::newRow("not a metafile") << QByteArray("just some text, not a picture") << "不是 EMF 或 WMF 圖檔";
        QTest::newRow("too much to paint")
            << QByteArray::fromStdString(TooMuchToPaint())
            << "圖檔內容過於複雜：繪製它所需的工作量超過檔案大小所允許的上限，檔案可能已損壞或是刻意製作的";
    }

    void damagedFilesGiveTheErrorMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Session s;
        s.Open(s.Write("good.wmf", ClipArtWmf()));
        const QImage before = s.window.ImageBuffer();
        const QString path = s.Write("bad.emf", bytes.toStdString());
        s.Open(path);
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.boxes.Shown().front().text, QString("無法開啟圖檔：\n%1\n%2").arg(path, reason));
        QCOMPARE(s.boxes.Shown().front().flags, unsigned(MB_OK | MB_ICONERROR));
        QCOMPARE(s.window.ImageBuffer(), before);
        QCOMPARE(s.Size(), QString("Size : 100 x 50"));
    }

    // A long reading can be cancelled: the picture shown before stays, nothing is said.
    void cancelledReadingKeepsThePictureBefore()
    {
        Session s;
        s.Open(s.Write("good.wmf", ClipArtWmf()));
        const QImage before = s.window.ImageBuffer();
        WmfBuilder many(100, 50);
        for (int i = 0; i < 200000; ++i)
            many.Record(0x0213, LeBytes().I16s({i % 50, i % 100}));
        s.dialogs.AnswerFile(s.Write("many.wmf", many.Finish()));
        s.window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        QVERIFY(s.window.Reading());
        QVERIFY(!s.window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->isEnabled());
        s.window.CancelReading();
        QTRY_VERIFY(!s.window.Reading());
        QCOMPARE(s.boxes.Shown().size(), 0);
        QCOMPARE(s.window.ImageBuffer(), before);
        QVERIFY(s.window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->isEnabled());
    }

    void readingJobStopsAtItsCancel()
    {
        Session s;
        PictureReadJob job(s.Write("clip.emf", ClipArtEmf()));
        QSignalSpy done(&job, &PictureReadJob::Done);
        job.Cancel();
        job.Start();
        QTRY_COMPARE(done.size(), 1);
        QVERIFY(done.at(0).at(0).value<QImage>().isNull());
        QCOMPARE(done.at(0).at(1).toString(), QString("已取消讀取"));
        QCOMPARE(done.at(0).at(2).toBool(), true);
    }

    // Text the glyph rasterizer cannot draw (it crashed the program) and transforms
    // that cannot be drawn are left out; the rest of the picture shows, and the user
    // is told that something was left out.
    void craftedTextShowsThePictureWithoutIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("textShown");
        QTest::addColumn<int>("skipped");
        QTest::newRow("stretched 7,000,000 times by the world transform")
            << QByteArray::fromStdString(TextUnder({Floats({7e6f, 0, 0, 1e-6f, 0, 0}).U32(4)})) << true << 1;
        QTest::newRow("stretched by the reference device's millimetres")
            << QByteArray::fromStdString(TextUnder({}, 0x0100000)) << false << 1;
        QTest::newRow("transforms multiplied past any size")
            << QByteArray::fromStdString(
                   TextUnder(std::vector<LeBytes>(12, Floats({1e30f, 0, 0, 1e30f, 0, 0}).U32(2))))
            << true << 12;
        QTest::newRow("a thousand times larger than the picture")
            << QByteArray::fromStdString(TextUnder({Floats({1e3f, 0, 0, 1e3f, 0, 0}).U32(4)})) << false << 1;
    }

    void craftedTextShowsThePictureWithoutIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, textShown);
        QFETCH(int, skipped);
        Session s;
        const QString path = s.Write("crafted.emf", bytes.toStdString());
        s.Open(path);
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.boxes.Shown().front().text,
                 QString("%1\n圖檔中有 %2 項內容超出可繪製的範圍（座標換算過大或無法換算、文字過大或過度拉伸），"
                         "已略過不顯示。")
                     .arg(path)
                     .arg(skipped));
        QCOMPARE(s.boxes.Shown().front().flags, unsigned(MB_OK | MB_ICONWARNING));
        QCOMPARE(s.Size(), QString("Size : 96 x 96"));
        // The text, drawn in black from (10, 40) at 45 degrees, marks pixels above its origin.
        int dark = 0;
        for (int y = 20; y < 45; ++y) {
            for (int x = 8; x < 40; ++x)
                dark += s.At(x, y).lightness() < 128 && s.At(x, y) != QColor(Qt::red) ? 1 : 0;
        }
        QCOMPARE(dark > 0, textShown);
    }
};

QTEST_MAIN(MetafilePickerTest)
#include "MetafilePickerTest.moc"
