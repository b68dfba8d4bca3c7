// Each colour tool saving into the real main window's open set: appended at the end,
// after the main list's selected item, and into a new set when none is open (the
// new-set dialog answered and cancelled).
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/tools/BlendingTool.h"
#include "app/tools/ContrastTool.h"
#include "app/tools/RelatedColorsTool.h"
#include "core/swatch/SwatchFile.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedDialogs;

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// Captions as the set file holds them: code page 950 with the trailing space.
const std::string kBaseCaption = "\xB0\xF2\xB7\xC7\xA6\xE2 ";           // 基準色
const std::string kSameHueCaption = "\xAC\xDB\xA6\x50\xA6\xE2\xAC\xDB ";  // 相同色相

enum class Setting { NoSelection, Selection, NewSetAnswered, NewSetCancelled };

// What each tool saves: blending from red towards black and white in one step, ends
// included; related colours of black; contrast of red on black.
struct Tool {
    const char* command;
    ColorInt current;
    Items appended;  // at the end of a set, in order
    Items selected;  // into {"1", "2"} with "1" selected
};

const Tool kBlending{"N18", 255,
                     {"255", "170", "0", "255", "5592575", "16777215"},
                     {"1", "16777215", "5592575", "255", "0", "170", "255", "2"}};
// Separators and colours go after the selected item (so in reverse order); captions
// are always appended at the end.
const Tool kRelated{"N26", 0,
                    {"-", kBaseCaption, "-", "0", "-", kSameHueCaption, "-", "0", "0", "0", "3355443", "6710886",
                     "10066329"},
                    {"1", "10066329", "6710886", "3355443", "0", "0", "0", "-", "-", "0", "-", "-", "2", kBaseCaption,
                     kSameHueCaption}};
const Tool kContrast{"N21", 255, {"255", "0"}, {"1", "0", "255", "2"}};

Items ReadSet(const MainWindowFixture& f, const std::string& name)
{
    Items items;
    if (!LoadSwatchFile(f.Folder() / "colors" / (name + ".color"), items))
        qWarning("cannot read set %s", name.c_str());
    return items;
}

QWidget* OpenTool()
{
    if (GraduallyForm)
        return GraduallyForm;
    if (RelatedForm)
        return RelatedForm;
    return ContrastForm;
}

}  // namespace

Q_DECLARE_METATYPE(Setting)

class ToolSaveTest : public QObject {
    Q_OBJECT

private slots:
    void savesIntoTheOpenSet_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<Setting>("setting");
        for (const char* tool : {"blending", "related", "contrast"}) {
            QTest::addRow("%s, no selection", tool) << tool << Setting::NoSelection;
            QTest::addRow("%s, selection", tool) << tool << Setting::Selection;
            QTest::addRow("%s, new set", tool) << tool << Setting::NewSetAnswered;
            QTest::addRow("%s, new set cancelled", tool) << tool << Setting::NewSetCancelled;
        }
    }
    void savesIntoTheOpenSet()
    {
        QFETCH(QString, tool);
        QFETCH(Setting, setting);
        const Tool& t = tool == "blending" ? kBlending : tool == "related" ? kRelated : kContrast;
        MainWindowFixture f;
        const bool setOpen = setting == Setting::NoSelection || setting == Setting::Selection;
        if (setOpen) {
            fs::create_directories(f.Folder() / "colors");
            QVERIFY(SaveSwatchFile(f.Folder() / "colors" / "a.color", {"1", "2"}));
            f.Restart();
            QVERIFY(f.Window().IsSetOpen());
        }
        if (setting == Setting::Selection)
            f.Window().ColorList1()->Items().Select(0);
        ScriptedDialogs dialogs;
        if (setting == Setting::NewSetAnswered) {
            dialogs.Answer([](QDialog& dialog) {
                auto& form = dynamic_cast<SetNameDialog&>(dialog);
                form.Edit1()->setText(QStringLiteral("mine"));
                form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
                return form.result();
            });
        } else if (setting == Setting::NewSetCancelled) {
            dialogs.Answer([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        }

        f.Window().MainColor.SetColor(t.current);
        f.Find<QAction>(t.command)->trigger();
        QPointer<QWidget> window(OpenTool());
        QVERIFY(window);
        if (GraduallyForm) {
            QLineEdit* steps = GraduallyForm->findChild<QComboBox*>("ComboBox1")->lineEdit();
            steps->selectAll();
            steps->insert("1");
        }
        QTest::mouseClick(window->findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
        QCOMPARE(dialogs.Unexpected(), 0);

        switch (setting) {
        case Setting::NoSelection: {
            Items expected{"1", "2"};
            expected.insert(expected.end(), t.appended.begin(), t.appended.end());
            QCOMPARE(ReadSet(f, "a"), expected);
            break;
        }
        case Setting::Selection: QCOMPARE(ReadSet(f, "a"), t.selected); break;
        case Setting::NewSetAnswered: QCOMPARE(ReadSet(f, "mine"), t.appended); break;
        case Setting::NewSetCancelled:
            QVERIFY(!f.Window().IsSetOpen());
            QVERIFY(!fs::exists(f.Folder() / "colors" / "mine.color"));
            QVERIFY(window && window->isVisible());  // stays open, nothing saved
            QVERIFY(!f.Window().isEnabled());
            window->close();
            break;
        }
        QVERIFY(f.Window().isEnabled());
        QTRY_VERIFY(!window);
        // What the window shows is the set as written.
        if (setting != Setting::NewSetCancelled)
            QCOMPARE(f.Window().ColorList1()->Items().Items(), ReadSet(f, setOpen ? "a" : "mine"));
    }
};

QTEST_MAIN(ToolSaveTest)
#include "ToolSaveTest.moc"
