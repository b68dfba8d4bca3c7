// The main window's swatch area driven as a user would: sets are created, renamed,
// deleted and filled, with the dialogs and questions answered through the seams.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/ColorPanel.h"
#include "core/swatch/SwatchFile.h"
#include "core/text/SafeFile.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "tests/common/NonRegularFiles.h"
#include "tests/common/Unprivileged.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// Answers the set name dialog: types the name and presses "確定"; the dialog may
// stay open (a refused name), which then counts as cancelled.
DialogHandler TypeSetName(const QString& name, QStringList* proposed = nullptr)
{
    // name and proposed are captured by value. When proposed is given, the name the dialog
    // suggested is recorded before it is overwritten.
    return [name, proposed](QDialog& dialog) {
        auto& form = dynamic_cast<SetNameDialog&>(dialog);
        if (proposed)
            proposed->append(form.Edit1()->text());
        form.Edit1()->setText(name);
        form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        return form.result();
    };
}

// Writes colors/<name>.color in the fixture's program folder, creating colors/ if needed.
void WriteSet(const MainWindowFixture& f, const std::string& name, const Items& items)
{
    fs::create_directories(f.Folder() / "colors");
    QVERIFY(SaveSwatchFile(f.Folder() / "colors" / (name + ".color"), items));
}

// The load's result is ignored, so a caller compares only the items returned.
Items ReadSet(const MainWindowFixture& f, const std::string& name)
{
    Items items;
    LoadSwatchFile(f.Folder() / "colors" / (name + ".color"), items);
    return items;
}

// How a set's file can fail to open: one of the special files, an unreadable
// file, or a file deleted behind the program's back.
enum class Broken { Folder, NamedPipe, LinkToDevZero, Oversized, Unreadable, Missing };

// Breaks the set's file; false when this machine cannot make it so.
bool Break(const fs::path& file, Broken how)
{
    using testing_support::SpecialFile;
    switch (how) {
    case Broken::Folder: return MakeSpecialFile(file, SpecialFile::Folder);
    case Broken::NamedPipe: return MakeSpecialFile(file, SpecialFile::NamedPipe);
    case Broken::LinkToDevZero: return MakeSpecialFile(file, SpecialFile::LinkToDevZero);
    case Broken::Oversized: return MakeSpecialFile(file, SpecialFile::Oversized);
    // Leaves only the owner write bit, so nobody without privilege can read the file. This case
    // always reports success.
    case Broken::Unreadable: fs::permissions(file, fs::perms::owner_write); return true;
    // fs::remove returns false when there was no file to delete.
    case Broken::Missing: return fs::remove(file);
    }
    // Reached only for a value outside the enum.
    return false;
}

// The program folder is private to the test; an unprivileged reader must at least
// reach the files in it.
void OpenFolderToOthers(const MainWindowFixture& f)
{
    // Adds read and search rights for group and others, so the unprivileged user can reach the
    // files inside.
    fs::permissions(f.Folder(), fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read |
                                    fs::perms::group_exec, fs::perm_options::add);
}

// The first line of the message each kind of failure gives.
QString OpenFailureText(Broken how)
{
    switch (how) {
    case Broken::Missing: return "找不到色票檔案!!";
    case Broken::Unreadable: return "沒有讀取色票檔案的權限!!";
    case Broken::Oversized: return "色票檔案太大，無法開啟!!";
    // Folder, NamedPipe and LinkToDevZero share this message.
    default: return "這不是色票檔案，而是資料夾、具名管道或裝置!!";
    }
}

// The names in ComboBox1 in the order it lists them.
QStringList SetList(MainWindowFixture& f)
{
    QStringList names;
    auto* list = f.Find<QComboBox>("ComboBox1");
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

}  // namespace

class SwatchLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void startOpensTheRememberedSet()
    {
        // A config.ini whose [note] section names b as the last set.
        MainWindowFixture f("[note]\r\nLastColorsName=b\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280", "-"});
        f.Restart();
        // The sets are listed by name, and b, the remembered one, is chosen and loaded.
        QCOMPARE(SetList(f), (QStringList{"a", "b"}));
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("b"));
        QCOMPARE(f.Window().ColorList1()->Items().Items(), (Items{"65280", "-"}));
    }

    void newSetProposesAFreeNameAndOpensIt()
    {
        MainWindowFixture f;
        // With 新色票1 taken, the dialog proposes 新色票2.
        WriteSet(f, "新色票1", {});
        f.Restart();
        ScriptedDialogs dialogs;
        QStringList proposed;
        dialogs.Answer(TypeSetName("mine", &proposed));
        QVERIFY(f.Window().NewSet());
        QCOMPARE(proposed, QStringList{"新色票2"});
        QVERIFY(fs::exists(f.Folder() / "colors" / "mine.color"));
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("mine"));
        QCOMPARE(f.Window().ColorsName, std::string("mine"));
    }

    void newSetOverAnExistingNameEmptiesItAndListsItOnce()
    {
        MainWindowFixture f;
        WriteSet(f, "abc", {"255", "-"});
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("abc"));
        // Yes to the overwrite question empties abc instead of making a second entry.
        boxes.Answer(IDYES);
        QVERIFY(f.Window().NewSet());
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].text, QString("已有相同名稱，確定覆蓋嗎？"));
        QCOMPARE(SetList(f), QStringList{"abc"});
        QCOMPARE(ReadSet(f, "abc"), Items{});
        QVERIFY(f.Window().ColorList1()->Items().Items().empty());
    }

    void refusedNamesKeepTheDialogOpen()
    {
        MainWindowFixture f;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // Each NewSet gets one scripted answer. A refused name leaves the dialog open, so NewSet
        // returns false and a box explains why.
        dialogs.Answer(TypeSetName("a|b"));
        QVERIFY(!f.Window().NewSet());
        dialogs.Answer(TypeSetName(""));
        QVERIFY(!f.Window().NewSet());
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown()[0].text, QString("色票名稱中不可包含 \\/:*?\"<>|"));
        QCOMPARE(boxes.Shown()[1].text, QString("必須輸入檔名"));
        // A valid name in the same session still creates its set.
        dialogs.Answer(TypeSetName("蓋子"));
        QVERIFY(f.Window().NewSet());
        QVERIFY(fs::exists(f.Folder() / "colors" / "蓋子.color"));
    }

    void renameKeepsTheItems()
    {
        MainWindowFixture f("[note]\r\nLastColorsName=abc\r\n");
        // The trailing space of the text item is kept through the rename.
        WriteSet(f, "abc", {"255", "Header "});
        f.Restart();
        ScriptedDialogs dialogs;
        dialogs.Answer(TypeSetName("ABC"));
        f.Window().RenameOpenSet();
        QCOMPARE(SetList(f), QStringList{"ABC"});
        QVERIFY(!fs::exists(f.Folder() / "colors" / "abc.color"));
        QCOMPARE(ReadSet(f, "ABC"), (Items{"255", "Header "}));
        QCOMPARE(f.Window().ColorList1()->Items().Items(), (Items{"255", "Header "}));
    }

    void renameOntoAnotherSetWithYesLeavesOneSet()
    {
        MainWindowFixture f("[note]\r\nLastColorsName=a\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280"});
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("b"));
        // Yes to the overwrite question: b now holds a's items, and only one entry is left.
        boxes.Answer(IDYES);
        f.Window().RenameOpenSet();
        QCOMPARE(SetList(f), QStringList{"b"});
        QCOMPARE(ReadSet(f, "b"), Items{"255"});
        QCOMPARE(f.Window().ColorsName, std::string("b"));
    }

    void deleteLeavesNoSetAndAddingAsksForANewSet()
    {
        MainWindowFixture f;
        WriteSet(f, "a", {"255"});
        f.Restart();
        ScriptedMessageBoxes boxes;
        // Yes to the delete question.
        boxes.Answer(IDYES);
        f.Window().DeleteOpenSet();
        QVERIFY(!f.Window().IsSetOpen());
        QVERIFY(!fs::exists(f.Folder() / "colors" / "a.color"));
        QVERIFY(f.Window().ColorList1()->Items().Items().empty());

        f.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window()));
        // Packed as red + green × 256 + blue × 65536: 18 + 13312 + 5636096 = 5649426, the item
        // expected in the new set.
        f.Window().MainColor.SetRGB(18, 52, 86);
        ScriptedDialogs dialogs;
        dialogs.Answer(TypeSetName("fresh"));
        // With no set open, Insert asks for a new set name first and then stores the main colour
        // in it.
        QTest::keyClick(&f.Window(), Qt::Key_Insert);
        QCOMPARE(dialogs.Unexpected(), 0);
        QCOMPARE(ReadSet(f, "fresh"), Items{"5649426"});
    }

    void addKeysWorkWhileAFieldHasTheFocus()
    {
        MainWindowFixture f;
        WriteSet(f, "a", {});
        f.Restart();
        f.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window()));
        auto* red = f.Find<QLineEdit>("EditRed");
        red->setFocus();
        // Shift+Insert adds a separator to the open set even while EditRed has the focus.
        QTest::keyClick(red, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(ReadSet(f, "a"), Items{"-"});
    }

    void storedItemsLandBelowTheSelectionInReverseOrder()
    {
        MainWindowFixture f;
        WriteSet(f, "a", {"0", "16777215"});
        f.Restart();
        SwatchListWidget* list = f.Window().ColorList1();
        list->Items().Select(0);
        // Stores four items with the first item selected. The colours and the separator land after
        // "0" in reverse order (65280, -, 255). The text item "Note " ends up last, after
        // 16777215, with one more trailing space.
        QVERIFY(f.Window().StoreInOpenSet({"255", "-", "65280", "Note "}));
        const Items expected{"0", "65280", "-", "255", "16777215", "Note  "};
        QCOMPARE(list->Items().Items(), expected);
        QCOMPARE(ReadSet(f, "a"), expected);
        // Storing leaves autosave and the block view switched on.
        QVERIFY(list->Items().AutoSave);
        QVERIFY(list->Items().BlocksEnabled);
    }

    void stylesSwitchFromBothMenusAndAreRestored()
    {
        MainWindowFixture f;
        SwatchListWidget* list = f.Window().ColorList1();
        // Each MenuStyleN sets the style and also checks the matching PopCStyleN, so the two menus
        // stay in step.
        for (int style : {0, 2, 3, 4, 1}) {
            f.Find<QAction>(QStringLiteral("MenuStyle%1").arg(style).toLatin1())->trigger();
            QCOMPARE(list->GetStyle(), style);
            QVERIFY(f.Find<QAction>(QStringLiteral("PopCStyle%1").arg(style).toLatin1())->isChecked());
        }
        // The other way round: the pop-up menu checks the main menu's item and unchecks the old
        // one.
        f.Find<QAction>("PopCStyle4")->trigger();
        QCOMPARE(list->GetStyle(), 4);
        QVERIFY(f.Find<QAction>("MenuStyle4")->isChecked());
        QVERIFY(!f.Find<QAction>("MenuStyle1")->isChecked());
        // Closing saves the style, and the restarted window comes back with style 4.
        f.Close();
        f.Restart();
        QCOMPARE(f.Window().ColorList1()->GetStyle(), 4);
        QVERIFY(f.Find<QAction>("PopCStyle4")->isChecked());
    }

    // One row for each way b.color can fail to open; each is checked against the message from
    // OpenFailureText.
    void failedOpenGoesBackToTheShownSet_data()
    {
        QTest::addColumn<Broken>("how");
        QTest::newRow("folder") << Broken::Folder;
        QTest::newRow("named pipe") << Broken::NamedPipe;
        QTest::newRow("link to /dev/zero") << Broken::LinkToDevZero;
        QTest::newRow("too large") << Broken::Oversized;
        QTest::newRow("unreadable") << Broken::Unreadable;
        QTest::newRow("deleted") << Broken::Missing;
    }
    // After a failed open the failed name stayed chosen, so the set counted as open
    // while the list showed another; a store then replaced the unreadable set.
    void failedOpenGoesBackToTheShownSet()
    {
        QFETCH(Broken, how);
        MainWindowFixture f("[note]\r\nLastColorsName=a\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280", "b's own"});
        f.Restart();
        // Done while the program still runs as the test user, before the unreadable case takes
        // read rights away.
        OpenFolderToOthers(f);
        const fs::path b = f.Folder() / "colors" / "b.color";
        // A Break that returns false fails the row instead of skipping it.
        QVERIFY(Break(b, how));

        ScriptedMessageBoxes boxes;
        auto* sets = f.Find<QComboBox>("ComboBox1");
        // Index 1 is b, since the sets are listed a, b.
        sets->setCurrentIndex(1);
        {
            const testing_support::ActAsUnprivilegedUser user;
            // Only the unreadable case needs a user without privilege. When one cannot be had, the
            // row is skipped, because a privileged reader could still open the file.
            if (how == Broken::Unreadable && !user.Reason().empty())
                QSKIP(user.Reason().c_str());
            f.Window().ComboBox1Change();
        }
        QCOMPARE(boxes.Shown().size(), 1);
        const QString text = boxes.Shown()[0].text;
        // The message starts with the failure line, a line feed, then the full path of b.
        QVERIFY2(text.startsWith(OpenFailureText(how) + "\n" + QString::fromStdString(b.string())), qPrintable(text));
        QCOMPARE(sets->currentText(), QString("a"));
        QVERIFY(f.Window().IsSetOpen());
        QCOMPARE(f.Window().ColorList1()->Items().Items(), Items{"255"});

        // Everything added lands in the set shown, and b is never written.
        f.Window().N30Click();
        QVERIFY(f.Window().StoreInOpenSet({"16711680"}));
        QCOMPARE(ReadSet(f, "a"), (Items{"255", "-", "16711680"}));
        if (how == Broken::Unreadable) {
            // Read rights come back only so the check can show b kept its own two items.
            fs::permissions(b, fs::perms::owner_read, fs::perm_options::add);
            QCOMPARE(ReadSet(f, "b"), (Items{"65280", "b's own"}));
        }

        // The confirmation names the set that goes: the one shown.
        boxes.Answer(IDNO);
        f.Window().DeleteOpenSet();
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown()[1].text, QString("刪除色票「a」後無法還原\n確定刪除嗎？"));
        QVERIFY(boxes.Shown()[1].flags & MB_DEFBUTTON2);  // Enter keeps the set
    }

    void storeAfterAFailedStartWritesANewSet_data()
    {
        QTest::addColumn<Broken>("how");
        QTest::newRow("unreadable") << Broken::Unreadable;
        QTest::newRow("too large") << Broken::Oversized;
    }
    // The last set could not be read at start: no set is open, so a store asks for
    // a new one instead of replacing the unreadable file with a few colours.
    void storeAfterAFailedStartWritesANewSet()
    {
        QFETCH(Broken, how);
        MainWindowFixture f("[note]\r\nLastColorsName=b\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280", "b's own"});
        // Opened to others before breaking b, for the same reason as in the test above.
        OpenFolderToOthers(f);
        const fs::path b = f.Folder() / "colors" / "b.color";
        QVERIFY(Break(b, how));
        {
            // Scoped so only the message from the failed start is counted; the privileges return
            // when the block ends.
            ScriptedMessageBoxes boxes;
            const testing_support::ActAsUnprivilegedUser user;
            if (how == Broken::Unreadable && !user.Reason().empty())
                QSKIP(user.Reason().c_str());
            f.Restart();
            QCOMPARE(boxes.Shown().size(), 1);
        }
        QVERIFY(!f.Window().IsSetOpen());
        // No set is chosen in the list after the failed start.
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentIndex(), -1);

        ScriptedDialogs dialogs;
        dialogs.Answer(TypeSetName("fresh"));
        // The store asks for a new set name instead of writing into b.
        QVERIFY(f.Window().StoreInOpenSet({"16711680"}));
        QCOMPARE(dialogs.Unexpected(), 0);
        QCOMPARE(ReadSet(f, "fresh"), Items{"16711680"});
        if (how == Broken::Unreadable) {
            fs::permissions(b, fs::perms::owner_read, fs::perm_options::add);
            QCOMPARE(ReadSet(f, "b"), (Items{"65280", "b's own"}));
        } else {
            // The oversized file keeps its one byte over kMaxReadBytes, so nothing was written
            // into it.
            QCOMPARE(fs::file_size(b), kMaxReadBytes + 1);
        }
    }

    // Renaming over a protected set replaced it without a word; deleting one goes
    // only after a second question that names the protection.
    void protectedSetsAreNotReplacedAndDeletedOnlyOnAsking()
    {
        MainWindowFixture f("[note]\r\nLastColorsName=a\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280"});
        const fs::path b = f.Folder() / "colors" / "b.color";
        // b becomes read-only for everyone.
        fs::permissions(b, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("b"));
        // Yes to overwrite. The next box reports the protection, and neither set changes.
        boxes.Answer(IDYES);  // overwrite?
        f.Window().RenameOpenSet();
        QCOMPARE(boxes.Shown().size(), 2);
        QVERIFY2(boxes.Shown()[1].text.contains("防寫保護"), qPrintable(boxes.Shown()[1].text));
        QCOMPARE(ReadSet(f, "b"), Items{"65280"});
        QCOMPARE(ReadSet(f, "a"), Items{"255"});
        QCOMPARE(SetList(f), (QStringList{"a", "b"}));
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("a"));

        // Switches to b so the delete below asks about it.
        f.Find<QComboBox>("ComboBox1")->setCurrentIndex(1);
        f.Window().ComboBox1Change();
        // Yes to the first delete question and No to the second one, which names the protection; b
        // stays.
        boxes.Answer(IDYES);
        boxes.Answer(IDNO);
        f.Window().DeleteOpenSet();
        QCOMPARE(boxes.Shown().size(), 4);
        QCOMPARE(boxes.Shown()[3].text, QString("色票「b」有防寫保護\n確定仍要刪除嗎？"));
        QVERIFY(fs::exists(b));
        QCOMPARE(SetList(f), (QStringList{"a", "b"}));

        // Yes to both questions, and the protected b is deleted.
        boxes.Answer(IDYES);
        boxes.Answer(IDYES);
        f.Window().DeleteOpenSet();
        QVERIFY(!fs::exists(b));
        QCOMPARE(SetList(f), QStringList{"a"});
        // The deleted set was the open one, so no set is open afterwards.
        QVERIFY(!f.Window().IsSetOpen());
    }

    void renameTheDiskWouldRefuseKeepsTheSet_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("complaint");
        // One hundred copies of one character is a name too long for the disk.
        QTest::newRow("too long for the disk") << QString(100, QChar(u'色')) << QString("色票名稱太長，請改用較短的名稱");
        QTest::newRow("a folder of that name") << QString("c") << QString("已有同名的資料夾");
    }
    // The rename failed silently, the entry was renamed anyway, and the set then
    // reported missing and left the list until restart.
    void renameTheDiskWouldRefuseKeepsTheSet()
    {
        QFETCH(QString, newName);
        QFETCH(QString, complaint);
        MainWindowFixture f("[note]\r\nLastColorsName=a\r\n");
        WriteSet(f, "a", {"255"});
        // A folder named c.color makes the rename to c clash with it.
        fs::create_directory(f.Folder() / "colors" / "c.color");
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName(newName));
        f.Window().RenameOpenSet();
        // One box starting with the row's complaint. The list, the file and the shown items all
        // stay on a.
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith(complaint), qPrintable(boxes.Shown()[0].text));
        QCOMPARE(SetList(f), QStringList{"a"});
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("a"));
        QCOMPARE(ReadSet(f, "a"), Items{"255"});
        QCOMPARE(f.Window().ColorList1()->Items().Items(), Items{"255"});
    }

    void renameTheSystemRefusesIsReported()
    {
        MainWindowFixture f("[note]\r\nLastColorsName=a\r\n");
        WriteSet(f, "a", {"255"});
        f.Restart();
        // The set's file goes behind the program's back: the rename itself fails.
        fs::remove(f.Folder() / "colors" / "a.color");
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("z"));
        f.Window().RenameOpenSet();
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith("無法重新命名色票："), qPrintable(boxes.Shown()[0].text));
        QVERIFY2(boxes.Shown()[0].text.contains("找不到檔案或資料夾"), qPrintable(boxes.Shown()[0].text));
        QCOMPARE(SetList(f), QStringList{"a"});
        // The failed rename creates no z.color either.
        QVERIFY(!fs::exists(f.Folder() / "colors" / "z.color"));
    }

    // Names that are not code page 950 text, Big5 bytes from Windows archives and
    // upper-case extensions: every such set is listed and opens.
    void everySetFileIsListedAndOpens()
    {
        MainWindowFixture f;
        // Each pair is the file name as bytes on disk and the name the set list must show for it.
        const std::pair<std::string, QString> files[] = {
            {"\xF0\x9F\x8E\xA8.color", "🎨"},
            {"\xED\x95\x9C\xEA\xB8\x80.color", "한글"},
            {"caf\xC3\xA9.color", "café"},
            {"\xA6\xE2\xB2\xBC.color", "色票"},  // Big5 bytes on disk
            {"x.COLOR", "x"},
        };
        fs::create_directories(f.Folder() / "colors");
        // Each file gets a different one-item colour, 1 to 5, so opening a set proves the right
        // file was read.
        int color = 1;
        for (const auto& [file, shown] : files)
            QVERIFY(SaveSwatchFile(f.Folder() / "colors" / file, {std::to_string(color++)}));
        f.Restart();
        QCOMPARE(SetList(f).size(), 5);
        ScriptedMessageBoxes boxes;
        auto* sets = f.Find<QComboBox>("ComboBox1");
        color = 1;
        for (const auto& [file, shown] : files) {
            const int index = sets->findText(shown);
            QVERIFY2(index >= 0, qPrintable(shown));
            sets->setCurrentIndex(index);
            f.Window().ComboBox1Change();
            QCOMPARE(f.Window().ColorList1()->Items().Items(), Items{std::to_string(color++)});
            // Edits go back to the same file.
            f.Window().N30Click();
            Items items;
            QVERIFY(LoadSwatchFile(f.Folder() / "colors" / file, items));
            // The separator from N30Click is the last line of that same file.
            QCOMPARE(items.back(), std::string("-"));
        }
        QCOMPARE(boxes.Shown().size(), 0);

        // A name config.ini cannot hold is not remembered, without a word.
        sets->setCurrentIndex(sets->findText("🎨"));
        f.Window().ComboBox1Change();
        f.Close();
        // The emoji name's bytes never reach config.ini.
        QVERIFY(!f.ConfigBytes().contains("LastColorsName=\xF0"));
        QCOMPARE(boxes.Shown().size(), 0);
        f.Restart();
        sets = f.Find<QComboBox>("ComboBox1");
        sets->setCurrentIndex(sets->findText("色票"));
        f.Window().ComboBox1Change();
        f.Close();
        // The set whose name is stored as Big5 bytes is remembered as those same bytes, ending
        // with CRLF.
        QVERIFY(f.ConfigBytes().contains("LastColorsName=\xA6\xE2\xB2\xBC\r\n"));
        f.Restart();
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("色票"));
    }

    void setNamesRefuseControlCharacters_data()
    {
        QTest::addColumn<QString>("name");
        // Built with an explicit length, so the embedded NULs stay in the QString.
        QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3);
        QTest::newRow("only NULs") << QString::fromUtf8("\0\0\0", 3);
        QTest::newRow("line feed") << QString("a\nLastColor=0");
        QTest::newRow("tab") << QString("a\tb");
    }
    // "a\0b" created the file a, "\0\0\0" named the folder itself, and a line
    // feed in a name wrote a second key into config.ini.
    void setNamesRefuseControlCharacters()
    {
        QFETCH(QString, name);
        MainWindowFixture f;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName(name));
        QVERIFY(!f.Window().NewSet());
        QCOMPARE(boxes.Shown().size(), 1);
        // Every one of these names gets the control-character message and nothing is created in
        // colors/.
        QCOMPARE(boxes.Shown()[0].text, QString("色票名稱中不可包含換行、定位字元等控制字元"));
        QVERIFY(!fs::exists(f.Folder() / "colors" / "a"));
        QVERIFY(fs::is_empty(f.Folder() / "colors"));
    }

    void listingRemovesTemporaryFilesLeftByACrash()
    {
        MainWindowFixture f;
        WriteSet(f, "a", {"255"});
        // Temporary files of the shape the program writes to; the stale one is dated an hour back
        // below.
        const fs::path stale = f.Folder() / "colors" / ".~pigmora-x1Y2z3.tmp";
        const fs::path fresh = f.Folder() / "colors" / ".~pigmora-a1B2c3.tmp";
        QVERIFY(SaveSwatchFile(stale, {"half written"}));
        QVERIFY(SaveSwatchFile(fresh, {"being written"}));
        fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
        f.Restart();
        // Listing removes only the stale temporary file, keeps the recent one and lists neither as
        // a set.
        QVERIFY(!fs::exists(stale));
        QVERIFY(fs::exists(fresh));
        QCOMPARE(SetList(f), QStringList{"a"});
    }

    void unwritableSetReportsAndKeepsTheChange()
    {
        MainWindowFixture f;
        WriteSet(f, "a", {"255"});
        f.Restart();
        const fs::path file = f.Folder() / "colors" / "a.color";
        // Write rights are removed for everyone after the set is open.
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        ScriptedMessageBoxes boxes;
        f.Window().ColorList1()->AddColorItem(0);
        QCOMPARE(boxes.Shown().size(), 1);
        // Masking with 0xF0 keeps only the icon bits, which must say error.
        QCOMPARE(boxes.Shown()[0].flags & 0xF0, unsigned(MB_ICONERROR));
        // Further edits of the same protected set do not repeat the message.
        f.Window().ColorList1()->AddColorItem(1);
        QCOMPARE(boxes.Shown().size(), 1);
        // Both additions stay in the list in memory, while the file still holds only 255.
        QCOMPARE(f.Window().ColorList1()->Items().Items(), (Items{"255", "0", "1"}));
        QCOMPARE(ReadSet(f, "a"), Items{"255"});
        // Gives the owner write rights back before the fixture goes.
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
};

QTEST_MAIN(SwatchLibraryTest)
#include "SwatchLibraryTest.moc"
