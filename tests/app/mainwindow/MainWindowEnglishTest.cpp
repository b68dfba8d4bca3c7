// The main window under the English interface: every caption, tip, menu, page and
// dialog it shows comes through the translation, its messages (those built from
// core's reasons too) arrive in English, and the swatch sets' names and captions
// stay exactly as the user wrote them.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "app/mainwindow/CodeTemplateDialog.h"
#include "app/platform/Fonts.h"
#include "app/platform/Language.h"
#include "app/widgets/FileListTexts.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/UntranslatedTexts.h"

using namespace pigmora;
using pigmora::testing::ChineseTextsShownBy;
using pigmora::testing::HoldsChinese;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedMessageBoxes;
namespace fs = std::filesystem;

namespace {

// The user's own data, in Chinese as a Taiwanese user would write it.
const QString kSetName = QStringLiteral("我的色票");
const QString kCaption = QStringLiteral("標題文字");
const QString kTemplateName = QStringLiteral("我的範本");

std::string Bytes(const QString& text) { return Utf8ToCp950(text.toStdString()).bytes; }

// A main window whose open set holds a colour, a separator and a caption, with a
// template of the user's in config.ini.
std::unique_ptr<MainWindowFixture> WindowWithUserData()
{
    const QByteArray config = "[note]\r\nLastColorsName=" + QByteArray::fromStdString(Bytes(kSetName)) +
                              "\r\n[CodeTemplates]\r\nCount=1\r\nName1=" +
                              QByteArray::fromStdString(Bytes(kTemplateName)) + "\r\nText1=rgb({r} {g} {b})\r\n";
    auto fixture = std::make_unique<MainWindowFixture>(config);
    const fs::path colors = fixture->Folder() / "colors";
    fs::create_directories(colors);
    const std::vector<std::string> items = {ColorItemText(MakeColor(10, 20, 30)), std::string(),
                                            TextItemText(Bytes(kCaption))};
    if (!SaveSwatchFile(colors / (kSetName.toStdString() + ".color"), items))
        qFatal("cannot write the swatch set");
    fixture->Restart();
    return fixture;
}

// The menus fill their user parts as they open.
void OpenEveryMenu(QWidget& window)
{
    for (QMenu* menu : window.findChildren<QMenu*>())
        emit menu->aboutToShow();
}

QString WithoutUserTexts(QString text)
{
    for (const QString& user : {kSetName, kCaption, kTemplateName})
        text.remove(user);
    return text;
}

using Trigger = std::function<void(MainWindowFixture&)>;

}  // namespace

Q_DECLARE_METATYPE(Trigger)

class MainWindowEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's own font, so the widths below are the ones users see.
        platform::InstallInterfaceFace();
        platform::InstallFontSubstitutions();
        QApplication::setFont(platform::InterfaceFont());
        QVERIFY(platform::InstallTranslations(InterfaceLanguage::English));
    }

    void mainWindowShowsNoChineseButTheUsersData()
    {
        const auto f = WindowWithUserData();
        QCOMPARE(f->Window().ColorsName, Bytes(kSetName));
        OpenEveryMenu(f->Window());
        const QStringList left = ChineseTextsShownBy(&f->Window(), {kSetName, kCaption, kTemplateName});
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        // Spot checks that the texts are the glossary's, not merely not Chinese.
        QCOMPARE(f->Find<QMenu>("MenuSwatch")->title(), QString("Swatches"));
        QCOMPARE(f->Find<QAction>("N38")->text(), QString("Tip of the Day"));
        QCOMPARE(f->Find<QAction>("MenuCodeTemplates")->text(), QString("Copy Templates..."));
        // The user's template is in the code menu under its own name.
        QStringList codeItems;
        for (const QAction* action : f->Find<QMenu>("MenuCode")->actions())
            codeItems << action->text();
        QVERIFY2(codeItems.contains(kTemplateName), qPrintable(codeItems.join(", ")));
    }

    // The form was drawn for the shorter Chinese; every caption, check box, option
    // and the harmony choices must still show their whole English text.
    void captionsAreNotCut()
    {
        const auto f = WindowWithUserData();
        QStringList cut;
        const auto check = [&cut](const QWidget* widget, const QString& text, int needed) {
            if (widget->width() < needed)
                cut << QStringLiteral("%1 \"%2\": %3 < %4").arg(widget->objectName(), text).arg(widget->width()).arg(needed);
        };
        for (const QLabel* label : f->Window().findChildren<QLabel*>())
            if (!label->text().isEmpty() && !label->wordWrap())
                check(label, label->text(), label->sizeHint().width());
        for (const QAbstractButton* button : f->Window().findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty())
                continue;
            const auto* tool = qobject_cast<const QToolButton*>(button);
            if (!tool) {
                check(button, button->text(), button->sizeHint().width());
            } else if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
                // The flat buttons have no frame: icon, gap and text, a few pixels to spare.
                constexpr int kSpare = 6;
                check(tool, tool->text(),
                      tool->iconSize().width() + kSpare + tool->fontMetrics().horizontalAdvance(tool->text()));
            }
        }
        const auto* harmony = f->Find<QComboBox>("ComboBox2");
        check(harmony, harmony->currentText(), harmony->sizeHint().width());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    void templateDialogShowsNoChineseButTheUsersData()
    {
        CodeTemplateDialog dialog({{Bytes(kTemplateName), "{r} {oklx}"}}, RgbHsbColor());
        dialog.show();
        const QStringList left = ChineseTextsShownBy(&dialog, {kTemplateName});
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        QCOMPARE(dialog.windowTitle(), QString("Copy Templates"));
        // The placeholders' meanings come from core.
        const QString help = dialog.findChild<QPlainTextEdit*>("TemplatePlaceholderHelp")->toPlainText();
        QVERIFY2(!HoldsChinese(help), qPrintable(help));
        QVERIFY2(help.contains("{hwb_w}  HWB whiteness (%)"), qPrintable(help));
        QCOMPARE(dialog.findChild<QLabel*>("LabelTemplatePreview")->text(), QString("Unknown placeholder: {oklx}"));
    }

    void messagesArriveInEnglish_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("expected");  // the start of the message
        QTest::newRow("config.ini unreadable, with core's reason")
            << Trigger([](MainWindowFixture& f) {
                   fs::remove(f.Folder() / "config.ini");
                   fs::create_directory(f.Folder() / "config.ini");
                   f.Restart();
               })
            << "Cannot read the settings file.";
        QTest::newRow("open set gone, with its path") << Trigger([](MainWindowFixture& f) {
            fs::remove(f.Folder() / "colors" / (kSetName.toStdString() + ".color"));
            f.Window().ComboBox1Change();
        }) << "The swatch file was not found.";
        QTest::newRow("delete question naming the set")
            << Trigger([](MainWindowFixture& f) { f.Window().DeleteOpenSet(); })
            << "Deleting the swatch set \"" + kSetName + "\" cannot be undone.";
        QTest::newRow("unknown code pasted") << Trigger([](MainWindowFixture& f) {
            QApplication::clipboard()->setText("no colour");
            f.Window().PasteCode();
        }) << "Pigmora does not recognize this color code.";
    }

    void messagesArriveInEnglish()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QString, expected);
        const auto f = WindowWithUserData();
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);  // a question is declined
        trigger(*f);
        QCOMPARE(boxes.Shown().size(), 1);
        const QString text = boxes.Shown()[0].text;
        QVERIFY2(text.startsWith(expected), qPrintable(text));
        QVERIFY2(!HoldsChinese(WithoutUserTexts(text)), qPrintable(text));
    }

    void messageBoxButtonsAreEnglish_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("OK") << unsigned(MB_OK) << QStringList{"OK"};
        QTest::newRow("OK, Cancel") << unsigned(MB_OKCANCEL) << QStringList{"OK", "Cancel"};
        QTest::newRow("Yes, No") << unsigned(MB_YESNO) << QStringList{"&Yes", "&No"};
        QTest::newRow("Yes, No, Cancel") << unsigned(MB_YESNOCANCEL) << QStringList{"&Yes", "&No", "Cancel"};
    }

    // The real box, not the test seam: it is read and closed as soon as it shows.
    void messageBoxButtonsAreEnglish()
    {
        QFETCH(unsigned, flags);
        QFETCH(QStringList, captions);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                shown << button->text();
            box->reject();
        });
        AppMessageBox(QStringLiteral("text"), QString(), flags);
        shown.sort();
        captions.sort();
        QCOMPARE(shown, captions);
    }

    // The file dialogs' lists (swatch folders, pictures) use these.
    void fileListTextsAreEnglish()
    {
        QCOMPARE(FileSizeText(512), QString("512 bytes"));
        QCOMPARE(FileSizeText(3482), QString("3.4 KB"));
        QCOMPARE(FileKindText(true, QString()), QString("Folder"));
        QCOMPARE(FileKindText(false, QString()), QString("File"));
        QCOMPARE(FileKindText(false, "png"), QString("PNG File"));
    }
};

QTEST_MAIN(MainWindowEnglishTest)
#include "MainWindowEnglishTest.moc"
