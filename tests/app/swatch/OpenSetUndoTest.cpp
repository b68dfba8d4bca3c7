// Undo and redo of the open set in the main window, by keys and by the 色票 menu:
// every kind of edit, each written back to the set's file at every step.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/capture/HistoryWindow.h"
#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ReadWholeFile;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;
using pigmora::testing::WriteWholeFile;

namespace fs = std::filesystem;

namespace {

// red, a separator, the caption "Head", green.
const QByteArray kStartBytes = "255\r\n-\r\nHead \r\n65280\r\n";

// Each value is one edit Run performs on the open set; the data rows pair it with the bytes the
// set's file must hold afterwards.
enum class Edit {
    AddCurrentColor,
    AddSeparator,
    AddCaption,
    DeleteKey,
    CtrlDelete,
    ClearButton,
    MoveDown,
    DeleteBlock,
    ToolStore,
    HistoryStore,
};

// The main window with the set "a" open and the window active, as a user has it.
struct OpenSet {
    // Members are built in order and destroyed in reverse, so the scripted boxes and dialogs are
    // already installed when the constructor body restarts the window, and are removed before the
    // fixture goes.
    MainWindowFixture f;
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;

    OpenSet()
    {
        // The set file must exist before Restart so the restarted window opens "a".
        fs::create_directories(f.Folder() / "colors");
        WriteWholeFile(SetFile("a"), kStartBytes);
        f.Restart();
        // Window shortcuts such as Ctrl+Z fire only while their window is active, hence the wait.
        f.Window().activateWindow();
        if (!QTest::qWaitForWindowActive(&f.Window()))
            qFatal("main window not active");
    }
    fs::path SetFile(const char* name) const { return f.Folder() / "colors" / (std::string(name) + ".color"); }
    QByteArray Bytes(const char* name = "a") const { return ReadWholeFile(SetFile(name)); }
    SwatchListWidget* List() { return f.Window().ColorList1(); }
    void Press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&f.Window(), Qt::Key(key), modifiers);
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    // Selects through the item model, then focuses the list box so keys sent to the list act on
    // that row.
    void SelectRow(int row)
    {
        List()->Items().Select(row);
        List()->ListBox()->setFocus();
    }
};

