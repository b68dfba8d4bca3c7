// The picture colour analysis tool against a stand-in for the main window: pictures
// opened, dropped and pasted, the count of colours, a click that sets the current
// colour and the block stored in the open set; and its command in the main window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/tools/DominantColorSwatches.h"
#include "app/tools/PictureAnalysisTool.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"
#include "support/FakeToolHost.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/ToolWindowDriver.h"

using namespace pigmora;
using namespace pigmora::testing;

namespace {

using Items = std::vector<std::string>;

// The three colours are far apart, so the analysis cannot merge them while the count allows three.
const ColorInt kRed = MakeColor(230, 20, 20);
const ColorInt kGreen = MakeColor(20, 200, 40);
const ColorInt kBlue = MakeColor(30, 40, 220);

// Half red, a third green, a sixth blue: 6, 4 and 2 of its 12 columns.
QImage ThreeColours()
{
    // The picture has 48 pixels: red fills 24 (share 0.5), green 16 (about 0.333) and blue 8
    // (about 0.167).
    QImage picture(12, 4, QImage::Format_RGB32);
    for (int x = 0; x < 12; ++x) {
        const ColorInt color = x < 6 ? kRed : x < 10 ? kGreen : kBlue;
        for (int y = 0; y < 4; ++y)
            picture.setPixelColor(x, y, ToQColor(color));
    }
    return picture;
}

// Scripted dialogs and message boxes answer in place of real ones, and the temporary directory
// holds the pictures a test writes.
struct Session {
    FakeToolHost host;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    PictureAnalysisTool* tool;

    Session()
    {
        tool = new PictureAnalysisTool(host);
        tool->show();
    }
    // The tool is deleted through the PictureAnalysisForm global.
    ~Session() { delete PictureAnalysisForm; }

    template <typename T>
    T* Find(const char* name) { return FindIn<T>(*tool, QString::fromLatin1(name)); }
    std::vector<ColorInt> Shown() const
    {
        std::vector<ColorInt> colors;
        // Colours come back in the order the tool lists them.
        for (const DominantColor& color : tool->Colors())
            colors.push_back(color.color);
        return colors;
    }
    QString SavePicture(const QString& name, const QImage& picture)
    {
        const QString path = dir.filePath(name);
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    void ClickRow(int row)
    {
        DominantColorSwatches* swatches = tool->Swatches();
        // The click lands at the centre of the row's rectangle as DominantColorSwatches reports
        // it.
        QTest::mouseClick(swatches, Qt::LeftButton, {}, swatches->RowRect(row).center());
    }
};

}  // namespace

class PictureAnalysisToolTest : public QObject {
    Q_OBJECT

private slots:
    void openedPictureShowsItsColoursLargestShareFirst()
    {
        Session s;
        // Storing is disabled until a picture has been analysed.
        QVERIFY(!s.Find<QToolButton>("SpeedButton3")->isEnabled());  // nothing to store yet
        // The file dialog's answer is queued before the click that opens the dialog.
        s.dialogs.AnswerFile(s.SavePicture(QStringLiteral("three.png"), ThreeColours()));
        s.Find<QToolButton>("SpeedButton1")->click();
        // Reading is asynchronous, so QTRY_VERIFY keeps the event loop running until it ends.
        QTRY_VERIFY(!s.tool->Reading());
        QCOMPARE(s.dialogs.FileRequests().at(0).caption, QStringLiteral("開啟圖檔"));
        QCOMPARE(s.Shown(), (std::vector<ColorInt>{kRed, kGreen, kBlue}));
        QCOMPARE(s.tool->Colors()[0].share, 0.5);
        // Green (20, 200, 40) is #14C828 in hex, and 16 of 48 pixels is 33.3 %.
        QCOMPARE(DominantColorSwatches::RowText(s.tool->Colors()[1]), QStringLiteral("#14C828   33.3 %"));
        QCOMPARE(s.Find<QLabel>("LabelSize")->text(), QStringLiteral("Size : 12 x 4"));
        QVERIFY(s.Find<QToolButton>("SpeedButton3")->isEnabled());
    }

    void countChoosesHowManyColours()
    {
        Session s;
        QCOMPARE(s.tool->Count(), kDefaultDominantColors);
        auto* count = s.Find<QSpinBox>("SpinCount");
        QCOMPARE(count->minimum(), 2);
        QCOMPARE(count->maximum(), 32);
        s.tool->ShowPicture(ThreeColours(), QString());
        // Only three colours are present, so no more than three rows appear whatever the default
        // count is.
        QCOMPARE(s.Shown().size(), 3u);  // the picture has no more
        count->setValue(2);
        QCOMPARE(s.Shown().size(), 2u);  // two of the three merged
        // Merging keeps every pixel counted, so the two shares still add up to 1.
        QVERIFY(qFuzzyCompare(s.tool->Colors()[0].share + s.tool->Colors()[1].share, 1.0));
    }

    void clickedSwatchBecomesTheCurrentColour()
    {
        Session s;
        s.tool->ShowPicture(ThreeColours(), QString());
        s.ClickRow(2);
        QCOMPARE(s.host.current, kBlue);
        // A click counts as an ordinary colour change, so it also goes to the history.
        QCOMPARE(s.host.history.Buffer().front(), ColorItemText(kBlue));  // recorded as any change is
        s.ClickRow(0);
        QCOMPARE(s.host.current, kRed);
    }

    void storeAddsOneLabelledBlockInOrderOfShare_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("opened file") << "photo.png" << "圖片顏色分析 photo.png";
        QTest::newRow("pasted picture") << QString() << "圖片顏色分析";
        // The emoji cannot be written in code page 950, so the caption drops the file name, as it
        // does for a pasted picture.
        QTest::newRow("name without code page 950") << "🌈.png" << "圖片顏色分析";
    }

