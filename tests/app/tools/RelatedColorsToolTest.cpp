// The related-colours tool driven against a stand-in for the main window: the three
// families, density and deviation, the result menu, the selection mode and saving.
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "app/tools/RelatedColorsTool.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/Blending.h"
#include "core/tools/RelatedColors.h"
#include "support/FakeToolHost.h"
#include "support/ToolWindowDriver.h"

using namespace pigmora;
using namespace pigmora::testing;

namespace {

using Items = std::vector<std::string>;

const ColorInt kRed = MakeColor(255, 0, 0);

struct Session {
    FakeToolHost host;
    RelatedColorsTool* tool;

    explicit Session(ColorInt base = kRed)
    {
        host.current = base;
        tool = new RelatedColorsTool(host);
        tool->show();
    }
    // Deletes through the global window pointer, which pureRedCoarseFillsTheThreeLists shows
    // points at this session's tool while it is open.
    ~Session() { delete RelatedForm; }

    template <typename T>
    T* Find(const QString& name) { return FindIn<T>(*tool, name); }
    // Counts the entries in a result list. Captions and separators count too, since the raw item
    // strings are counted.
    std::size_t Count(SwatchListWidget* list) { return list->Items().Items().size(); }
};

}  // namespace

class RelatedColorsToolTest : public QObject {
    Q_OBJECT

private slots:
    void pureRedCoarseFillsTheThreeLists()
    {
        Session s;
        QCOMPARE(RelatedForm, s.tool);
        QCOMPARE(s.tool->windowTitle(), QString("相關色工具"));
        QCOMPARE(PanelColor(*s.tool, "Panel1"), kRed);
        QVERIFY(s.Find<QRadioButton>("RadioButton1")->isChecked());
        QCOMPARE(s.Find<QComboBox>("ComboBox1")->currentText(), QString("0"));
        // The expected lists come from the core builder at coarse density with deviation 0, so the
        // window must match core entry for entry.
        const RelatedFamilies expected = BuildRelatedColors(kRed, kCoarseDensity, 0);
        QCOMPARE(s.tool->ColorList1()->Items().Items(), ColorItems(expected.similar));
        QCOMPARE(s.tool->ColorList2()->Items().Items(), ColorItems(expected.contrasting));
        // For red, the same-hue list holds three plain entries and then three tints, each 51
        // higher on green and blue: (255,51,51), (255,102,102), (255,153,153).
        QCOMPARE(s.tool->ColorList3()->Items().Items(),
                 (Items{"204", "153", "102", ColorItemText(MakeColor(255, 51, 51)),
                        ColorItemText(MakeColor(255, 102, 102)), ColorItemText(MakeColor(255, 153, 153))}));
        QCOMPARE(s.tool->ColorList1()->GetStyle(), 0);
        // Result lists are scratch lists, so they must not write themselves back to a set file.
        QVERIFY(!s.tool->ColorList3()->Items().AutoSave);
        QCOMPARE(s.tool->ColorList1()->ListBox()->toolTip(), QString("類似色相"));
        QCOMPARE(s.tool->ColorList3()->ListBox()->toolTip(), QString("相同色相"));
    }

