// The swatch windows under the English interface: every dialog, menu and message in
// English, while the set names and captions the user wrote stay as written.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/platform/Language.h"
#include "app/swatch/HistoryInputBox.h"
#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchFolderDialog.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/swatch/SwatchItem.h"
#include "support/Seams.h"
#include "support/UntranslatedTexts.h"

using namespace pigmora;
using pigmora::testing::ChineseTextsShownBy;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace fs = std::filesystem;

namespace {

// A program folder with one swatch folder and one set in it.
struct Folder {
    // Owns the temporary program folder; it is removed when the Folder goes.
    QTemporaryDir dir;
    fs::path App() const { return dir.path().toStdString(); }
    fs::path Colors() const { return App() / "colors"; }
    // colors/Brand exists so the folder dialog has a current folder below the top one.
    Folder() { fs::create_directories(Colors() / "Brand"); }
};

using WindowCheck = std::function<QStringList(Folder&)>;

}  // namespace

// Lets a std::function be a QTest data column.
Q_DECLARE_METATYPE(WindowCheck)

class SwatchEnglishTest : public QObject {
    Q_OBJECT

private slots:
    // English is installed once for every test in this class; the whole run stops if it cannot be.
    void initTestCase() { QVERIFY(platform::InstallTranslations(InterfaceLanguage::English)); }

    // Each row builds one window over a fresh Folder and returns the Chinese texts it shows. An
    // empty list passes.
    void everyWindowInEnglish_data()
    {
        QTest::addColumn<WindowCheck>("check");
        QTest::newRow("new set dialog") << WindowCheck([](Folder& f) {
            SetNameDialog dialog(f.Colors(), "open");
            // Shown only, never executed; the dialog is destroyed with the lambda's scope.
            return ChineseTextsShownBy(&dialog);
        });
        QTest::newRow("rename dialog") << WindowCheck([](Folder& f) {
            SetNameDialog dialog(f.Colors(), "open");
            dialog.SetRename(QStringLiteral("品牌色"));
            return ChineseTextsShownBy(&dialog);
        });
        // The folder names are the user's, and the top one is "colors" on disk.
        QTest::newRow("folder dialog") << WindowCheck([](Folder& f) {
            SwatchFolderDialog dialog(f.App(), f.Colors() / "Brand");
            return ChineseTextsShownBy(&dialog);
        });
        QTest::newRow("caption input box") << WindowCheck([](Folder& f) {
            HistoryInputBox box(f.App());
            SwatchListWidget list;
            ScriptedDialogs dialogs;
            // Starts as a non-empty marker, so the row fails if the caption dialog is never shown.
            QStringList found{QStringLiteral("not asked")};
            dialogs.Answer([&found](QDialog& dialog) {
                found = ChineseTextsShownBy(&dialog);
                // Rejecting the caption dialog leaves the list unchanged.
                return int(QDialog::Rejected);
            });
            list.AddTextItem(QString());  // asks for the caption
            return found;
        });
        QTest::newRow("list and block menus") << WindowCheck([](Folder&) {
            SwatchListWidget list;
            // Builds the list and block menus so their texts can be read.
            list.DecorateMenu(true);
            return ChineseTextsShownBy(&list);
        });
    }

    void everyWindowInEnglish()
    {
        QFETCH(WindowCheck, check);
        Folder folder;
        const QStringList found = check(folder);
        // On failure, every Chinese text found is printed, one per line.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // What the list and the dialogs ask and refuse is English.
    void messagesInEnglish()
    {
        Folder folder;
        ScriptedMessageBoxes boxes;
        SwatchListWidget list;
        // One colour item is inserted and selected so the delete question has something to ask
        // about.
        list.InsertItem(ColorItemText(MakeColor(1, 2, 3)), 0);
        list.Items().Select(0);
        // Answering No to the delete question keeps the item, so the clear question on the next
        // answer still applies.
        boxes.Answer(IDNO);
        list.DeleteSelected(0, true);
        boxes.Answer(IDNO);
        list.ClearItems(true);

        SetNameDialog dialog(folder.Colors(), "open");
        // The slash is a forbidden character and brings the third message.
        dialog.Edit1()->setText(QStringLiteral("a/b"));
        dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        // A folder named Brand.color makes the set name Brand collide with a folder, which brings
        // the fourth message.
        fs::create_directories(folder.Colors() / "Brand.color");
        dialog.Edit1()->setText(QStringLiteral("Brand"));
        dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();

        // The boxes come in call order: delete, clear, forbidden name, then folder clash.
        QCOMPARE(boxes.Shown().size(), 4);
        QCOMPARE(boxes.Shown()[0].text, QString("This cannot be undone.\nDelete the selection?"));
        QCOMPARE(boxes.Shown()[1].text, QString("This cannot be undone.\nClear all items?"));
        QCOMPARE(boxes.Shown()[2].text, QString("A set name cannot contain \\/:*?\"<>|"));
        QCOMPARE(boxes.Shown()[3].text, QString("A folder already has this name. Please choose another set name:\n%1")
                                            .arg(QString::fromStdString((folder.Colors() / "Brand.color").string())));
        QCOMPARE(boxes.Unexpected(), 0);
    }
};

QTEST_MAIN(SwatchEnglishTest)
#include "SwatchEnglishTest.moc"