    void storeAddsOneLabelledBlockInOrderOfShare()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        Session s;
        s.host.openSet = {"0"};
        s.tool->ShowPicture(ThreeColours(), name);
        s.Find<QToolButton>("SpeedButton3")->click();
        // After the existing "0" come a separator, the caption as a text item in code page 950,
        // another separator, then the colours in order of share.
        const Items expected = {"0", "-", TextItemText(Utf8ToCp950(caption.toStdString()).bytes), "-",
                                ColorItemText(kRed), ColorItemText(kGreen), ColorItemText(kBlue)};
        QCOMPARE(s.host.openSet, expected);
        QCOMPARE(s.host.stores, 1);  // one write of the set
        // Every append is made while the set is held, and the hold is released at the end.
        QCOMPARE(s.host.unheldAppends, 0);
        QVERIFY(!s.host.held);
        QVERIFY(s.tool->isVisible());
    }

    void storeAsksForANewSetWhenNoneIsOpen()
    {
        Session s;
        s.host.setOpen = false;
        s.host.newSetAccepted = false;
        s.tool->ShowPicture(ThreeColours(), QString());
        s.Find<QToolButton>("SpeedButton3")->click();
        QCOMPARE(s.host.newSetDialogs, 1);
        QVERIFY(s.host.openSet.empty());
        QCOMPARE(s.host.stores, 0);
        s.host.newSetAccepted = true;
        // Once the new set is accepted, six items go in: two separators, the caption and the three
        // colours, with no earlier item.
        s.Find<QToolButton>("SpeedButton3")->click();
        QCOMPARE(s.host.newSetDialogs, 2);
        QCOMPARE(s.host.openSet.size(), 6u);
        QCOMPARE(s.host.stores, 1);
    }

    void droppedPictureFileIsAnalysed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("png") << "dropped.png" << true;
        QTest::newRow("bmp") << "dropped.bmp" << true;
        QTest::newRow("text file") << "dropped.txt" << false;
    }

    void droppedPictureFileIsAnalysed()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        Session s;
        const QString path = s.dir.filePath(name);
        // Every file holds PNG bytes whatever its extension, so whether a drag is taken depends on
        // the name alone.
        QVERIFY(ThreeColours().save(path, "PNG"));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.tool, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // The drop is sent even after a refused drag-enter, to show that it then analyses nothing.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.tool, &drop);
        QTRY_VERIFY(!s.tool->Reading());
        QCOMPARE(s.Shown().size(), taken ? 3u : 0u);
    }

    void unreadablePictureIsReportedAndKeepsTheOldOne()
    {
        Session s;
        s.tool->ShowPicture(ThreeColours(), QString());
        const QString path = s.dir.filePath(QStringLiteral("bad.png"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // The file holds text, so it cannot be read as a picture.
        s.tool->OpenPicture(path);
        QTRY_VERIFY(!s.tool->Reading());
        QCOMPARE(s.boxes.Shown().size(), 1);
        QVERIFY(s.boxes.Shown()[0].text.startsWith(QStringLiteral("無法開啟圖檔：")));
        // After the failed read, the earlier analysis stays on show.
        QCOMPARE(s.Shown().size(), 3u);
    }

    void pasteTakesOnlyPictures()
    {
        Session s;
        QApplication::clipboard()->setText(QStringLiteral("not a picture"));
        s.Find<QToolButton>("SpeedButton2")->click();
        // Text on the clipboard is ignored and no picture is set.
        QVERIFY(s.tool->Picture().isNull());
        QApplication::clipboard()->setImage(ThreeColours());
        s.Find<QToolButton>("SpeedButton2")->click();
        QCOMPARE(s.Shown(), (std::vector<ColorInt>{kRed, kGreen, kBlue}));
    }

    void menuCommandOpensTheToolBesideTheUsableMainWindow()
    {
        // The fixture builds the real main window, so the command is reached through its action
        // named N27.
        MainWindowFixture f;
        auto* command = f.Find<QAction>("N27");
        QVERIFY(command->isVisible());
        QVERIFY(command->isEnabled());
        QCOMPARE(command->text(), QStringLiteral("圖片顏色分析工具"));
        command->trigger();
        QVERIFY(PictureAnalysisForm != nullptr);
        QCOMPARE(PictureAnalysisForm->windowTitle(), QStringLiteral("圖片顏色分析工具"));
        // The tool is not modal: the main window stays enabled while it is open.
        QVERIFY(f.Window().isEnabled());
        PictureAnalysisForm->ShowPicture(ThreeColours(), QString());
        QTest::mouseClick(PictureAnalysisForm->Swatches(), Qt::LeftButton, {},
                          PictureAnalysisForm->Swatches()->RowRect(1).center());
        // A click on a swatch reaches the main window's own current colour.
        QCOMPARE(f.Window().MainColor.GetColor(), kGreen);
        PictureAnalysisTool* first = PictureAnalysisForm;
        command->trigger();  // the open one comes forward; no second window
        QCOMPARE(PictureAnalysisForm, first);
        int open = 0;
        // Only visible top-level tool windows are counted, so a hidden duplicate would also be
        // caught.
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<PictureAnalysisTool*>(window) && window->isVisible();
        QCOMPARE(open, 1);
        QVERIFY(PictureAnalysisForm->close());
        // The global may be cleared only once the close has been processed, so the check waits for
        // it.
        QTRY_VERIFY(PictureAnalysisForm == nullptr);
    }
};

QTEST_MAIN(PictureAnalysisToolTest)
#include "PictureAnalysisToolTest.moc"