    void densityButtonsSetTheSizes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("similar");
        QTest::addColumn<int>("contrasting");
        QTest::addColumn<int>("sameHue");
        // A coarser step gives fewer entries in every family. Step 30 gives 8, 10 and 6 entries;
        // step 10 gives 32, 44 and 18.
        QTest::newRow("粗糙") << "RadioButton1" << 30 << 8 << 10 << 6;
        QTest::newRow("普通") << "RadioButton2" << 15 << 18 << 24 << 12;
        QTest::newRow("細緻") << "RadioButton3" << 10 << 32 << 44 << 18;
    }
    void densityButtonsSetTheSizes()
    {
        QFETCH(QString, button);
        QFETCH(int, step);
        QFETCH(int, similar);
        QFETCH(int, contrasting);
        QFETCH(int, sameHue);
        // This base is neither grey nor black, so all three families are filled and every count
        // can be checked.
        Session s(MakeColor(60, 120, 200));
        QTest::mouseClick(s.Find<QRadioButton>(button), Qt::LeftButton);
        QCOMPARE(s.tool->DensityStep(), step);
        QCOMPARE(s.Count(s.tool->ColorList1()), std::size_t(similar));
        QCOMPARE(s.Count(s.tool->ColorList2()), std::size_t(contrasting));
        QCOMPARE(s.Count(s.tool->ColorList3()), std::size_t(sameHue));
    }

    void deviationMovesTheHues()
    {
        Session s;
        // The combo index becomes the deviation passed to the builder, here 3, as the next line's
        // expected value shows.
        s.Find<QComboBox>("ComboBox1")->setCurrentIndex(3);
        QCOMPARE(s.tool->ColorList1()->Items().Items(), ColorItems(BuildRelatedColors(kRed, 30, 3).similar));
        QCOMPARE(s.tool->ColorList1()->Items().Item(0), ColorItemText(MakeColor(255, 255, 0)));  // hue 60
    }

    void blackOnlyHasTheSameHue()
    {
        // On black the similar and contrasting families stay empty. The same-hue family is three
        // "0" entries followed by greys in steps of 51.
        Session s(0);
        QVERIFY(s.tool->ColorList1()->Items().Items().empty());
        QVERIFY(s.tool->ColorList2()->Items().Items().empty());
        QCOMPARE(s.tool->ColorList3()->Items().Items(),
                 (Items{"0", "0", "0", ColorItemText(MakeColor(51, 51, 51)), ColorItemText(MakeColor(102, 102, 102)),
                        ColorItemText(MakeColor(153, 153, 153))}));
    }

    void panelClickChoosesANewBase()
    {
        Session s;
        // Clicking the panel hands it to the host as the pick target and hides the tool until the
        // host confirms a colour.
        QTest::mouseClick(s.Find<ColorPanel>("Panel1"), Qt::LeftButton);
        QCOMPARE(s.host.selectTarget.data(), s.Find<ColorPanel>("Panel1"));
        QVERIFY(!s.tool->isVisible());
        // Confirming black shows the tool again and rebuilds every list from the new base.
        s.host.Confirm(0);
        QVERIFY(s.tool->isVisible());
        QVERIFY(s.tool->ColorList1()->Items().Items().empty());  // rebuilt for black
    }

    void resultMenuOfAnyList()
    {
        Session s;
        SwatchListWidget* list = s.tool->ColorList2();
        // "Use as base" stays disabled until an item in that list is selected.
        QVERIFY(!ResultMenuItem(*s.tool, list, "N6")->isEnabled());
        QVERIFY(!s.tool->ResultMenu()->findChild<QAction*>("N7"));  // only the base here
        ClickItem(list, 2);
        const ColorInt chosen = ColorOfItem(list->Items().Item(2)).value();
        // N1 sends only the selected item to the open set.
        ResultMenuItem(*s.tool, list, "N1")->trigger();
        QCOMPARE(s.host.openSet, Items{ColorItemText(chosen)});
        ResultMenuItem(*s.tool, s.tool->ColorList3(), "N2")->trigger();  // the list alone, no heading
        // One earlier entry plus the six same-hue entries. "204" sits at index 1 because no
        // heading comes before the list.
        QCOMPARE(s.host.openSet.size(), 1u + 6);
        QCOMPARE(s.host.openSet[1], std::string("204"));
        ClickItem(list, 2);
        QAction* asBase = ResultMenuItem(*s.tool, list, "N6");
        QCOMPARE(asBase->text(), QString("選取項目做為基準色"));
        // The chosen colour becomes the new base, and the lists are rebuilt at step 30 with no
        // deviation.
        asBase->trigger();
        QCOMPARE(PanelColor(*s.tool, "Panel1"), chosen);
        QCOMPARE(s.tool->ColorList3()->Items().Items(), ColorItems(BuildRelatedColors(chosen, 30, 0).sameHue));
    }

    void saveWritesTheLabelledBlockAndCloses()
    {
        Session s(0);
        // The guarded pointer turns null once the window deletes itself after saving.
        QPointer<QWidget> tool(s.tool);
        QTest::mouseClick(s.Find<QToolButton>("SpeedButton2"), Qt::LeftButton);
        // Black: the base block and the same-hue block; captions in code page 950
        // ("基準色", "相同色相"), bare: adding them to the set gives them their space.
        QCOMPARE(s.host.openSet, (Items{"-", "\xB0\xF2\xB7\xC7\xA6\xE2", "-", "0", "-",
                                        "\xAC\xDB\xA6\x50\xA6\xE2\xAC\xDB", "-", "0", "0", "0", "3355443",
                                        "6710886", "10066329"}));
        // One store, one closed-tool notice, and then the deferred delete, which QTRY_VERIFY waits
        // for.
        QCOMPARE(s.host.stores, 1);
        QCOMPARE(s.host.toolsClosed, 1);
        QTRY_VERIFY(!tool);
    }
};

QTEST_MAIN(RelatedColorsToolTest)
#include "RelatedColorsToolTest.moc"
