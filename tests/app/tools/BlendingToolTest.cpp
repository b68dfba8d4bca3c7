// The blending tool driven against a stand-in for the main window: its colours, the
// step count, the two lists, the result menu, the selection mode and saving.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "app/tools/BlendingTool.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/Blending.h"
#include "support/FakeToolHost.h"
#include "support/ToolWindowDriver.h"

using namespace pigmora;
using namespace pigmora::testing;

namespace {

using Items = std::vector<std::string>;

// Drives BlendingTool against FakeToolHost, which supplies the base colour and two blend colours
// and records select-mode requests, stored sets, new-set dialogs and closings. Session builds a
// shown tool with base black and blend colours red and blue; the tool fills its two result lists
// when it is first shown. GraduallyForm points at the live tool: the constructor sets it, and it
// becomes null once a closed tool has been deleted. That is why Session deletes through it and the
// close tests wait with QTRY_VERIFY. Step counts are edited through ComboBox1's line edit, and
// lists are compared as item texts built with ColorItemText.
const ColorInt kRed = MakeColor(255, 0, 0);
const ColorInt kBlue = MakeColor(0, 0, 255);

struct Session {
    FakeToolHost host;
    BlendingTool* tool;

    // Base black, blend colours red and blue, shown.
    Session()
    {
        host.current = 0;
        host.temporary1 = kRed;
        host.temporary2 = kBlue;
        tool = new BlendingTool(host);
        tool->show();
    }
    // If the tool has already closed and been deleted, GraduallyForm is null and the delete does
    // nothing.
    ~Session() { delete GraduallyForm; }

    template <typename T>
    T* Find(const QString& name) { return FindIn<T>(*tool, name); }
    ColorInt Panel(const QString& name) { return PanelColor(*tool, name); }
    Items List1() { return tool->ColorList1()->Items().Items(); }
    Items List2() { return tool->ColorList2()->Items().Items(); }
    // Types the text key by key over the box's text; every change is normalised.
    void TypeSteps(const QString& text)
    {
        QLineEdit* edit = Find<QComboBox>("ComboBox1")->lineEdit();
        // Selecting everything first makes the typed text replace the current count instead of
        // adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Puts the text in with one change, as pasting does.
    void PasteSteps(const QString& text)
    {
        QLineEdit* edit = Find<QComboBox>("ComboBox1")->lineEdit();
        edit->selectAll();
        // insert changes the text once, whereas keyClicks in TypeSteps changes it after each key.
        edit->insert(text);
    }
    void Click(const QString& button) { QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton); }
};

// Turns colours into the item texts the lists hold, in order, for direct comparison.
Items ItemsOf(std::initializer_list<ColorInt> colors)
{
    Items items;
    for (ColorInt color : colors)
        items.push_back(ColorItemText(color));
    return items;
}

}  // namespace

class BlendingToolTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromTheHostsColorsAndBuildsOnShow()
    {
        // Uses its own host with three distinct colours so each panel can be matched to its
        // source.
        FakeToolHost host;
        host.current = MakeColor(1, 2, 3);
        host.temporary1 = MakeColor(4, 5, 6);
        host.temporary2 = MakeColor(7, 8, 9);
        auto* tool = new BlendingTool(host);
        // Construction alone sets GraduallyForm, before the tool is shown.
        QCOMPARE(GraduallyForm, tool);
        QCOMPARE(tool->windowTitle(), QString("混色工具"));
        QCOMPARE(PanelColor(*tool, "Panel1"), MakeColor(1, 2, 3));
        QCOMPARE(PanelColor(*tool, "Panel2"), MakeColor(4, 5, 6));
        QCOMPARE(PanelColor(*tool, "Panel3"), MakeColor(7, 8, 9));
        QCOMPARE(FindIn<QComboBox>(*tool, "ComboBox1")->currentText(), QString("10"));
        QCOMPARE(tool->ColorList1()->ListBox()->toolTip(), QString("混色結果一"));
        QCOMPARE(tool->ColorList2()->ListBox()->toolTip(), QString("混色結果二"));
        QVERIFY(FindIn<QCheckBox>(*tool, "CheckBox1")->isChecked());
        QVERIFY(FindIn<QCheckBox>(*tool, "CheckBox2")->isChecked());
        for (const char* panel : {"Panel1", "Panel2", "Panel3"}) {
            QCOMPARE(FindIn<ColorPanel>(*tool, panel)->toolTip(), QString("按一下更換顏色"));
            QCOMPARE(FindIn<ColorPanel>(*tool, panel)->cursor().shape(), Qt::PointingHandCursor);
        }
        // The lists stay empty until show; then the default count of 10 gives 10 steps plus both
        // ends, 12 items.
        QVERIFY(tool->ColorList1()->Items().Items().empty());
        tool->show();
        QCOMPARE(tool->ColorList1()->Items().Count(), 12);
        QCOMPARE(tool->ColorList2()->Items().Count(), 12);
        QCOMPARE(tool->ColorList1()->GetStyle(), 0);
        QVERIFY(!tool->ColorList1()->Items().AutoSave);
        QVERIFY(!FindIn<QToolButton>(*tool, "SpeedButton2")->icon().isNull());
        QVERIFY(!FindIn<QToolButton>(*tool, "SpeedButton1")->icon().isNull());
        // Closing tells the host once and deletes the tool later, so the global is polled until it
        // clears.
        QVERIFY(tool->close());
        QCOMPARE(host.toolsClosed, 1);
        QTRY_VERIFY(!GraduallyForm);
    }

    void oneStepWithAndWithoutTheEnds()
    {
        Session s;
        // One step between 0 and 255 gives 255 / 3 = 85 for the middle colour, with both ends
        // included.
        s.PasteSteps("1");
        QCOMPARE(s.List1(), ItemsOf({0, MakeColor(85, 0, 0), kRed}));
        QCOMPARE(s.List2(), ItemsOf({0, MakeColor(0, 0, 85), kBlue}));
        // Unchecking CheckBox2 drops the two end colours, leaving only the middle one.
        s.Find<QCheckBox>("CheckBox2")->click();
        QCOMPARE(s.List1(), ItemsOf({MakeColor(85, 0, 0)}));
        s.Find<QCheckBox>("CheckBox1")->click();  // no double blend: the second list empties
        QVERIFY(s.List2().empty());
    }

    // RGB unless asked; the OKLab option rebuilds both lists with OKLab steps and
    // unchecking it brings the RGB steps back.
    void okLabMixingIsAnOption()
    {
        Session s;
        // Three steps, checked against BlendColors called with the same arguments, which mixes in
        // RGB by default.
        s.PasteSteps("3");
        QCheckBox* okLab = s.Find<QCheckBox>("CheckBoxOkLab");
        QVERIFY(!okLab->isChecked());
        const Items rgb1 = s.List1();
        QCOMPARE(rgb1, ColorItems(BlendColors(0, kRed, 3, true)));
        okLab->click();
        QCOMPARE(s.List1(), ColorItems(BlendColors(0, kRed, 3, true, BlendSpace::OkLab)));
        QCOMPARE(s.List2(), ColorItems(BlendColors(0, kBlue, 3, true, BlendSpace::OkLab)));
        QVERIFY(s.List1() != rgb1);
        // Unchecking brings back exactly the earlier RGB list.
        okLab->click();
        QCOMPARE(s.List1(), rgb1);
    }

    // The lists follow a number while it is typed; the box shows the normal count
    // once it is left.
    void stepCountIsNormalisedWhenLeft_data()
    {
        // Each row gives the text entered, whether it was pasted, the list size right after entry,
        // the text shown after Return and the final size. Sizes are the step count plus 2: 300 is
        // clamped to 255 (257 items) and 007 reads as 7 (9 items). Text that is not a number, and
        // negative or empty text, keep the previous 10 steps (12 items) while typing. All of
        // these, and 0 or overlong text, end as 1 (3 items).
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<int>("countWhileTyping");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("count");
        QTest::newRow("300 typed") << "300" << false << 257 << "255" << 257;
        QTest::newRow("abc typed") << "abc" << false << 12 << "1" << 3;
        QTest::newRow("25 typed") << "25" << false << 27 << "25" << 27;
        QTest::newRow("007 typed") << "007" << false << 9 << "7" << 9;
        QTest::newRow("007 pasted") << "007" << true << 9 << "7" << 9;
        QTest::newRow("0 pasted") << "0" << true << 3 << "1" << 3;
        QTest::newRow("-5 pasted") << "-5" << true << 12 << "1" << 3;
        QTest::newRow("spaces around pasted") << " 12 " << true << 14 << "12" << 14;
        QTest::newRow("too long pasted") << "99999999999999" << true << 3 << "1" << 3;
        QTest::newRow("empty") << "" << true << 12 << "1" << 3;
    }
    void stepCountIsNormalisedWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(int, countWhileTyping);
        QFETCH(QString, shown);
        QFETCH(int, count);
        Session s;
        pasted ? s.PasteSteps(typed) : s.TypeSteps(typed);
        QCOMPARE(s.tool->ColorList1()->Items().Count(), countWhileTyping);
        // The box keeps the raw text until Return; only then is it replaced by the normalised
        // count.
        QCOMPARE(s.Find<QComboBox>("ComboBox1")->currentText(), typed);
        QTest::keyClick(s.Find<QComboBox>("ComboBox1")->lineEdit(), Qt::Key_Return);
        QCOMPARE(s.Find<QComboBox>("ComboBox1")->currentText(), shown);
        QCOMPARE(s.tool->ColorList1()->Items().Count(), count);
        QCOMPARE(s.tool->ColorList2()->Items().Count(), count);
    }

    void stepCountCanBeEmptiedWhileTyping()
    {
        Session s;
        QLineEdit* edit = s.Find<QComboBox>("ComboBox1")->lineEdit();
        edit->setFocus();
        // With the cursor at the end, two backspaces clear "10" entirely; the empty box must still
        // accept 5, which gives 5 + 2 = 7 items.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(s.Find<QComboBox>("ComboBox1")->currentText(), QString("5"));
        QCOMPARE(s.tool->ColorList1()->Items().Count(), 7);
    }

    void chosenFromTheDropDown()
    {
        Session s;
        auto* box = s.Find<QComboBox>("ComboBox1");
        // The drop-down has 13 entries; picking 3 gives 3 + 2 = 5 items.
        QCOMPARE(box->count(), 13);
        box->setCurrentIndex(box->findText("3"));
        QCOMPARE(s.tool->ColorList1()->Items().Count(), 5);
    }

    void swapButtonsExchangeTheBase()
    {
        Session s;
        // SpeedButton1 exchanges the base with the first blend colour, so list 1 starts from red;
        // SpeedButton3 then exchanges the base, now red, with the second blend colour, so list 2
        // ends in red.
        s.Click("SpeedButton1");
        QCOMPARE(s.Panel("Panel1"), kRed);
        QCOMPARE(s.Panel("Panel2"), 0);
        QCOMPARE(s.List1().front(), ColorItemText(kRed));
        s.Click("SpeedButton3");
        QCOMPARE(s.Panel("Panel1"), kBlue);
        QCOMPARE(s.Panel("Panel3"), kRed);
        QCOMPARE(s.List2().back(), ColorItemText(kRed));
    }

    void panelClickBorrowsTheHost()
    {
        Session s;
        // Clicking a panel hands the tool and that panel to the host's select mode and hides the
        // tool until the host confirms or cancels.
        QTest::mouseClick(s.Find<ColorPanel>("Panel3"), Qt::LeftButton);
        QCOMPARE(s.host.selectTool.data(), static_cast<QWidget*>(s.tool));
        QCOMPARE(s.host.selectTarget.data(), s.Find<ColorPanel>("Panel3"));
        QVERIFY(!s.tool->isVisible());
        s.host.Confirm(MakeColor(0, 240, 0));
        QVERIFY(s.tool->isVisible());
        QCOMPARE(s.Panel("Panel3"), MakeColor(0, 240, 0));
        QCOMPARE(s.List2()[1], ColorItemText(MakeColor(0, 20, 0)));  // rebuilt: 240 / 12
        QTest::mouseClick(s.Find<ColorPanel>("Panel1"), Qt::LeftButton);
        // Cancelling keeps Panel1 black and shows the tool again.
        s.host.Cancel();
        QCOMPARE(s.Panel("Panel1"), 0);
        QVERIFY(s.tool->isVisible());
    }

    void colourDroppedOnAPanelIsTakenAndRebuilds()
    {
        Session s;
        QMimeData mime;
        mime.setText(QStringLiteral("#00F000"));  // a code dragged from a text editor
        ColorPanel* panel = s.Find<ColorPanel>("Panel3");
        // Enter and drop go straight to the panel; the dropped text parses as (0, 240, 0), and
        // list 2 is rebuilt at once.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);
        QCOMPARE(s.Panel("Panel3"), MakeColor(0, 240, 0));
        QCOMPARE(s.List2()[1], ColorItemText(MakeColor(0, 20, 0)));  // rebuilt: 240 / 12
        QVERIFY(!s.host.InSelectMode());  // no detour through the main window
        QVERIFY(s.tool->isVisible());
    }

    void resultMenuGivesTheSelectedColorToAPanel_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("panel");
        // Each row pairs a menu action name with the panel that is expected to receive the
        // selected colour.
        QTest::newRow("N6 基準色") << "N6" << "Panel1";
        QTest::newRow("N7 混色一") << "N7" << "Panel2";
        QTest::newRow("N8 混色二") << "N8" << "Panel3";
    }
    void resultMenuGivesTheSelectedColorToAPanel()
    {
        QFETCH(QString, item);
        QFETCH(QString, panel);
        Session s;
        SwatchListWidget* list = s.tool->ColorList2();
        // Selects row 3 of list 2 and reads its colour back from the item text for comparison with
        // the panel.
        ClickItem(list, 3);
        const ColorInt chosen = ColorOfItem(list->Items().Item(3)).value();
        QAction* action = ResultMenuItem(*s.tool, list, item);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(s.Panel(panel), chosen);
        // The tool records list 2 as the list the menu was opened for.
        QCOMPARE(s.tool->PopupList(), list);
    }

    void resultMenuWithoutSelection()
    {
        Session s;
        SwatchListWidget* list = s.tool->ColorList1();
        // With no row selected, all of these actions are disabled while N2 stays enabled.
        for (const char* name : {"N6", "N7", "N8", "N1", "N3"})
            QVERIFY2(!ResultMenuItem(*s.tool, list, name)->isEnabled(), name);
        QAction* storeList = ResultMenuItem(*s.tool, list, "N2");
        QVERIFY(storeList->isEnabled());
        QCOMPARE(ResultMenuItem(*s.tool, list, "N1")->text(), QString("選取項目存入色票"));
        QCOMPARE(storeList->text(), QString("存入此清單到色票"));
        QCOMPARE(ResultMenuItem(*s.tool, list, "N3")->text(), QString("取消選取"));
    }

    void resultMenuStoresInTheOpenSet()
    {
        Session s;
        // The open set starts with one "-" entry so that appended items can be told apart.
        s.host.openSet = {"-"};
        SwatchListWidget* list = s.tool->ColorList2();
        ClickItem(list, 1);
        ResultMenuItem(*s.tool, list, "N1")->trigger();
        // After N1 the set is the "-" plus the selected item; after N2 it has grown by the list's
        // 12 items to 14, with one store recorded.
        QCOMPARE(s.host.openSet, (Items{"-", list->Items().Item(1)}));
        ResultMenuItem(*s.tool, list, "N2")->trigger();
        QCOMPARE(s.host.openSet.size(), 2u + 12);
        QCOMPARE(s.host.stores, 1);
        QVERIFY(s.tool->isVisible());  // stays open
        ResultMenuItem(*s.tool, list, "N3")->trigger();
        QCOMPARE(list->Items().Selected(), -1);
    }

    void resultMenuWithNoSetAndTheNewSetCancelled()
    {
        Session s;
        // With no set open and the new-set dialog declined, N1 and N2 each end at that dialog and
        // nothing is stored.
        s.host.setOpen = false;
        s.host.newSetAccepted = false;
        ClickItem(s.tool->ColorList1(), 0);
        ResultMenuItem(*s.tool, s.tool->ColorList1(), "N1")->trigger();
        ResultMenuItem(*s.tool, s.tool->ColorList1(), "N2")->trigger();
        QCOMPARE(s.host.newSetDialogs, 2);
        QVERIFY(s.host.openSet.empty());
    }

    void saveStoresBothListsOrOnlyTheFirst_data()
    {
        // True keeps CheckBox1 checked so both lists are saved; false unchecks it so only list 1
        // is saved.
        QTest::addColumn<bool>("doubleBlend");
        QTest::newRow("雙混色") << true;
        QTest::newRow("single") << false;
    }
    void saveStoresBothListsOrOnlyTheFirst()
    {
        QFETCH(bool, doubleBlend);
        Session s;
        s.PasteSteps("1");
        if (!doubleBlend)
            s.Find<QCheckBox>("CheckBox1")->click();
        // The QPointer becomes null once the tool is deleted after closing.
        QPointer<QWidget> tool(s.tool);
        s.Click("SpeedButton2");
        // One step with both ends, as in oneStepWithAndWithoutTheEnds: black, (85, 0, 0), red,
        // then black, (0, 0, 85), blue when the second list is kept.
        Items expected = ItemsOf({0, MakeColor(85, 0, 0), kRed});
        if (doubleBlend) {
            const Items second = ItemsOf({0, MakeColor(0, 0, 85), kBlue});
            expected.insert(expected.end(), second.begin(), second.end());
        }
        QCOMPARE(s.host.openSet, expected);
        QCOMPARE(s.host.stores, 1);
        QCOMPARE(s.host.toolsClosed, 1);
        QTRY_VERIFY(!tool);
    }
};

QTEST_MAIN(BlendingToolTest)
#include "BlendingToolTest.moc"
