// The image colour picker driven as a user would: pictures opened and pasted,
// zoomed by buttons and keypad keys, colours read under the pointer and clicked
// into the capture list, which is stored in a set or given up on closing.
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/capture/ImagePicker.h"
#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/ColorPanel.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

using Items = std::vector<std::string>;

// Every pixel of it differs from its neighbours.
QImage Gradient(QSize size)
{
    // Red rises by 4 per column and green by 4 per row, with blue fixed at 77; pixel (10, 10), for
    // example, is (40, 40, 77).
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, 77));
    }
    return picture;
}

ColorInt ColorAt(const QImage& picture, QPoint pixel)
{
    // The result is a ColorInt, the type PickColor, the panel and ColorItemText work with, so
    // expected values compare directly.
    return FromQColor(picture.pixelColor(pixel));
}

// The main window (for MainForm), the seams and a picker window not yet shown.
struct Session {
    MainWindowFixture f;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    // Pictures written by a test are kept here and removed together with the session.
    QTemporaryDir dir;
    ImagePicker window{f.Window()};

    // A missing control stops the whole run with qFatal, so callers never receive a null pointer.
    template <typename T>
    T* Find(const char* name)
    {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control named %s", name);
        return child;
    }
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    ZoomedImage* Image1() { return Find<ZoomedImage>("Image1"); }
    Items Captured() const { return window.ColorList1()->Items().Items(); }

