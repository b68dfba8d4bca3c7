// The page layout window driven as a user would: the automatic scheme switched on
// and its lists changed, panel colours dropped on the preview, the colours stored.
// A fake host stands in for the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include "app/tools/PageLayoutTool.h"
#include "app/widgets/ColorPanel.h"
#include "core/swatch/SwatchItem.h"
#include "support/FakeToolHost.h"
#include "support/ToolWindowDriver.h"

using namespace pigmora;
using pigmora::testing::FakeToolHost;

namespace {

constexpr ColorInt kBlack = 0;
constexpr ColorInt kWhite = 0xFFFFFF;
constexpr ColorInt kBlue = 0xFF0000;
constexpr ColorInt kRed = 0x0000FF;

ColorInt FromHsb(int h, int s, int b)
{
    const Rgb rgb = HSBToRGB(h, s, b);
    return MakeColor(rgb.red, rgb.green, rgb.blue);
}

// Each test builds one of these: it owns a fake host and a guarded pointer to the window, which
// becomes null once the window is deleted.
struct Session {
    FakeToolHost host;
    QPointer<PageLayoutTool> window;

    explicit Session(ColorInt current = kRed)
    {
        // The host's current colour is set before the window opens, so the tool reads that colour
        // when the automatic scheme is switched on.
        host.current = current;
        OpenPageLayoutTool(host);
        // OpenPageLayoutTool publishes the window only through the PageMatchForm global, so the
        // pointer is taken from there.
        window = PageMatchForm;
    }
    ~Session()
    {
        // The destructor body runs before the members are destroyed, so the window is closed while
        // the fake host still exists.
        if (window) window->close();
        // Flushing deferred deletes removes the closed window now, so the next test starts without
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T>
    T* Find(const QString& name)
    {
        return pigmora::testing::FindIn<T>(*window, name);
    }
    QLabel* Label(int n) { return Find<QLabel>(QStringLiteral("Label%1").arg(n)); }
    ColorPanel* Shape(int n) { return Find<ColorPanel>(QStringLiteral("Shape%1").arg(n)); }
    // Each call is a real click, so a second call unchecks the box again.
    void Automatic() { QTest::mouseClick(Find<QCheckBox>(QStringLiteral("CheckBox1")), Qt::LeftButton); }

    // What the user gets on letting go of a panel's colour over the widget.
    bool Drop(QWidget* target, ColorInt color)
    {
        // The payload is the colour as decimal text under the panel-colour MIME type, as a drag
        // from the colour panel carries it.
        QMimeData mime;
        mime.setData(QLatin1String(kPanelColorMimeType), QByteArray::number(color));
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A widget that refuses the drag-enter never gets the drop, so the drop event is not sent
        // and false is returned.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
};

}  // namespace

class PageLayoutToolTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheInitialPreviewAndADraggablePanel()
    {
        Session s;
        QCOMPARE(s.window->windowTitle(), QStringLiteral("  版面配色工具"));
        const ColorInt fills[] = {13882323, 9272158, 9272158, 8355711, kWhite};
        // Shape n is checked against fills[n - 1].
        for (int shape = 1; shape <= 5; ++shape) QCOMPARE(s.window->FillOf(shape), fills[shape - 1]);
        // Label 6 starts blue and every other label starts black.
        for (int label = 1; label <= 7; ++label) QCOMPARE(s.window->TextOf(label), label == 6 ? kBlue : kBlack);
        QVERIFY(s.host.draggable);
        // The scheme list stays disabled until the automatic scheme is switched on.
        QVERIFY(!s.Find<QComboBox>(QStringLiteral("ComboBox1"))->isEnabled());
        QCOMPARE(s.Find<QLabel>(QStringLiteral("LabPrompt"))->text(), QStringLiteral("拖曳目前顏色到預覽版面上可更換顏色"));
    }