// Performs one edit as a user does, queuing beforehand any answer it needs; rows refer to
// kStartBytes: 0 red, 1 the separator, 2 "Head", 3 green.
void Run(OpenSet& s, Edit edit)
{
    switch (edit) {
    case Edit::AddCurrentColor:
        s.SelectRow(0);
        // Blue 255 is stored as 255 × 65536 = 16711680; the expected bytes show Ins puts it after
        // the selected red row.
        s.f.Window().MainColor.SetRGB(0, 0, 255);
        s.Press(Qt::Key_Insert);
        break;
    case Edit::AddSeparator: s.Press(Qt::Key_Insert, Qt::ShiftModifier); break;
    case Edit::AddCaption:
        s.SelectRow(1);
        // The answer is queued before the key, since the caption dialog runs modally inside
        // keyClick; with row 1 selected the caption lands after the separator.
        s.dialogs.Answer([](QDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("標題"));
            dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            return dialog.result();
        });
        s.Press(Qt::Key_Insert, Qt::ControlModifier);
        break;
    case Edit::DeleteKey:
        s.SelectRow(3);
        s.boxes.Answer(IDYES);
        QTest::keyClick(s.List()->ListBox(), Qt::Key_Delete);
        break;
    case Edit::CtrlDelete:
        s.SelectRow(0);
        // No answer is queued: Ctrl+Del must delete without asking, which the zero Unexpected
        // check in the test proves.
        QTest::keyClick(s.List()->ListBox(), Qt::Key_Delete, Qt::ControlModifier);
        break;
    case Edit::ClearButton:
        s.boxes.Answer(IDYES);
        s.f.Find<QToolButton>("SpeedButton8")->click();
        break;
    case Edit::MoveDown:
        s.SelectRow(0);
        QTest::keyClick(s.List()->ListBox(), Qt::Key_Down, Qt::ControlModifier);
        break;
    case Edit::DeleteBlock:
        // After the view change, the click at (15, 5) selects a cell; the expected bytes show
        // green is the one SpeedButton7 deletes once confirmed.
        s.f.Find<QAction>("MenuStyle4")->trigger();
        s.List()->Image1MouseDown(Qt::LeftButton, QPoint(15, 5));  // the second cell
        s.boxes.Answer(IDYES);
        s.f.Find<QToolButton>("SpeedButton7")->click();
        break;
    case Edit::ToolStore:
        s.SelectRow(0);
        // The expected bytes show the colours and separator going in after red in reverse order,
        // and the caption appended at the end with a second trailing space.
        s.f.Window().StoreInOpenSet({"1", "-", "2", "Tool "});
        break;
    case Edit::HistoryStore:
        // Two colour changes give the history entries to store; the expected bytes show 8 before
        // 7, newest first, after the set's last item.
        s.f.Window().MainColor.SetRGB(7, 0, 0);
        s.f.Window().MainColor.SetRGB(8, 0, 0);
        ToggleHistoryWindow(s.f.Window());
        HistoryForm->StoreInSet();
        HistoryForm->close();
        break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class OpenSetUndoTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the whole file after the edit; every row must undo back to kStartBytes.
    void everyEditIsUndoneAndRedoneInTheFile_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("Ins adds the current colour") << Edit::AddCurrentColor
            << QByteArray("255\r\n16711680\r\n-\r\nHead \r\n65280\r\n");
        QTest::newRow("Shift+Ins adds a separator") << Edit::AddSeparator
            << QByteArray("255\r\n-\r\nHead \r\n65280\r\n-\r\n");
        // 標題 in code page 950.
        QTest::newRow("Ctrl+Ins adds a caption") << Edit::AddCaption
            << QByteArray("255\r\n-\r\n\xBC\xD0\xC3\x44 \r\nHead \r\n65280\r\n");
        QTest::newRow("Del, confirmed") << Edit::DeleteKey << QByteArray("255\r\n-\r\nHead \r\n");
        QTest::newRow("Ctrl+Del") << Edit::CtrlDelete << QByteArray("-\r\nHead \r\n65280\r\n");
        QTest::newRow("clear all") << Edit::ClearButton << QByteArray();
        QTest::newRow("Ctrl+Down") << Edit::MoveDown << QByteArray("-\r\n255\r\nHead \r\n65280\r\n");
        QTest::newRow("delete a block") << Edit::DeleteBlock << QByteArray("255\r\n-\r\nHead \r\n");
        QTest::newRow("a tool's store") << Edit::ToolStore
            << QByteArray("255\r\n2\r\n-\r\n1\r\n-\r\nHead \r\n65280\r\nTool  \r\n");
        QTest::newRow("the history's store") << Edit::HistoryStore
            << QByteArray("255\r\n-\r\nHead \r\n65280\r\n8\r\n7\r\n0\r\n");
    }
    void everyEditIsUndoneAndRedoneInTheFile()
    {
        QFETCH(Edit, edit);
        QFETCH(QByteArray, after);
        OpenSet s;
        auto* undo = s.f.Find<QAction>("UndoSwatchEdit");
        auto* redo = s.f.Find<QAction>("RedoSwatchEdit");
        // A freshly opened set has no history, so both actions start disabled.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        Run(s, edit);
        QCOMPARE(s.Bytes(), after);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // One Ctrl+Z takes back the whole edit, even a tool's store that adds several items, and
        // the file is rewritten at once.
        s.Undo();
        QCOMPARE(s.Bytes(), kStartBytes);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        // Ctrl+Shift+Z and Ctrl+Y both redo.
        s.Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.Bytes(), after);
        s.Undo();
        QCOMPARE(s.Bytes(), kStartBytes);
        s.Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.Bytes(), after);
        // The menu items do the same.
        undo->trigger();
        QCOMPARE(s.Bytes(), kStartBytes);
        redo->trigger();
        QCOMPARE(s.Bytes(), after);
        // Zero unexpected counts show the edit raised no question or dialog beyond those queued
        // for it.
        QCOMPARE(s.dialogs.Unexpected(), 0);
        QCOMPARE(s.boxes.Unexpected(), 0);
    }

    void undoingADeletionBringsBackTheSelectedColour()
    {
        OpenSet s;
        s.SelectRow(3);
        s.boxes.Answer(IDYES);
        QTest::keyClick(s.List()->ListBox(), Qt::Key_Delete);
        QCOMPARE(s.boxes.Shown().size(), 1);
        // The question no longer says the colour is lost for good.
        QCOMPARE(s.boxes.Shown()[0].text, QString("刪除後可用「復原」(Ctrl+Z) 還原\n確定刪除嗎？"));
        s.Undo();
        // Undo brings back the selection on row 3 as well as the colour 65280 in it.
        QCOMPARE(s.List()->Items().Selected(), 3);
        QCOMPARE(s.List()->Items().Item(3), std::string("65280"));
    }

    void clearIsUndoneAfterLaterEdits()
    {
        OpenSet s;
        s.boxes.Answer(IDYES);
        s.f.Find<QToolButton>("SpeedButton8")->click();
        QCOMPARE(s.boxes.Shown()[0].text, QString("清除全部後可用「復原」(Ctrl+Z) 還原\n確定全部清除嗎？"));
        QCOMPARE(s.Bytes(), QByteArray());
        // 101 insertions after the clear, each its own step; the clear is still undoable after
        // undoing them all, so the history holds at least 102 steps.
        for (int red = 1; red <= 101; ++red) {
            s.f.Window().MainColor.SetRGB(red, 0, 0);
            s.Press(Qt::Key_Insert);
        }
        for (int step = 0; step < 101; ++step)
            s.Undo();
        QCOMPARE(s.Bytes(), QByteArray());
        s.Undo();
        QCOMPARE(s.Bytes(), kStartBytes);
    }

    void anImportIsOneStep()
    {
        OpenSet s;
        // Held, the append and the save form one history step: a single undo removes all three
        // colours and leaves nothing more to undo.
        s.f.Window().HoldOpenSet(true);
        s.f.Window().AppendToOpenSet({"1", "2", "3"});
        s.f.Window().SaveOpenSet();
        s.f.Window().HoldOpenSet(false);
        QCOMPARE(s.Bytes(), kStartBytes + "1\r\n2\r\n3\r\n");
        s.Undo();
        QCOMPARE(s.Bytes(), kStartBytes);
        QVERIFY(!s.f.Find<QAction>("UndoSwatchEdit")->isEnabled());
    }

    void undoKeysWorkWhileAFieldHasTheFocus()
    {
        OpenSet s;
        s.Press(Qt::Key_Insert, Qt::ShiftModifier);
        // These line edits handle Ctrl+Z and Ctrl+Y themselves by default, yet the keys must still
        // act on the set.
        for (const char* name : {"EditHTML", "EditRed", "EditOkL"}) {
            auto* field = s.f.Find<QLineEdit>(name);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(s.Bytes(), kStartBytes);
            QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(s.Bytes(), kStartBytes + "-\r\n");
        }
    }

    void openingAnotherSetDropsTheHistory()
    {
        OpenSet s;
        WriteWholeFile(s.SetFile("b"), "0\r\n");
        // Rereads the folder so the new file "b" shows up in the set list; index 0 is "a" and
        // index 1 is "b", as the checks below confirm.
        s.f.Window().ReloadSwatchFolder(false);
        auto* sets = s.f.Find<QComboBox>("ComboBox1");
        sets->setCurrentIndex(0);
        s.f.Window().ComboBox1Change();
        s.SelectRow(0);
        QTest::keyClick(s.List()->ListBox(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(s.Bytes(), QByteArray("-\r\nHead \r\n65280\r\n"));

        sets->setCurrentIndex(1);
        s.f.Window().ComboBox1Change();
        // Switching sets leaves undo disabled, and the Undo pressed next changes neither file.
        QVERIFY(!s.f.Find<QAction>("UndoSwatchEdit")->isEnabled());
        s.Undo();
        QCOMPARE(s.Bytes("b"), QByteArray("0\r\n"));
        QCOMPARE(s.Bytes("a"), QByteArray("-\r\nHead \r\n65280\r\n"));
        // Back on the first set its history is gone too.
        sets->setCurrentIndex(0);
        s.f.Window().ComboBox1Change();
        // Switching back does not restore a's history: the Ctrl+Del made on it stays.
        s.Undo();
        QCOMPARE(s.Bytes("a"), QByteArray("-\r\nHead \r\n65280\r\n"));
    }

    void renamingKeepsTheHistoryUnderTheNewName()
    {
        OpenSet s;
        s.SelectRow(0);
        QTest::keyClick(s.List()->ListBox(), Qt::Key_Delete, Qt::ControlModifier);
        // The name dialog, answered in advance, gets "c"; the undo after the rename writes the old
        // contents to c.color and never recreates a.color.
        s.dialogs.Answer([](QDialog& dialog) {
            auto& form = dynamic_cast<SetNameDialog&>(dialog);
            form.Edit1()->setText(QStringLiteral("c"));
            form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            return form.result();
        });
        s.f.Window().RenameOpenSet();
        QVERIFY(!fs::exists(s.SetFile("a")));
        QVERIFY(s.f.Find<QAction>("UndoSwatchEdit")->isEnabled());
        s.Undo();
        QCOMPARE(s.Bytes("c"), kStartBytes);
        QVERIFY(!fs::exists(s.SetFile("a")));
    }

    void deletingTheOpenSetLeavesNothingToUndo()
    {
        OpenSet s;
        s.Press(Qt::Key_Insert, Qt::ShiftModifier);
        s.boxes.Answer(IDYES);
        // Deleting the set also drops its history, so the undo after it neither recreates the file
        // nor refills the list.
        s.f.Window().DeleteOpenSet();
        QVERIFY(!s.f.Find<QAction>("UndoSwatchEdit")->isEnabled());
        s.Undo();
        QVERIFY(!fs::exists(s.SetFile("a")));
        QVERIFY(s.List()->Items().Items().empty());
    }

    void toolListsStillSayADeletionIsFinal()
    {
        // A list outside the main window has no undo behind it, so its question still says the
        // deletion is final; IDNO answers it.
        SwatchListWidget tool;
        tool.Items().SetItems({"1"});
        tool.Items().Select(0);
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        tool.DeleteSelected(0, true);
        QCOMPARE(boxes.Shown()[0].text, QString("刪除後無法還原\n確定刪除嗎？"));
    }
};

QTEST_MAIN(OpenSetUndoTest)
#include "OpenSetUndoTest.moc"