    // QImage::save picks the format from the name's suffix, so "b.bmp" is written as BMP; a failed
    // write stops the run.
    QString SavePicture(const QString& name, const QImage& picture)
    {
        const QString path = dir.filePath(name);
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    void Open(const QString& path)
    {
        // The answer must be queued before the click, because the button opens the file dialog at
        // once.
        dialogs.AnswerFile(path);
        Find<QToolButton>("SpeedButton1")->click();
        QTRY_VERIFY(!window.Reading());  // the picture is read on a thread of its own
    }
    void Click(const char* button) { Find<QToolButton>(button)->click(); }

    // A pointer movement over the picture with these buttons down.
    void Move(QPoint position, Qt::MouseButtons held = Qt::NoButton)
    {
        // The event's own button is NoButton, as for any move, and the held buttons go in its
        // buttons; it is sent straight to Image1, so it arrives at once and needs no window on
        // screen.
        QMouseEvent event(QEvent::MouseMove, position, Image1()->mapToGlobal(position), Qt::NoButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(Image1(), &event);
    }
    void Capture(QPoint position)
    {
        // Moving first puts the readouts on this pixel, as a real pointer would before a click.
        Move(position);
        QTest::mouseClick(Image1(), Qt::LeftButton, {}, position);
    }
    void Show()
    {
        // Tests that close, press Escape or drop onto the window wait here until it is exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

}  // namespace

// Each slot builds its own Session or fixture; the QImageReader limit is the one global setting
// changed, and the slot that changes it puts it back.
class ImagePickerTest : public QObject {
    Q_OBJECT

private slots:
    // OpenImagePicker runs the picker through the scripted dialog seam; while it runs, ImgPick
    // points to it with its title and a 640 x 480 size, and once the scripted Rejected returns,
    // ImgPick is null again.
    void openImagePickerRunsTheWindowModally()
    {
        MainWindowFixture f;
        ScriptedDialogs dialogs;
        bool seen = false;
        dialogs.Answer([&seen](QDialog& dialog) {
            seen = ImgPick == &dialog && dialog.windowTitle() == QString("圖像取色") &&
                   dialog.size() == QSize(640, 480);
            return static_cast<int>(QDialog::Rejected);
        });
        OpenImagePicker(f.Window());
        QVERIFY(seen);
        QCOMPARE(ImgPick, nullptr);
    }

    void openShowsThePictureAtZoomOne()
    {
        Session s;
        // Before any picture is opened, both the image and its size label are hidden.
        QVERIFY(s.Image1()->isHidden());
        QVERIFY(s.Find<QLabel>("LabelSize")->isHidden());
        s.Open(s.SavePicture("a.png", Gradient({20, 10})));
        // Two zoom-in clicks take the zoom from 1 to 3, so the next open can be seen resetting it.
        s.Click("SpeedButton4");
        s.Click("SpeedButton4");
        QCOMPARE(s.Text("LabelZoom"), QString("3"));

        s.Open(s.SavePicture("b.bmp", Gradient({7, 5})));
        QCOMPARE(s.Text("LabelZoom"), QString("1"));
        // At zoom 1, Image1 has the picture's own pixel size.
        QCOMPARE(s.Image1()->size(), QSize(7, 5));
        QVERIFY(!s.Image1()->isHidden());
        QCOMPARE(s.Text("LabelSize"), QString("Size : 7 x 5"));
        QVERIFY(!s.Find<QLabel>("LabelSize")->isHidden());
        // BMP keeps every pixel exactly, so the buffer equals a freshly built gradient.
        QCOMPARE(s.window.ImageBuffer(), Gradient({7, 5}));

        // Index 1 is the request made by the second Open.
        const FileDialogRequest& request = s.dialogs.FileRequests().at(1);
        QCOMPARE(request.kind, FileDialogRequest::OpenFile);
        QCOMPARE(request.caption, QString("開啟圖檔"));
        for (const char* pattern : {"*.bmp", "*.jpg", "*.jpeg", "*.png"})
            QVERIFY2(request.filter.contains(QLatin1String(pattern)), pattern);
        QCOMPARE(s.boxes.Shown().size(), 0);
    }

    void failedOpenKeepsThePictureAndZoom_data()
    {
        QTest::addColumn<QString>("file");  // in the temporary folder; empty = cancel
        QTest::addColumn<bool>("complains");
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("garbage bytes") << QString("bad.png") << true;
        QTest::newRow("missing file") << QString("none.png") << true;
    }
    // Setup: a good 20 x 10 picture at zoom 2, so Image1 is 40 x 20, and a file of plain text
    // named bad.png.
    void failedOpenKeepsThePictureAndZoom()
    {
        QFETCH(QString, file);
        QFETCH(bool, complains);
        Session s;
        s.Open(s.SavePicture("a.png", Gradient({20, 10})));
        s.Click("SpeedButton4");
        QFile garbage(s.dir.filePath("bad.png"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("this is not a picture at all");
        garbage.close();

        const QString path = file.isEmpty() ? QString() : s.dir.filePath(file);
        s.Open(path);
        // Whether the open is cancelled or refused, the zoom, the image size, the size label and
        // the buffer all stay as they were.
        QCOMPARE(s.Text("LabelZoom"), QString("2"));
        QCOMPARE(s.Image1()->size(), QSize(40, 20));
        QCOMPARE(s.Text("LabelSize"), QString("Size : 20 x 10"));
        QCOMPARE(s.window.ImageBuffer(), Gradient({20, 10}));
        QCOMPARE(s.boxes.Shown().size(), complains ? 1 : 0);
        if (complains) {
            // A refusal shows one error box whose text starts with the heading, the native path
            // and a newline.
            QCOMPARE(s.boxes.Shown()[0].flags, MB_OK | MB_ICONERROR);
            const QString text = s.boxes.Shown()[0].text;
            QVERIFY2(text.startsWith("無法開啟圖檔：\n" + QDir::toNativeSeparators(path) + "\n"), qPrintable(text));
            QVERIFY2(text.size() > path.size() + 8, "no reason given");
        }
    }

    void damagedPicturesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("BMP cut short") << QString("cut.bmp") << QString("圖檔不完整（檔案被截斷）或已損壞");
        QTest::newRow("JPEG cut short") << QString("cut.jpg") << QString("圖檔不完整（檔案被截斷）或已損壞");
        QTest::newRow("named pipe") << QString("pipe.jpg") << QString("不是一般檔案");
        QTest::newRow("unknown format") << QString("text.bmp") << QString("不支援這種圖檔格式");
    }
    // A BMP cut short showed leftover memory as a picture and a JPEG cut short
    // opened grey; both now say the file is damaged, keeping the picture shown.
    void damagedPicturesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        Session s;
        s.Open(s.SavePicture("a.png", Gradient({20, 10})));
        // Writes the first part of a whole file, truncating the byte count (0.6 of 1000 bytes
        // keeps 600); a failed QVERIFY inside returns only from the lambda but is still recorded.
        const auto cut = [&s](const QString& whole, const QString& part, double keep) {
            QFile in(s.dir.filePath(whole));
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QByteArray bytes = in.readAll();
            QFile out(s.dir.filePath(part));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes.left(static_cast<int>(bytes.size() * keep)));
        };
        s.SavePicture("whole.bmp", Gradient({256, 256}));
        cut("whole.bmp", "cut.bmp", 0.6);
        s.SavePicture("whole.jpg", Gradient({256, 256}));
        cut("whole.jpg", "cut.jpg", 0.6);
        // mkfifo makes a named pipe, which the picker must refuse as not a regular file.
        QVERIFY(::mkfifo(QFile::encodeName(s.dir.filePath("pipe.jpg")).constData(), 0644) == 0);
        // Text bytes under a .bmp name must give the unsupported-format reason.
        QFile text(s.dir.filePath("text.bmp"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("plain words, no picture");
        text.close();

        s.Open(s.dir.filePath(file));
        // Each damaged case gives exactly one box with the heading and its expected reason, while
        // the earlier 20 x 10 picture stays.
        QCOMPARE(s.boxes.Shown().size(), 1);
        const QString message = s.boxes.Shown()[0].text;
        QVERIFY2(message.startsWith("無法開啟圖檔：\n"), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(s.Text("LabelSize"), QString("Size : 20 x 10"));
        QCOMPARE(s.window.ImageBuffer(), Gradient({20, 10}));
    }

    // An 8000 x 6000 phone photo failed with Qt's default 128 MB allocation limit.
    void ordinaryLargePhotoOpens()
    {
        Session s;
        // At 4 bytes a pixel, the 8000 x 6000 RGB32 image needs 192,000,000 bytes, above 128 MB
        // (134,217,728 bytes).
        QImage photo(8000, 6000, QImage::Format_RGB32);
        photo.fill(QColor(200, 120, 40));
        const QString path = s.SavePicture("photo.jpg", photo);
        // Released before opening, so the test no longer holds its own copy while the picker reads
        // the file.
        photo = QImage();
        s.Open(path);
        QCOMPARE(s.boxes.Shown().size(), 0);
        QCOMPARE(s.Text("LabelSize"), QString("Size : 8000 x 6000"));
        QCOMPARE(s.window.ImageBuffer().size(), QSize(8000, 6000));
    }

    void pictureBeyondTheLimitIsTooLarge()
    {
        Session s;
        // The limit is global to QImageReader, so the old value is kept and restored right after
        // the open, before any check can end the test.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1);  // megabytes
        // 1000 x 600 pixels at 4 bytes each is 2,400,000 bytes, over the 1 MB (1,048,576 bytes)
        // limit.
        s.Open(s.SavePicture("big.png", Gradient({1000, 600})));
        QImageReader::setAllocationLimit(limit);
        QCOMPARE(s.boxes.Shown().size(), 1);
        const QString message = s.boxes.Shown()[0].text;
        QVERIFY2(message.contains("圖片太大（1000 x 600 像素）"), qPrintable(message));
        // No picture was shown before, so Image1 stays hidden after the refusal.
        QVERIFY(s.Image1()->isHidden());
    }

    void droppedPictureFileOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("png") << "dropped.png" << true;
        QTest::newRow("upper-case bmp") << "DROPPED.BMP" << true;
        QTest::newRow("palette file") << "colours.act" << false;
        QTest::newRow("no extension") << "dropped" << false;
    }

    // The file is always PNG data, so only its name decides whether the drag is taken;
    // "DROPPED.BMP" shows that the name check ignores case.
    void droppedPictureFileOpens()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        Session s;
        s.Show();
        const QString path = s.dir.filePath(name);
        QVERIFY(Gradient({6, 3}).save(path, "PNG"));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = s.window.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.window, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // The drop is sent even when the enter was refused; a refused drop leaves the buffer null.
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.window, &drop);
        QTRY_VERIFY(!s.window.Reading());
        QCOMPARE(s.window.ImageBuffer().isNull(), !taken);
        if (taken) {
            QCOMPARE(s.window.ImageBuffer(), Gradient({6, 3}));
            QCOMPARE(s.Text("LabelSize"), QString("Size : 6 x 3"));
        }
        QCOMPARE(s.boxes.Shown().size(), 0);
    }

    void pasteTakesOnlyPictures()
    {
        Session s;
        // Text on the clipboard is ignored, and no picture appears.
        QApplication::clipboard()->setText("not a picture");
        s.Click("SpeedButton2");
        QVERIFY(s.Image1()->isHidden());

        QApplication::clipboard()->setImage(Gradient({9, 4}));
        // Zooming to 2 before pasting lets the paste be seen resetting the zoom to 1.
        s.Click("SpeedButton4");
        s.Click("SpeedButton2");
        QCOMPARE(s.Text("LabelZoom"), QString("1"));
        QCOMPARE(s.Image1()->size(), QSize(9, 4));
        QCOMPARE(s.Text("LabelSize"), QString("Size : 9 x 4"));
        QCOMPARE(s.window.ImageBuffer(), Gradient({9, 4}));
    }

    void zoomStopsAtItsBounds_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("zooms");
        QTest::newRow("buttons") << "buttons" << true;
        QTest::newRow("keypad keys") << "keypad" << true;
        QTest::newRow("main keyboard keys") << "keyboard" << false;
    }
    // The picture is 20 x 10, so Image1's size is that times the zoom, for example 200 x 100 at
    // zoom 10.
    void zoomStopsAtItsBounds()
    {
        QFETCH(QString, way);
        QFETCH(bool, zooms);
        Session s;
        s.Open(s.SavePicture("a.png", Gradient({20, 10})));
        // The keys go to the capture list, as when it has the focus.
        QWidget* focus = s.window.ColorList1()->ListBox();
        const auto zoom = [&](bool in) {
            if (way == "buttons")
                s.Click(in ? "SpeedButton4" : "SpeedButton5");
            else
                QTest::keyClick(focus, in ? Qt::Key_Plus : Qt::Key_Minus,
                                way == "keypad" ? Qt::KeypadModifier : Qt::NoModifier);
        };

        // Twelve steps in from 1 go past the upper bound of 10, and the twelve steps out go past
        // the lower bound of 1; the main keyboard's plus and minus change nothing.
        for (int i = 0; i < 12; ++i)
            zoom(true);
        QCOMPARE(s.Text("LabelZoom"), QString(zooms ? "10" : "1"));
        QCOMPARE(s.Image1()->size(), zooms ? QSize(200, 100) : QSize(20, 10));
        for (int i = 0; i < 12; ++i)
            zoom(false);
        QCOMPARE(s.Text("LabelZoom"), QString("1"));
        QCOMPARE(s.Image1()->size(), QSize(20, 10));
    }

    void readoutsShowThePixelUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");  // at zoom 3
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("block's first pixel") << QPoint(30, 30) << QPoint(10, 10);
        QTest::newRow("block's last pixel") << QPoint(32, 31) << QPoint(10, 10);
        QTest::newRow("next blocks") << QPoint(33, 29) << QPoint(11, 9);
    }
    // At zoom 3 each picture pixel covers a 3 x 3 block, so the pixel is the pointer divided by 3:
    // (32, 31) gives (10, 10) and (33, 29) gives (11, 9).
    void readoutsShowThePixelUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, pixel);
        Session s;
        const QImage picture = Gradient({20, 20});
        s.Open(s.SavePicture("a.png", picture));
        // Two clicks give zoom 3, the zoom the data rows assume.
        s.Click("SpeedButton4");
        s.Click("SpeedButton4");
        // Never shown on screen: the colour comes from the picture itself.
        s.Move(pointer);
        const ColorInt color = ColorAt(picture, pixel);
        const Rgb rgb = SplitColor(color);
        // The expected HSB values are computed from the pixel's RGB with RGBToHSB.
        const Hsb hsb = RGBToHSB(rgb.red, rgb.green, rgb.blue);
        QCOMPARE(s.window.PickColor(), color);
        QCOMPARE(s.Find<ColorPanel>("Panel8")->Color(), color);
        QCOMPARE(s.Text("LabelRGB"), QString("RGB : %1 , %2 , %3").arg(rgb.red).arg(rgb.green).arg(rgb.blue));
        QCOMPARE(s.Text("LabelHSB"),
                 QString("HSB : %1 , %2 , %3").arg(hsb.hue).arg(hsb.saturation).arg(hsb.brightness));
        // LabelXY shows the pointer's position in the zoomed image, not the picture pixel.
        QCOMPARE(s.Text("LabelXY"), QString("X : %1 , Y : %2").arg(pointer.x()).arg(pointer.y()));
        // grab renders Image1 off screen, so the zoomed drawing under the pointer is checked to
        // have that pixel's colour.
        QCOMPARE(FromQColor(s.Image1()->grab().toImage().pixelColor(pointer)), color);
    }

    void heldButtonFreezesReadoutsAndOnlyLeftClickAdds_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("adds");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
        QTest::newRow("middle") << Qt::MiddleButton << false;
    }
    // While any button is held, the readouts stay on the pixel under the press; on release, only
    // the left button adds that held colour, not the colour at the release point.
    void heldButtonFreezesReadoutsAndOnlyLeftClickAdds()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, adds);
        Session s;
        const QImage picture = Gradient({20, 20});
        s.Open(s.SavePicture("a.png", picture));
        s.Move({5, 5});
        const ColorInt before = ColorAt(picture, {5, 5});
        const QStringList readouts{s.Text("LabelRGB"), s.Text("LabelHSB"), s.Text("LabelXY")};

        // Pressed at (5, 5), then dragged with the button down to (15, 12).
        QTest::mousePress(s.Image1(), button, {}, {5, 5});
        s.Move({15, 12}, button);
        QCOMPARE(s.window.PickColor(), before);
        QCOMPARE(s.Find<ColorPanel>("Panel8")->Color(), before);
        QCOMPARE((QStringList{s.Text("LabelRGB"), s.Text("LabelHSB"), s.Text("LabelXY")}), readouts);
        QTest::mouseRelease(s.Image1(), button, {}, {15, 12});
        QCOMPARE(s.Captured(), adds ? Items{ColorItemText(before)} : Items{});

        // With no button held, movement updates the readouts again.
        s.Move({15, 12});
        QCOMPARE(s.window.PickColor(), ColorAt(picture, {15, 12}));
        QCOMPARE(s.Text("LabelXY"), QString("X : 15 , Y : 12"));
    }

    void closingWithCapturesAsks_data()
    {
        QTest::addColumn<bool>("captured");
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("nothing captured") << false << false << 0 << false;
        QTest::newRow("No keeps it open") << true << true << int(IDNO) << true;
        QTest::newRow("Yes closes") << true << false << int(IDYES) << false;
    }
    // Both Escape and close() are tried; with captures the picker asks once, and the scripted
    // answer decides whether it stays open.
    void closingWithCapturesAsks()
    {
        QFETCH(bool, captured);
        QFETCH(bool, byEscape);
        QFETCH(int, answer);
        QFETCH(bool, staysOpen);
        Session s;
        s.Show();
        if (captured) {
            s.Open(s.SavePicture("a.png", Gradient({20, 20})));
            s.Capture({3, 4});
            QCOMPARE(s.Captured().size(), std::size_t(1));
            // The answer is queued before closing, because the question box comes up during the
            // close.
            s.boxes.Answer(answer);
        }
        if (byEscape)
            QTest::keyClick(&s.window, Qt::Key_Escape);
        else
            s.window.close();
        QCOMPARE(s.window.isVisible(), staysOpen);
        QCOMPARE(s.boxes.Shown().size(), captured ? 1 : 0);
        if (captured) {
            QCOMPARE(s.boxes.Shown()[0].text, QString("已有擷取顏色，確定放棄嗎？"));
            // The warning defaults to its second button, No.
            QCOMPARE(s.boxes.Shown()[0].flags, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        }
        QCOMPARE(s.boxes.Unexpected(), 0);
    }

    void saveNeedsASetThenClosesWithoutAsking()
    {
        Session s;
        s.Show();
        const QImage picture = Gradient({20, 20});
        s.Open(s.SavePicture("a.png", picture));
        s.Capture({1, 1});
        s.Capture({3, 2});
        // Captures are kept in click order: (1, 1), then (3, 2).
        const Items captured{ColorItemText(ColorAt(picture, {1, 1})), ColorItemText(ColorAt(picture, {3, 2}))};
        QCOMPARE(s.Captured(), captured);

        // No set is open: cancelling the new set dialog keeps everything.
        s.dialogs.Answer([](QDialog& dialog) {
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        });
        s.Click("SpeedButton3");
        // Cancelled storing leaves the picker open with its captures.
        QVERIFY(s.window.isVisible());
        QCOMPARE(s.Captured(), captured);

        s.dialogs.Answer([](QDialog& dialog) {
            // dynamic_cast on a reference throws std::bad_cast if the dialog is not a
            // SetNameDialog.
            auto& form = dynamic_cast<SetNameDialog&>(dialog);
            form.Edit1()->setText("mine");
            form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            // Button1 sets the dialog's result, which is passed on as the scripted result.
            return form.result();
        });
        s.Click("SpeedButton3");
        Items stored;
        // The new set is written as mine.color in the fixture's colours folder.
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "mine.color", stored));
        QCOMPARE(stored, captured);
        // The main window's list then shows the stored colours.
        QCOMPARE(s.f.Window().ColorList1()->Items().Items(), captured);
        // Stored captures are cleared and the picker closes without the discard question, so no
        // box is shown.
        QVERIFY(s.Captured().empty());
        QVERIFY(!s.window.isVisible());
        QVERIFY(s.f.Window().isVisible());
        QCOMPARE(s.boxes.Shown().size(), 0);
        QCOMPARE(s.dialogs.Unexpected(), 0);
    }
};

QTEST_MAIN(ImagePickerTest)
#include "ImagePickerTest.moc"
