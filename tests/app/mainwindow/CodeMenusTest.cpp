// The CSS notations and the user's templates in the 色碼 menu and the copy buttons'
// menu, the template dialog under 選項, and CSS colours pasted with F12 and into
// the HTML field.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow/CodeTemplateDialog.h"
#include "core/color/ColorCodes.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

QString Clipboard() { return QApplication::clipboard()->text(); }

// Flattens a menu to one string per action, with "-" for each separator, so tests can check order
// and a separator's place by index.
QStringList Captions(QMenu* menu)
{
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Types into a field of the dialog as a user would.
void TypeInto(QDialog& dialog, const char* name, const QString& text)
{
    auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    // Selecting everything first makes the typed text replace the field's current content instead
    // of being added to it.
    field->selectAll();
    for (const QChar c : text) {
        // ASCII characters go through simulated key presses, so the field's own key handling sees
        // them; any other character, such as the Chinese in a template name, is inserted at the
        // cursor instead.
        if (c.unicode() < 0x80)
            QTest::keyClicks(field, QString(c));
        else
            field->insert(QString(c));  // what an input method hands in
    }
}

void Click(QDialog& dialog, const char* name)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

class CodeMenusTest : public QObject {
    Q_OBJECT

private slots:
    // One row per CSS action: its object name, used also as the row name, and the notation its
    // copy must equal, stored as an int and cast back in the test.
    void cssNotationsUnderASeparatorInTheCodeMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("notation");
        const std::pair<const char*, CodeNotation> rows[] = {
            {"CssRgb1", CodeNotation::CssRgb},     {"CssHsl1", CodeNotation::CssHsl},
            {"CssHwb1", CodeNotation::CssHwb},     {"CssLab1", CodeNotation::CssLab},
            {"CssLch1", CodeNotation::CssLch},     {"CssOkLab1", CodeNotation::CssOkLab},
            {"CssOkLch1", CodeNotation::CssOkLch}, {"CssDisplayP31", CodeNotation::CssDisplayP3},
        };
        for (const auto& [action, notation] : rows)
            QTest::newRow(action) << QString::fromLatin1(action) << int(notation);
    }
    void cssNotationsUnderASeparatorInTheCodeMenu()
    {
        QFETCH(QString, action);
        QFETCH(int, notation);
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        // The expected text comes from ColorCode itself, so this test checks the menu wiring and
        // order, not the formatting of each notation.
        const QString text =
            QString::fromStdString(ColorCode(f.Window().MainColor, static_cast<CodeNotation>(notation)));
        QMenu* menu = f.Find<QMenu>("MenuCode");
        const QStringList captions = Captions(menu);
        // The classic items come first, unchanged; the new ones after a separator, above the paste.
        QCOMPARE(captions.at(0), QString("複製 HTML"));
        QCOMPARE(captions.at(5), QString("複製其他"));
        // The CSS block is found by its first caption, so its absolute index may change as long as
        // a separator sits right before it.
        const qsizetype first = captions.indexOf(QStringLiteral("複製 CSS rgb()"));
        QCOMPARE(captions.at(first - 1), QString("-"));
        QVERIFY(first < captions.indexOf(QStringLiteral("貼上色碼")));
        QCOMPARE(captions.mid(first, 8),
                 (QStringList{"複製 CSS rgb()", "複製 CSS hsl()", "複製 CSS hwb()", "複製 CSS lab()", "複製 CSS lch()",
                              "複製 CSS oklab()", "複製 CSS oklch()", "複製 CSS color(display-p3)"}));
        // Clearing first stops a text left over from an earlier copy from passing the check.
        QApplication::clipboard()->clear();
        f.Find<QAction>(qPrintable(action))->trigger();
        QCOMPARE(Clipboard(), text);
    }

    void copyButtonsMenuHoldsEveryNotation()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(255, 0, 0);
        auto* button = f.Find<QToolButton>("SpeedButton3");
        // Emitting the context-menu signal stands in for a right click on the button and opens
        // PopupMenuCopy without a real mouse event.
        emit button->customContextMenuRequested(QPoint(2, 2));
        auto* menu = f.Find<QMenu>("PopupMenuCopy");
        QTRY_VERIFY(menu->isVisible());
        int copies = 0;
        for (QAction* action : menu->actions())
            copies += action->isSeparator() ? 0 : 1;
        // Separators are skipped, so this requires exactly one copy action per notation.
        QCOMPARE(copies, kNotationCount);
        menu->findChild<QAction*>("CssOkLch1")->trigger();
        menu->hide();
        QCOMPARE(Clipboard(), QString("oklch(62.8% 0.2577 29.23)"));
        menu->findChild<QAction*>("Hex1")->trigger();
        // Hex1 writes the bytes in blue, green, red order, so pure red gives 0000FF with no
        // prefix.
        QCOMPARE(Clipboard(), QString("0000FF"));
    }

    void f12AndTheHtmlFieldTakeCssColors()
    {
        MainWindowFixture f;
        f.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window()));
        // The spaces around the text must be ignored; this oklch text is what pure red copies as
        // in the test above, so it must come back as 255,0,0.
        QApplication::clipboard()->setText("  oklch(62.8% 0.2577 29.23) ");
        QTest::keyClick(&f.Window(), Qt::Key_F12);
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(255, 0, 0));

        auto* html = f.Find<QLineEdit>("EditHTML");
        // A CSS colour name is accepted too; rebeccapurple is 102,51,153, and the field then shows
        // it in its own hex form.
        QApplication::clipboard()->setText("rebeccapurple");
        html->setFocus();
        QTest::keyClick(html, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(102, 51, 153));
        QCOMPARE(html->text(), QString("#663399"));
        // Hex texts keep the field's own rule.
        emit html->customContextMenuRequested(QPoint(2, 2));
        // "#fff" is not expanded as CSS shorthand: the field pads it with zeros to six digits,
        // giving #FFF000.
        QApplication::clipboard()->setText("#fff");
        f.Window().FieldMenu()->findChild<QAction*>("N13")->trigger();
        f.Window().FieldMenu()->hide();
        QCOMPARE(html->text(), QString("#FFF000"));
        // A CSS function pasted through the same item is parsed as CSS: hsl(120 100% 25%) is
        // 0,128,0, shown as #008000.
        QApplication::clipboard()->setText("hsl(120 100% 25%)");
        f.Window().FieldMenu()->findChild<QAction*>("N13")->trigger();
        QCOMPARE(html->text(), QString("#008000"));
    }

    // Add two templates, edit, order, see the preview, OK: they are in config.ini,
    // in the 色碼 menu, copy the current colour, and are there after a restart.
    void templatesAreEditedKeptAndCopied()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        ScriptedDialogs dialogs;
        QString preview;
        // The scripted answer drives the open template dialog; the value it returns stands for the
        // dialog's result.
        dialogs.Answer([&preview](QDialog& dialog) {
            // Each Add makes the new template the one being edited, so the typing that follows
            // fills it.
            Click(dialog, "ButtonAddTemplate");
            TypeInto(dialog, "EditTemplateName", "Swift");
            TypeInto(dialog, "EditTemplateText", "UIColor(red: {r}/255, green: {g}/255, blue: {b}/255)");
            Click(dialog, "ButtonAddTemplate");
            TypeInto(dialog, "EditTemplateName", "SCSS 變數");
            // {hex} and the three OKLCH placeholders render for 18,52,86, giving 123456 and 0.3192
            // 0.0725 251.17 in the preview.
            TypeInto(dialog, "EditTemplateText", "$c: #{hex}; // {okl} {okc} {okh}");
            preview = dialog.findChild<QLabel*>("LabelTemplatePreview")->text();
            // Up moves the selected second template to the top, which is why SCSS becomes Name1
            // and CodeTemplate1 while Swift ends at index 1.
            Click(dialog, "ButtonTemplateUp");
            // accept goes through only when every placeholder is known (see the next test), so
            // result() tells whether the OK was taken.
            dialog.accept();
            return dialog.result();
        });
        f.Find<QAction>("MenuCodeTemplates")->trigger();
        QCOMPARE(dialogs.Unexpected(), 0);
        QCOMPARE(preview, QString("$c: #123456; // 0.3192 0.0725 251.17"));
        QVERIFY(f.ConfigBytes().contains("[CodeTemplates]"));
        // The name is matched as raw file bytes, which pins the encoding the file is written in,
        // not only the text read back.
        QVERIFY(f.ConfigBytes().contains("Name1=SCSS \xC5\xDC\xBC\xC6"));

        QMenu* menu = f.Find<QMenu>("MenuCode");
        // The template items are built when the menu is about to show; emitting the signal builds
        // them without showing the menu.
        emit menu->aboutToShow();
        QAction* first = menu->findChild<QAction*>("CodeTemplate1");
        QVERIFY(first);
        QCOMPARE(first->text(), QString("SCSS 變數"));
        first->trigger();
        QCOMPARE(Clipboard(), QString("$c: #123456; // 0.3192 0.0725 251.17"));
        const QStringList captions = Captions(menu);
        QVERIFY(captions.indexOf("Swift") < captions.indexOf("貼上色碼"));

        // Closing saves and restarting reads the file again, so both templates and their order
        // must survive.
        f.Close();
        f.Restart();
        QCOMPARE(f.Window().CodeTemplates.size(), std::size_t(2));
        QCOMPARE(f.Window().CodeTemplates[1].name, std::string("Swift"));
    }

    void unknownPlaceholdersAreRefused()
    {
        MainWindowFixture f;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        QString preview;
        int result = -1;
        dialogs.Answer([&](QDialog& dialog) {
            Click(dialog, "ButtonAddTemplate");
            // {r} is known and {oklc} is not; the preview names only the unknown one.
            TypeInto(dialog, "EditTemplateText", "{r} {oklc}");
            preview = dialog.findChild<QLabel*>("LabelTemplatePreview")->text();
            dialog.accept();  // refused: the dialog stays
            result = dialog.result();
            // The accept was refused, so the dialog is closed here as by Cancel.
            return QDialog::Rejected;
        });
        f.Find<QAction>("MenuCodeTemplates")->trigger();
        QCOMPARE(preview, QString("不認得的預留位置：{oklc}"));
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.contains("{oklc}"), qPrintable(boxes.Shown()[0].text));
        QCOMPARE(result, int(QDialog::Rejected));
        // Nothing was accepted, so no section is written and the window keeps no templates.
        QVERIFY(!f.ConfigBytes().contains("[CodeTemplates]"));
        QVERIFY(f.Window().CodeTemplates.empty());
    }

    void removingAndCancelling()
    {
        // The fixture starts from this config text, two templates with CRLF line ends, so the
        // dialog opens with both.
        MainWindowFixture f("[CodeTemplates]\r\nCount=2\r\nName1=a\r\nText1={r}\r\nName2=b\r\nText2={g}\r\n");
        QCOMPARE(f.Window().CodeTemplates.size(), std::size_t(2));
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog& dialog) {
            Click(dialog, "ButtonRemoveTemplate");
            // Whatever the Remove click changed inside the dialog, cancelling must leave the
            // window's list untouched.
            return int(QDialog::Rejected);
        });
        f.Find<QAction>("MenuCodeTemplates")->trigger();
        QCOMPARE(f.Window().CodeTemplates.size(), std::size_t(2));  // cancelled: nothing changes
        dialogs.Answer([](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("TemplateList");
            // Clicking the centre of the first row's rectangle, in viewport coordinates, selects
            // template a so Remove takes it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            Click(dialog, "ButtonRemoveTemplate");
            dialog.accept();
            return dialog.result();
        });
        f.Find<QAction>("MenuCodeTemplates")->trigger();
        QCOMPARE(f.Window().CodeTemplates.size(), std::size_t(1));
        QCOMPARE(f.Window().CodeTemplates[0].name, std::string("b"));
        // Removing rewrites the section with the new count.
        QVERIFY(f.ConfigBytes().contains("Count=1"));
    }
};

QTEST_MAIN(CodeMenusTest)
#include "CodeMenusTest.moc"
