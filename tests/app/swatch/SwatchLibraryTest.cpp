// The main window's swatch area driven as a user would: sets are created, renamed,
// deleted and filled, with the dialogs and questions answered through the seams.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/platform/ColorPanel.h"
#include "app/swatch/TColorList.h"
#include "app/swatch/TForm3.h"
#include "core/swatch/SwatchFile.h"
#include "support/MainFormFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using namespace pigmora::platform;
using pigmora::testing::MainFormFixture;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// Answers the set name dialog: types the name and presses "確定"; the dialog may
// stay open (a refused name), which then counts as cancelled.
DialogHandler TypeSetName(const QString& name, QStringList* proposed = nullptr)
{
    return [name, proposed](QDialog& dialog) {
        auto& form = dynamic_cast<TForm3&>(dialog);
        if (proposed)
            proposed->append(form.Edit1()->text());
        form.Edit1()->setText(name);
        form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        return form.result();
    };
}

void WriteSet(const MainFormFixture& f, const std::string& name, const Items& items)
{
    fs::create_directories(f.Folder() / "colors");
    QVERIFY(SaveSwatchFile(f.Folder() / "colors" / (name + ".color"), items));
}

Items ReadSet(const MainFormFixture& f, const std::string& name)
{
    Items items;
    LoadSwatchFile(f.Folder() / "colors" / (name + ".color"), items);
    return items;
}