    void pureRedComplementaryBasic()
    {
        Session s(kRed);
        // Switching on the automatic scheme stops the panel being draggable, since dropped colours
        // would fight the computed scheme.
        s.Automatic();
        QVERIFY(!s.host.draggable);
        QVERIFY(s.Find<QComboBox>(QStringLiteral("ComboBox2"))->isEnabled());
        QCOMPARE(s.Find<QLabel>(QStringLiteral("LabPrompt"))->text(), QStringLiteral("更換目前顏色可自動建議配色"));
        QCOMPARE(s.window->FillOf(2), kRed);  // header
        QCOMPARE(s.window->FillOf(3), kRed);  // footer
        // The accent shape takes the complement: hue 0 turned by 180 degrees gives cyan.
        QCOMPARE(s.window->FillOf(4), MakeColor(0, 255, 255));
        // The background is the current hue at saturation 10 and brightness 100; shape 5 is the
        // complementary hue at saturation 5.
        QCOMPARE(s.window->FillOf(1), FromHsb(0, 10, 100));
        QCOMPARE(s.window->FillOf(5), FromHsb(180, 5, 100));
        QCOMPARE(s.window->TextOf(1), kWhite);
        QCOMPARE(s.window->TextOf(7), kWhite);
        for (int option = 2; option <= 4; ++option) QCOMPARE(s.window->TextOf(option), kBlack);
        QCOMPARE(s.window->TextOf(5), kBlack);
        QCOMPARE(s.window->TextOf(6), kBlue);

        // Unchecking keeps the colours and lets the panel be dragged again.
        s.Automatic();
        QVERIFY(s.host.draggable);
        QCOMPARE(s.window->FillOf(4), MakeColor(0, 255, 255));
        QCOMPARE(s.Find<QLabel>(QStringLiteral("LabPrompt"))->text(), QStringLiteral("拖曳目前顏色到預覽版面上可更換顏色"));
    }

    void followsTheCurrentColorWhileAutomatic()
    {
        Session s(kRed);
        // The host's current colour changes while the automatic scheme is off, so the header keeps
        // its initial fill.
        s.host.SetCurrentColor(MakeColor(0, 0, 255), true);  // before: nothing changes
        QCOMPARE(s.window->FillOf(2), 9272158);
        s.Automatic();
        // Switching on the scheme picks up the colour the host holds now, not the one it was
        // opened with.
        QCOMPARE(s.window->FillOf(2), MakeColor(0, 0, 255));
        s.host.SetCurrentColor(MakeColor(0, 255, 0), true);
        QCOMPARE(s.window->FillOf(2), MakeColor(0, 255, 0));
        // A different scheme from the first list recolours the footer at once, with no new current
        // colour.
        s.Find<QComboBox>(QStringLiteral("ComboBox1"))->setCurrentIndex(3);  // "對比色": footer its own hue
        QCOMPARE(s.window->FillOf(3), MakeColor(255, 0, 0));
    }

    // A grey has no hue to shift, so every tone from index 1 to the last must leave all five fills
    // as they were at index 0.
    void aGreyIgnoresTheTone()
    {
        Session s(MakeColor(128, 128, 128));
        s.Automatic();
        std::vector<ColorInt> before;
        for (int shape = 1; shape <= 5; ++shape) before.push_back(s.window->FillOf(shape));
        auto* tones = s.Find<QComboBox>(QStringLiteral("ComboBox2"));
        for (int tone = 1; tone < tones->count(); ++tone) {
            tones->setCurrentIndex(tone);
            for (int shape = 1; shape <= 5; ++shape) QCOMPARE(s.window->FillOf(shape), before[shape - 1]);
        }
        // A colour does follow the tone.
        s.host.SetCurrentColor(kRed, true);
        // The header is taken while the last tone is still selected, so that going back to index 0
        // has to change it.
        const ColorInt pastelHeader = s.window->FillOf(2);
        tones->setCurrentIndex(0);
        QVERIFY(s.window->FillOf(2) != pastelHeader);
    }

