// The colour-blindness window driven as a user would: boxes clicked, paths typed,
// conversions started, cancelled and cut short by closing. A fake host stands in
// for the main window; message boxes are scripted.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/tools/ColorBlindnessTool.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "core/tools/BlindSimulation.h"
#include "support/FakeToolHost.h"
#include "support/Seams.h"
#include "support/ToolWindowDriver.h"

using namespace pigmora;
using pigmora::testing::FakeToolHost;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

// Colour set as the host's current colour before each window opens; every expected value is
// computed from it through SimulateBlindColor.
constexpr ColorInt kRed = 0x0000FF;

// A fresh window over a fake main window, found by its control names.
struct Session {
    // Stands in for the main window: it holds the current colour and stores window positions.
    FakeToolHost host;
    // Records every message box the window shows, in order, with its text and flags.
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    // A QPointer turns null when the window is deleted, which closing does after a deferred
    // delete.
    QPointer<ColorBlindnessTool> window;

    Session()
    {
        host.current = kRed;
        // Opening the tool sets the global BlindForm, which is kept as the session's window.
        OpenColorBlindnessTool(host);
        window = BlindForm;
    }
    // Closes a window that is still open and waits for a running conversion to end. The deferred
    // deletes are then run so the window is gone before dir, a member, is destroyed with the files
    // the window may still use. window is checked again after close in case closing already
    // removed it.
    ~Session()
    {
        if (!window) return;
        QSignalSpy ended(window.data(), &ColorBlindnessTool::ConversionEnded);
        window->close();
        if (window && window->Converting()) ended.wait(20000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T>
    T* Find(const QString& name)
    {
        return pigmora::testing::FindIn<T>(*window, name);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Click(const char* button) { QTest::mouseClick(Find<QToolButton>(QLatin1String(button)), Qt::LeftButton); }
    // The picture fields are on the second tab, so that tab is shown first; Edit1 takes the source
    // and Edit2 the output.
    void SetPaths(const QString& source, const QString& output)
    {
        Find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);  // "圖片"
        Find<QLineEdit>(QStringLiteral("Edit1"))->setText(source);
        Find<QLineEdit>(QStringLiteral("Edit2"))->setText(output);
    }
    // An idle window is not converting, has its source field and start button enabled, and hides
    // Lable16, the progress bar and the cancel button.
    bool Idle()
    {
        return !window->Converting() && Find<QLineEdit>(QStringLiteral("Edit1"))->isEnabled() &&
               Find<QToolButton>(QStringLiteral("SpeedButton3"))->isEnabled() &&
               Find<QLabel>(QStringLiteral("Lable16"))->isHidden() &&
               Find<QProgressBar>(QStringLiteral("ProgressBar1"))->isHidden() &&
               Find<QToolButton>(QStringLiteral("SpeedButton5"))->isHidden();
    }
};

// A picture big enough that a conversion is still running when the test acts.
QString WriteLargePicture(const QString& path)
{
    QImage picture(1500, 1000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    picture.save(path, "BMP");
    return path;
}

}  // namespace

class ColorBlindnessToolTest : public QObject {
    Q_OBJECT

private slots:
    // Panel StaticN shows the current colour simulated under type N, for all eight types; the
    // title is compared with its two leading spaces.
    void boxesShowTheCurrentColorUnderEachType()
    {
        Session s;
        QCOMPARE(s.window->windowTitle(), QStringLiteral("  色盲模擬工具"));
        for (int type = 1; type <= 8; ++type)
            QCOMPARE(s.Find<ColorPanel>(QStringLiteral("Static%1").arg(type))->Color(), SimulateBlindColor(kRed, type));
    }

    void clickingGreenBlindMakesItCurrentAndTheTabFollows()
    {
        Session s;
        // Static2 is clicked below, so this test treats kDeuteranopia as the type shown by
        // Static2.
        const ColorInt seen = SimulateBlindColor(kRed, kDeuteranopia);
        QTest::mouseClick(s.Find<ColorPanel>(QStringLiteral("Static2")), Qt::LeftButton);
        QCOMPARE(s.host.current, seen);
        QCOMPARE(s.host.unrecordedColors, 0);  // recorded in the history like any change
        // Once a panel's colour becomes current, every panel is computed again from that new
        // colour.
        for (int type = 1; type <= 8; ++type)
            QCOMPARE(s.Find<ColorPanel>(QStringLiteral("Static%1").arg(type))->Color(), SimulateBlindColor(seen, type));
    }

    void aOnePixelPictureConvertsToAOnePixelBmp()
    {
        Session s;
        const QString source = s.Path(QStringLiteral("one.jpg"));
        QImage one(1, 1, QImage::Format_RGB32);
        one.setPixel(0, 0, qRgb(10, 200, 90));
        QVERIFY(one.save(source, "BMP"));  // a BMP named .jpg: read by its content
        const QString output = s.Path(QStringLiteral("one.bmp"));
        s.SetPaths(source, output);
        s.Find<QComboBox>(QStringLiteral("ComboBox1"))->setCurrentIndex(4);  // "綠色弱", type 5

        QSignalSpy progress(s.Find<QProgressBar>(QStringLiteral("ProgressBar1")), &QProgressBar::valueChanged);
        QSignalSpy ended(s.window.data(), &ColorBlindnessTool::ConversionEnded);
        s.Click("SpeedButton3");
        // Right after the click the window is converting, the source field is disabled and Lable16
        // is shown.
        QVERIFY(s.window->Converting());
        QVERIFY(!s.Find<QLineEdit>(QStringLiteral("Edit1"))->isEnabled());
        QVERIFY(s.Find<QLabel>(QStringLiteral("Lable16"))->isVisibleTo(s.window));
        QVERIFY(ended.wait(20000));

        // The bar passes through 100 and is back at 0 once the job ends.
        QVERIFY(progress.contains(QVariantList{100}));
        QVERIFY(s.Idle());
        QCOMPARE(s.Find<QProgressBar>(QStringLiteral("ProgressBar1"))->value(), 0);
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.boxes.Shown()[0].text, QStringLiteral("轉換完成"));
        // Exactly one box is shown: the information box saying the conversion is done.
        QCOMPARE(s.boxes.Shown()[0].flags, unsigned{MB_OK | MB_ICONINFORMATION});

        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("BM"));
        const QImage result(output);
        QCOMPARE(result.size(), QSize(1, 1));
        // The expected pixel goes through the core functions with type 5, the type the combo index
        // 4 selects.
        const Rgb expected = SplitColor(SimulateBlindColor(MakeColor(10, 200, 90), 5));
        QCOMPARE(result.pixel(0, 0), qRgb(expected.red, expected.green, expected.blue));
    }