QStringList SetList(MainFormFixture& f)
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
        MainFormFixture f("[note]\r\nLastColorsName=b\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280", "-"});
        f.Restart();
        QCOMPARE(SetList(f), (QStringList{"a", "b"}));
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("b"));
        QCOMPARE(f.Form().ColorList1()->Items().Items(), (Items{"65280", "-"}));
    }

    void newSetProposesAFreeNameAndOpensIt()
    {
        MainFormFixture f;
        WriteSet(f, "新色票1", {});
        f.Restart();
        ScriptedDialogs dialogs;
        QStringList proposed;
        dialogs.Answer(TypeSetName("mine", &proposed));
        QVERIFY(f.Form().NewSet());
        QCOMPARE(proposed, QStringList{"新色票2"});
        QVERIFY(fs::exists(f.Folder() / "colors" / "mine.color"));
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("mine"));
        QCOMPARE(f.Form().ColorsName, std::string("mine"));
    }

    void newSetOverAnExistingNameEmptiesItAndListsItOnce()
    {
        MainFormFixture f;
        WriteSet(f, "abc", {"255", "-"});
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("abc"));
        boxes.Answer(IDYES);
        QVERIFY(f.Form().NewSet());
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].text, QString("已有相同名稱，確定覆蓋嗎？"));
        QCOMPARE(SetList(f), QStringList{"abc"});
        QCOMPARE(ReadSet(f, "abc"), Items{});
        QVERIFY(f.Form().ColorList1()->Items().Items().empty());
    }

    void refusedNamesKeepTheDialogOpen()
    {
        MainFormFixture f;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("a|b"));
        QVERIFY(!f.Form().NewSet());
        dialogs.Answer(TypeSetName(""));
        QVERIFY(!f.Form().NewSet());
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown()[0].text, QString("色票名稱中不可包含 \\/:*?\"<>|"));
        QCOMPARE(boxes.Shown()[1].text, QString("必須輸入檔名"));
        dialogs.Answer(TypeSetName("蓋子"));
        QVERIFY(f.Form().NewSet());
        QVERIFY(fs::exists(f.Folder() / "colors" / "蓋子.color"));
    }

    void renameKeepsTheItems()
    {
        MainFormFixture f("[note]\r\nLastColorsName=abc\r\n");
        WriteSet(f, "abc", {"255", "Header "});
        f.Restart();
        ScriptedDialogs dialogs;
        dialogs.Answer(TypeSetName("ABC"));
        f.Form().RenameOpenSet();
        QCOMPARE(SetList(f), QStringList{"ABC"});
        QVERIFY(!fs::exists(f.Folder() / "colors" / "abc.color"));
        QCOMPARE(ReadSet(f, "ABC"), (Items{"255", "Header "}));
        QCOMPARE(f.Form().ColorList1()->Items().Items(), (Items{"255", "Header "}));
    }

    void renameOntoAnotherSetWithYesLeavesOneSet()
    {
        MainFormFixture f("[note]\r\nLastColorsName=a\r\n");
        WriteSet(f, "a", {"255"});
        WriteSet(f, "b", {"65280"});
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer(TypeSetName("b"));
        boxes.Answer(IDYES);
        f.Form().RenameOpenSet();
        QCOMPARE(SetList(f), QStringList{"b"});
        QCOMPARE(ReadSet(f, "b"), Items{"255"});
        QCOMPARE(f.Form().ColorsName, std::string("b"));
    }

    void deleteLeavesNoSetAndAddingAsksForANewSet()
    {
        MainFormFixture f;
        WriteSet(f, "a", {"255"});
        f.Restart();
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        f.Form().DeleteOpenSet();
        QVERIFY(!f.Form().IsSetOpen());
        QVERIFY(!fs::exists(f.Folder() / "colors" / "a.color"));
        QVERIFY(f.Form().ColorList1()->Items().Items().empty());

        f.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Form()));
        f.Form().MainColor.SetRGB(18, 52, 86);
        ScriptedDialogs dialogs;
        dialogs.Answer(TypeSetName("fresh"));
        QTest::keyClick(&f.Form(), Qt::Key_Insert);
        QCOMPARE(dialogs.Unexpected(), 0);
        QCOMPARE(ReadSet(f, "fresh"), Items{"5649426"});
    }

    void addKeysWorkWhileAFieldHasTheFocus()
    {
        MainFormFixture f;
        WriteSet(f, "a", {});
        f.Restart();
        f.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Form()));
        auto* red = f.Find<QLineEdit>("EditRed");
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(ReadSet(f, "a"), Items{"-"});
    }

    void storedItemsLandBelowTheSelectionInReverseOrder()
    {
        MainFormFixture f;
        WriteSet(f, "a", {"0", "16777215"});
        f.Restart();
        TColorList* list = f.Form().ColorList1();
        list->Items().Select(0);
        QVERIFY(f.Form().StoreInOpenSet({"255", "-", "65280", "Note "}));
        const Items expected{"0", "65280", "-", "255", "16777215", "Note  "};
        QCOMPARE(list->Items().Items(), expected);
        QCOMPARE(ReadSet(f, "a"), expected);
        QVERIFY(list->Items().AutoSave);
        QVERIFY(list->Items().BlocksEnabled);
    }

    void stylesSwitchFromBothMenusAndAreRestored()
    {
        MainFormFixture f;
        TColorList* list = f.Form().ColorList1();
        for (int style : {0, 2, 3, 4, 1}) {
            f.Find<QAction>(QStringLiteral("MenuStyle%1").arg(style).toLatin1())->trigger();
            QCOMPARE(list->GetStyle(), style);
            QVERIFY(f.Find<QAction>(QStringLiteral("PopCStyle%1").arg(style).toLatin1())->isChecked());
        }
        f.Find<QAction>("PopCStyle4")->trigger();
        QCOMPARE(list->GetStyle(), 4);
        QVERIFY(f.Find<QAction>("MenuStyle4")->isChecked());
        QVERIFY(!f.Find<QAction>("MenuStyle1")->isChecked());
        f.Close();
        f.Restart();
        QCOMPARE(f.Form().ColorList1()->GetStyle(), 4);
        QVERIFY(f.Find<QAction>("PopCStyle4")->isChecked());
    }

    void unwritableSetReportsAndKeepsTheChange()
    {
        MainFormFixture f;
        WriteSet(f, "a", {"255"});
        f.Restart();
        const fs::path file = f.Folder() / "colors" / "a.color";
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        ScriptedMessageBoxes boxes;
        f.Form().ColorList1()->AddColorItem(0);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].flags & 0xF0, unsigned(MB_ICONERROR));
        // Further edits of the same protected set do not repeat the message.
        f.Form().ColorList1()->AddColorItem(1);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(f.Form().ColorList1()->Items().Items(), (Items{"255", "0", "1"}));
        QCOMPARE(ReadSet(f, "a"), Items{"255"});
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
};

QTEST_MAIN(SwatchLibraryTest)
#include "SwatchLibraryTest.moc"