    void droppingOnAnOptionRecolorsAllThree()
    {
        Session s;
        const ColorInt green = MakeColor(0, 128, 0);
        // Label 3 is one of the three option labels 2 to 4, and a drop on any one of them
        // recolours the whole group.
        QVERIFY(s.Drop(s.Label(3), green));  // "選項 2"
        for (int option = 2; option <= 4; ++option) QCOMPARE(s.window->TextOf(option), green);
        // Label 1 is outside the group and keeps black.
        QCOMPARE(s.window->TextOf(1), kBlack);

        const ColorInt orange = MakeColor(255, 128, 0);
        QVERIFY(s.Drop(s.Label(6), orange));  // "強調文字": only itself
        QCOMPARE(s.window->TextOf(6), orange);
        QCOMPARE(s.window->TextOf(5), kBlack);
        QCOMPARE(s.window->TextOf(3), green);

        // On a shape the dropped colour becomes the fill; the other shapes keep theirs.
        QVERIFY(s.Drop(s.Shape(5), orange));  // a shape takes it as fill
        QCOMPARE(s.window->FillOf(5), orange);
        QCOMPARE(s.window->FillOf(1), 13882323);
    }

    void otherDragsAreRefused()
    {
        Session s;
        QMimeData text;
        text.setText(QStringLiteral("255"));
        // Plain text is not the panel-colour type, so the drag is refused at enter and the label's
        // colour cannot change.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.Label(1), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(s.window->TextOf(1), kBlack);
    }

    void savingTheInitialColorsAddsSixInOrder()
    {
        Session s;
        // A set that already holds one item shows that the saved colours are appended after it and
        // replace nothing.
        s.host.openSet = {"1"};
        QTest::mouseClick(s.Find<QToolButton>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
        const std::vector<std::string> expected = {"1",
                                                   ColorItemText(kBlack),
                                                   ColorItemText(kBlue),
                                                   ColorItemText(MakeColor(211, 211, 211)),
                                                   ColorItemText(MakeColor(94, 123, 141)),
                                                   ColorItemText(MakeColor(127, 127, 127)),
                                                   ColorItemText(kWhite)};
        QCOMPARE(s.host.openSet, expected);
        // The six additions end in a single write of the set.
        QCOMPARE(s.host.stores, 1);
        QVERIFY(s.window->isVisible());  // the window stays open
    }

    void savingWithNoSetAndTheNewSetCancelledAddsNothing()
    {
        Session s;
        // With no set open, saving first offers a new set; here that dialog is declined.
        s.host.setOpen = false;
        s.host.newSetAccepted = false;
        QTest::mouseClick(s.Find<QToolButton>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
        QCOMPARE(s.host.newSetDialogs, 1);
        // Once the dialog is declined, nothing is appended.
        QVERIFY(s.host.openSet.empty());
    }

    void closingRemembersThePlaceAndStopsTheDragging()
    {
        // This test manages the window itself, because it checks the global and the deferred
        // deletion that Session's destructor would hide.
        FakeToolHost host;
        OpenPageLayoutTool(host);
        QPointer<PageLayoutTool> window = PageMatchForm;
        window->move(60, 70);
        // SpeedButton1 closes the window.
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
        // The global is cleared as soon as the window closes, while the object lives on until
        // deferred deletion.
        QCOMPARE(PageMatchForm, nullptr);
        QVERIFY(!host.draggable);
        // The stored place comes back from the keys the tool wrote; the size given is only what
        // LoadWindowPosition falls back on.
        QCOMPARE(host.LoadWindowPosition("PageMatchFormX", "PageMatchFormY", QSize(320, 276)), QPoint(60, 70));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // After closing, a change of colour must not reach the deleted window.
        host.SetCurrentColor(kRed, true);  // no longer followed: nothing to call
    }
};

QTEST_MAIN(PageLayoutToolTest)
#include "PageLayoutToolTest.moc"