    void validationSaysOnlyTheFirstProblem_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        // The rows follow the order of the checks: missing source, then missing output, then a
        // source that is no file, where a folder gets the same message.
        QTest::newRow("both empty") << "" << "" << "尚未選擇來源檔案";
        QTest::newRow("no output") << "missing.jpg" << "" << "尚未選擇輸出檔案位置";
        QTest::newRow("no source file") << "missing.jpg" << "out.bmp" << "來源路徑檔案不存在";
        QTest::newRow("a folder as source") << "." << "out.bmp" << "來源路徑檔案不存在";
    }

    void validationSaysOnlyTheFirstProblem()
    {
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(QString, message);
        Session s;
        // Empty names stay empty, so the empty-field checks are reached rather than getting the
        // folder's path.
        const auto inDir = [&](const QString& name) { return name.isEmpty() ? name : s.Path(name); };
        s.SetPaths(inDir(source), inDir(output));
        s.Click("SpeedButton3");
        // Exactly one error box is shown, naming only the first problem found; no output is
        // created.
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.boxes.Shown()[0].text, message);
        QCOMPARE(s.boxes.Shown()[0].flags, unsigned{MB_OK | MB_ICONERROR});
        QVERIFY(s.Idle());
        QVERIFY(!QFile::exists(s.Path(QStringLiteral("out.bmp"))));
    }

    void failuresAreReportedAndLeaveTheConvertingState_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("pictureSource");
        // The first line says what failed; the next lines say why, where the reader or
        // the file system said it.
        QTest::newRow("not a picture") << "out.bmp" << "無法讀取來源圖檔" << false;
        QTest::newRow("output folder missing") << "no/such/out.bmp" << "無法儲存 !!\n" << true;
    }

    void failuresAreReportedAndLeaveTheConvertingState()
    {
        QFETCH(QString, output);
        QFETCH(QString, message);
        QFETCH(bool, pictureSource);
        Session s;
        const QString source = s.Path(QStringLiteral("in.jpg"));
        if (pictureSource) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::green);
            QVERIFY(picture.save(source, "JPEG"));
        } else {
            // Plain text under a .jpg name, so the picture cannot be read.
            QFile text(source);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("no picture here");
        }
        s.SetPaths(source, s.Path(output));
        QSignalSpy ended(s.window.data(), &ColorBlindnessTool::ConversionEnded);
        s.Click("SpeedButton3");
        QVERIFY(ended.wait(20000));
        QCOMPARE(s.boxes.Shown().size(), 1);
        const QString shown = s.boxes.Shown()[0].text;
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        if (message.endsWith(QLatin1Char('\n')))
            QVERIFY2(shown.size() > message.size(), qPrintable(shown));
        QCOMPARE(s.boxes.Shown()[0].flags, unsigned{MB_OK | MB_ICONERROR});
        QVERIFY(s.Idle());
    }

    void cancelLeavesNoOutputAndSaysNothing()
    {
        Session s;
        const QString source = WriteLargePicture(s.Path(QStringLiteral("large.bmp")));
        const QString output = s.Path(QStringLiteral("out.bmp"));
        const QString kept = s.Path(QStringLiteral("kept.bmp"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older picture");
        old.close();

        // First an output that does not exist, then one holding old bytes; the large source keeps
        // each job running until the cancel click arrives.
        for (const QString& target : {output, kept}) {
            s.SetPaths(source, target);
            QSignalSpy ended(s.window.data(), &ColorBlindnessTool::ConversionEnded);
            s.Click("SpeedButton3");
            // The cancel button shows only while a conversion runs.
            QVERIFY(s.Find<QToolButton>(QStringLiteral("SpeedButton5"))->isVisibleTo(s.window));
            s.Click("SpeedButton5");
            QVERIFY(ended.wait(20000));
            QVERIFY(s.Idle());
        }
        // A cancel shows no box at all, creates no output and keeps old bytes; the two files
        // counted are large.bmp and kept.bmp.
        QVERIFY(s.boxes.Shown().isEmpty());
        QVERIFY(!QFile::exists(output));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older picture"));
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
    }

    void closingDuringAConversionStopsItAndTheNextWindowWorksNormally()
    {
        Session s;
        const QString source = WriteLargePicture(s.Path(QStringLiteral("large.bmp")));
        const QString output = s.Path(QStringLiteral("out.bmp"));
        s.SetPaths(source, output);
        // The position is set so that closing the window can save it.
        s.window->move(120, 90);
        s.Click("SpeedButton3");
        // The first window is kept in its own pointer because s.window is given the new window
        // later.
        QPointer<ColorBlindnessTool> first = s.window;
        QSignalSpy destroyed(first.data(), &QObject::destroyed);
        s.Click("SpeedButton4");  // "關閉"
        // Closing hides the window and clears BlindForm at once, but the window is destroyed only
        // once the conversion it stops has ended.
        QVERIFY(!first->isVisible());
        QCOMPARE(BlindForm, nullptr);  // no longer the open window
        QVERIFY(destroyed.wait(20000));
        QVERIFY(!QFile::exists(output));
        QVERIFY(s.boxes.Shown().isEmpty());
        QCOMPARE(s.host.LoadWindowPosition("BlindFormX", "BlindFormY", QSize(316, 250)), QPoint(120, 90));

        // A new window: idle, converts to the end, and closes at once when idle.
        OpenColorBlindnessTool(s.host);
        s.window = BlindForm;
        QVERIFY(s.Idle());
        QCOMPARE(s.window->pos(), QPoint(120, 90));
        s.SetPaths(source, output);
        QSignalSpy ended(s.window.data(), &ColorBlindnessTool::ConversionEnded);
        s.Click("SpeedButton3");
        QVERIFY(ended.wait(60000));
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.boxes.Shown()[0].text, QStringLiteral("轉換完成"));
        QCOMPARE(QImage(output).size(), QSize(1500, 1000));
        // Closed while idle, the window is deleted as soon as the deferred deletes run.
        s.Click("SpeedButton4");
        QVERIFY(!s.window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.window);
    }

    // The moment a cancel or a close arrives decides: before the rename nothing is
    // written and nothing said; after it the file is written and the window says so.
    void aLateCancelOrCloseNeverWritesSilently_data()
    {
        QTest::addColumn<QString>("button");  // "取消" or "關閉"
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("written");
        const auto before = static_cast<int>(CommitPoint::BeforeRename);
        const auto after = static_cast<int>(CommitPoint::AfterRename);
        QTest::newRow("cancel just before the rename") << "SpeedButton5" << before << false;
        QTest::newRow("cancel just after the rename") << "SpeedButton5" << after << true;
        QTest::newRow("close just before the rename") << "SpeedButton4" << before << false;
        QTest::newRow("close just after the rename") << "SpeedButton4" << after << true;
    }

    void aLateCancelOrCloseNeverWritesSilently()
    {
        QFETCH(QString, button);
        QFETCH(int, point);
        QFETCH(bool, written);
        Session s;
        const QString source = s.Path(QStringLiteral("in.jpg"));
        // The large BMP is saved again as JPEG, so this job converts a JPEG into a BMP.
        QVERIFY(QImage(WriteLargePicture(s.Path(QStringLiteral("large.bmp")))).save(source, "JPEG"));
        const QString output = s.Path(QStringLiteral("out.bmp"));
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older picture");
        old.close();
        s.SetPaths(source, output);
        // The conversion's thread waits at the chosen moment until the click has been handled.
        QPointer<ColorBlindnessTool> window = s.window;
        // The watch runs on the conversion's thread. BlockingQueuedConnection runs the click on
        // the window's thread and keeps the conversion waiting until the click has been handled,
        // so the click lands exactly at the chosen point.
        s.window->SetCommitWatch([window, button, point](CommitPoint reached) {
            if (static_cast<int>(reached) != point) return;
            QMetaObject::invokeMethod(
                window.data(),
                [window, button] {
                    QTest::mouseClick(pigmora::testing::FindIn<QToolButton>(*window, button), Qt::LeftButton);
                },
                Qt::BlockingQueuedConnection);
        });
        QSignalSpy ended(s.window.data(), &ColorBlindnessTool::ConversionEnded);
        s.Click("SpeedButton3");
        QVERIFY(ended.wait(60000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After a close the window is gone whatever the moment; after a cancel it is still open.
        QCOMPARE(!s.window, button == QLatin1String("SpeedButton4"));  // a close closes the window either way
        QVERIFY(old.open(QIODevice::ReadOnly));
        if (written) {
            // After the rename the output is the new BMP and the usual message is shown once;
            // before it, the old bytes remain and nothing is shown.
            QCOMPARE(old.read(2), QByteArray("BM"));
            QCOMPARE(s.boxes.Shown().size(), 1);
            QCOMPARE(s.boxes.Shown()[0].text, QStringLiteral("轉換完成"));
        } else {
            QCOMPARE(old.readAll(), QByteArray("an older picture"));
            QVERIFY(s.boxes.Shown().isEmpty());
        }
        // QDir::Hidden is included so a temporary file would be counted; the three files are
        // large.bmp, in.jpg and out.bmp.
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary file left
    }

    void refusesAnOutputItCannotOrMustNotWrite_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("the source itself") << "photo.jpg" << "輸出檔案就是來源檔案，請另選輸出位置";
        QTest::newRow("a link to the source") << "link.jpg" << "輸出檔案就是來源檔案，請另選輸出位置";
        QTest::newRow("an extension nobody writes")
            << "out.xyz" << "無法寫入這種副檔名的圖檔，請用 .bmp、.png、.jpg、.webp 或 .tif";
    }

    void refusesAnOutputItCannotOrMustNotWrite()
    {
        QFETCH(QString, output);
        QFETCH(QString, message);
        Session s;
        const QString source = s.Path(QStringLiteral("photo.jpg"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(source, "JPEG"));
        QFile photo(source);
        QVERIFY(photo.open(QIODevice::ReadOnly));
        const QByteArray before = photo.readAll();
        photo.close();
        // The link points to the same photo, so it must be refused like the photo's own path.
        QVERIFY(QFile::link(source, s.Path(QStringLiteral("link.jpg"))));
        s.SetPaths(source, s.Path(output));
        s.Click("SpeedButton3");
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.boxes.Shown()[0].text, message);
        QCOMPARE(s.boxes.Shown()[0].flags, unsigned{MB_OK | MB_ICONERROR});
        QVERIFY(s.Idle());
        // The source's bytes are the same as before, and no output with the refused extension
        // exists.
        QVERIFY(photo.open(QIODevice::ReadOnly));
        QCOMPARE(photo.readAll(), before);
        QVERIFY(!QFile::exists(s.Path(QStringLiteral("out.xyz"))));
    }

    void browseButtonsFillTheFields()
    {
        Session s;
        pigmora::testing::ScriptedDialogs dialogs;
        // Answers are given out in request order: the first goes to SpeedButton1, which opens the
        // source, and the empty second answer to SpeedButton2, which asks for the output.
        dialogs.AnswerFile(QStringLiteral("/pictures/in.jpg"));
        dialogs.AnswerFile(QString());  // cancelled: the field keeps its text
        s.Click("SpeedButton1");
        // Typed before the second button is clicked, so the check shows that a cancelled dialog
        // keeps this text.
        s.Find<QLineEdit>(QStringLiteral("Edit2"))->setText(QStringLiteral("typed.bmp"));
        s.Click("SpeedButton2");
        QCOMPARE(s.Find<QLineEdit>(QStringLiteral("Edit1"))->text(), QStringLiteral("/pictures/in.jpg"));
        QCOMPARE(s.Find<QLineEdit>(QStringLiteral("Edit2"))->text(), QStringLiteral("typed.bmp"));
        QCOMPARE(dialogs.FileRequests().size(), 2);
        QCOMPARE(dialogs.FileRequests()[0].caption, QStringLiteral("開啟圖檔"));
        QCOMPARE(dialogs.FileRequests()[1].caption, QStringLiteral("輸出圖檔"));
        QCOMPARE(dialogs.FileRequests()[1].kind, pigmora::FileDialogRequest::SaveFile);
        // The filter shown first lists every picture the conversion reads and writes.
        const QString firstOpenFilter = dialogs.FileRequests()[0].filter.section(QStringLiteral(";;"), 0, 0);
        for (const char* pattern : {"*.jpg", "*.bmp", "*.png", "*.webp", "*.tif"})
            QVERIFY2(firstOpenFilter.contains(QLatin1String(pattern)), pattern);
        const QString saveFilters = dialogs.FileRequests()[1].filter;
        for (const char* pattern : {"*.bmp", "*.png", "*.jpg"}) QVERIFY2(saveFilters.contains(QLatin1String(pattern)), pattern);
    }
};

// The window needs widgets, so QTEST_MAIN starts a full application.
QTEST_MAIN(ColorBlindnessToolTest)
#include "ColorBlindnessToolTest.moc"
