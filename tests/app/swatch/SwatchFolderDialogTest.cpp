// The swatch folder dialog driven as a user would: folders added, renamed by
// editing their labels and deleted, and the main window following the folder
// chosen there.
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/swatch/SwatchFolderDialog.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/swatch/SwatchFile.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace fs = std::filesystem;

namespace {

// A program folder with colors/ and the dialog shown over it.
struct Session {
    // Removed with the Session, taking the colors tree with it.
    QTemporaryDir dir;
    // Records every message box for the whole session and answers the ones scripted with Answer.
    ScriptedMessageBoxes boxes;
    // Empty until Open. Every helper below assumes Open has run.
    std::unique_ptr<SwatchFolderDialog> form;

    fs::path App() const { return dir.path().toStdString(); }
    fs::path Colors() const { return App() / "colors"; }

    // Builds the dialog over App() with current as the folder to select, then waits until it is
    // exposed so label editing and key clicks reach it.
    void Open(const fs::path& current)
    {
        form = std::make_unique<SwatchFolderDialog>(App(), current);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QTreeWidget* Tree() const { return form->findChild<QTreeWidget*>(QStringLiteral("TreeView1")); }
    void Click(const char* button) const { form->findChild<QToolButton*>(QString::fromLatin1(button))->click(); }
    // The editor that label editing opens sits under the tree's viewport. It is null when no edit
    // is open.
    QLineEdit* Editor() const { return Tree()->viewport()->findChild<QLineEdit*>(); }
    // Returns an empty string when nothing is current.
    QString Current() const { return Tree()->currentItem() ? Tree()->currentItem()->text(0) : QString(); }
    QTreeWidgetItem* Node(const QString& label) const
    {
        // Exact, recursive match. With duplicate labels at different depths, the first one found
        // wins.
        const auto found = Tree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void Select(const QString& label) const { Tree()->setCurrentItem(Node(label)); }
    QStringList Children(QTreeWidgetItem* node) const
    {
        QStringList labels;
        for (int i = 0; i < node->childCount(); ++i)
            labels << node->child(i)->text(0);
        return labels;
    }
    // Types over the open label editor and ends the edit with the key.
    void FinishEdit(const QString& text, Qt::Key key = Qt::Key_Return) const
    {
        QLineEdit* editor = Editor();
        QVERIFY(editor);
        // Selecting all first makes the insert replace the label instead of adding to it.
        editor->selectAll();
        if (!text.isNull())
            editor->insert(text);  // typed text, Chinese included
        QTest::keyClick(editor, key);
        // Waits for the editor to close, then lets the queued commit handling run before the
        // caller checks the tree or the disk.
        QTRY_VERIFY(!Editor() || !Editor()->isVisible());
        QCoreApplication::processEvents();
    }
    // SpeedButton1 opens an edit on the current label; FinishEdit then types the new name and
    // presses Return.
    void Rename(const QString& from, const QString& to) const
    {
        Select(from);
        Click("SpeedButton1");
        FinishEdit(to);
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& shown : boxes.Shown())
            texts << shown.text;
        return texts;
    }
};

// Creates the parent folders first, because SaveSwatchFile writes only the file.
void WriteSet(const fs::path& file, const std::vector<std::string>& items)
{
    fs::create_directories(file.parent_path());
    QVERIFY(SaveSwatchFile(file, items));
}

}  // namespace

class SwatchFolderDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTreeWithTheCurrentFolderSelected()
    {
        Session s;
        fs::create_directories(s.Colors() / "a" / "b");
        fs::create_directories(s.Colors() / "Z");
        fs::create_directories(s.Colors() / "m");
        s.Open(s.Colors() / "a" / "b");
        QTreeWidgetItem* root = s.Tree()->topLevelItem(0);
        QCOMPARE(s.Tree()->topLevelItemCount(), 1);
        QCOMPARE(root->text(0), QString("colors"));
        // The order a, m, Z shows the children are sorted without regard to case.
        QCOMPARE(s.Children(root), (QStringList{"a", "m", "Z"}));
        QVERIFY(root->isExpanded());
        QVERIFY(s.Node("a")->isExpanded());
        QCOMPARE(s.Current(), QString("b"));
        QVERIFY(s.Node("b")->isSelected());
        // SelectedPath follows the selected node from the start.
        QCOMPARE(s.form->SelectedPath, s.Colors() / "a" / "b");
        // Opening alone switches nothing.
        QVERIFY(!s.form->Changed);
        QCOMPARE(s.form->windowTitle(), QString("  色票目錄"));
        // The dialog opens at a fixed 209 × 269.
        QCOMPARE(s.form->size(), QSize(209, 269));
    }

    void addProposesTheNextNumberAndEditsIt()
    {
        Session s;
        // With number 1 taken, the add button proposes 2.
        fs::create_directories(s.Colors() / "新目錄 1");
        s.Open(s.Colors());
        // SpeedButton6 creates the folder on disk at once, selects it and opens its label for
        // editing.
        s.Click("SpeedButton6");
        QVERIFY(fs::is_directory(s.Colors() / "新目錄 2"));
        QCOMPARE(s.Current(), QString("新目錄 2"));
        QCOMPARE(s.form->SelectedPath, s.Colors() / "新目錄 2");
        QVERIFY(s.Editor() && s.Editor()->isVisible());
        QCOMPARE(s.Editor()->text(), QString("新目錄 2"));

        // Confirming the proposed name keeps it, without a message.
        s.FinishEdit(QString());
        QVERIFY(fs::is_directory(s.Colors() / "新目錄 2"));
        QCOMPARE(s.Current(), QString("新目錄 2"));
        QVERIFY(s.boxes.Shown().isEmpty());
        QVERIFY(!s.form->Changed);  // adding alone switches nothing
    }

    void addThenTypeTheWantedName()
    {
        Session s;
        fs::create_directories(s.Colors() / "web");
        s.Open(s.Colors() / "web");
        s.Click("SpeedButton6");
        // The proposed folder is renamed, not left beside the typed one, and it is made under the
        // selected folder web.
        s.FinishEdit("藍色");
        QVERIFY(fs::is_directory(s.Colors() / "web" / "藍色"));
        QVERIFY(!fs::exists(s.Colors() / "web" / "新目錄 1"));
        QCOMPARE(s.form->SelectedPath, s.Colors() / "web" / "藍色");
        // Unlike the bare add in the previous test, the rename that follows it sets Changed.
        QVERIFY(s.form->Changed);
    }

    // Each row gives the text typed over folder a, the one error box expected (empty for none) and
    // the label left afterwards. Every refusal keeps a.
    void renameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("label");  // the label afterwards
        QTest::newRow("sibling") << "b" << "目錄已存在" << "a";
        QTest::newRow("forbidden") << "x?y" << "目錄名稱中不可包含 \\/:*?\"<>|" << "a";
        QTest::newRow("not cp950") << "한" << "文字中含有無法以 Big5 (950) 儲存的字元：\n한" << "a";
        // 256 characters is refused as too long.
        QTest::newRow("too long") << QString(256, 'x') << "目錄名稱太長" << "a";
        // An empty name and the unchanged name are dropped without a message.
        QTest::newRow("empty") << "" << "" << "a";
        QTest::newRow("same") << "a" << "" << "a";
        QTest::newRow("new name") << "c" << "" << "c";
    }

    void renameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, label);
        Session s;
        // Folder a holds a set, so the check below proves the file moved with a renamed folder or
        // stayed put with a refused one.
        WriteSet(s.Colors() / "a" / "set.color", {"255"});
        fs::create_directories(s.Colors() / "b");
        s.Open(s.Colors());
        s.Select("a");
        s.Click("SpeedButton1");
        QLineEdit* editor = s.Editor();
        QVERIFY(editor);
        editor->selectAll();
        editor->insert(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!s.Editor() || !s.Editor()->isVisible());
        QCoreApplication::processEvents();

        QCOMPARE(s.Messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(s.boxes.Shown().front().flags, unsigned(MB_OK | MB_ICONERROR));
        QVERIFY(s.Node(label));
        QCOMPARE(s.Current(), label);
        QVERIFY(fs::exists(s.Colors() / label.toStdString() / "set.color"));
        // Changed is set only when the folder really got a new name.
        QCOMPARE(s.form->Changed, label != "a");
        QCOMPARE(s.form->SelectedPath, s.Colors() / label.toStdString());
        // After the rename, the siblings are sorted again: b, c.
        QCOMPARE(s.Children(s.Tree()->topLevelItem(0)), label == "c" ? (QStringList{"b", "c"}) : (QStringList{"a", "b"}));
    }

    void escapeEndsAnEditWithoutChange()
    {
        Session s;
        fs::create_directories(s.Colors() / "a");
        s.Open(s.Colors() / "a");
        s.Click("SpeedButton1");
        // Escape drops the typed text; neither the disk nor the tree changes.
        s.FinishEdit("other", Qt::Key_Escape);
        QVERIFY(fs::is_directory(s.Colors() / "a"));
        QVERIFY(!fs::exists(s.Colors() / "other"));
        QVERIFY(s.Node("a"));
        QVERIFY(!s.form->Changed);
    }

    void theRootCanNeitherBeRenamedNorDeleted()
    {
        Session s;
        fs::create_directories(s.Colors());
        s.Open(s.Colors());
        s.Click("SpeedButton1");
        // The root label never opens for editing.
        QVERIFY(!s.Editor() || !s.Editor()->isVisible());
        s.Click("SpeedButton7");
        // Deleting the root is refused without even a question.
        QVERIFY(s.boxes.Shown().isEmpty());
        QVERIFY(fs::is_directory(s.Colors()));
    }

    void deleteAsksFirst()
    {
        Session s;
        WriteSet(s.Colors() / "a" / "set.color", {"255"});
        // A nested set shows that deleting removes the whole subtree.
        WriteSet(s.Colors() / "a" / "inner" / "deep.color", {"-"});
        fs::create_directories(s.Colors() / "b");
        s.Open(s.Colors() / "a");

        s.boxes.Answer(IDNO);
        s.Click("SpeedButton7");
        QCOMPARE(s.Messages(), QStringList{"刪除目錄將一併刪除子目錄及色票且無法還原\n確定刪除目錄嗎？"});
        // The warning makes No the default button, so Enter keeps the folder.
        QCOMPARE(s.boxes.Shown().front().flags, unsigned(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
        QVERIFY(fs::exists(s.Colors() / "a" / "inner" / "deep.color"));
        QVERIFY(s.Node("a"));
        QVERIFY(!s.form->Changed);

        s.boxes.Answer(IDYES);
        s.Click("SpeedButton7");
        // The folder and every node below it go, and the sibling b stays.
        QVERIFY(!fs::exists(s.Colors() / "a"));
        QVERIFY(!s.Node("a"));
        QVERIFY(!s.Node("inner"));
        QVERIFY(fs::is_directory(s.Colors() / "b"));
        QVERIFY(s.form->Changed);
        QVERIFY(s.Tree()->currentItem());
        // After the deletion, SelectedPath is recomputed from whatever node became current.
        QCOMPARE(s.form->SelectedPath, s.form->NodePath(s.Tree()->currentItem()));
    }

    void linksAreNotShownSoNeverDeleted()
    {
        Session s;
        fs::create_directories(s.Colors());
        WriteSet(s.App() / "elsewhere" / "keep.color", {"255"});
        // The link points at a folder outside colors/. It is never listed, so the delete button
        // cannot reach what it points to.
        fs::create_directory_symlink(s.App() / "elsewhere", s.Colors() / "link");
        s.Open(s.Colors());
        QVERIFY(!s.Node("link"));
        QVERIFY(fs::exists(s.App() / "elsewhere" / "keep.color"));
    }

    // OK moves the main window to folder a, which lists x and y and opens x. Cancel leaves it on
    // the top folder with set top.
    void okSwitchesTheMainWindowCancelLeavesIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("openSet");
        QTest::newRow("ok") << "SpeedButton2" << QStringList{"x", "y"} << "x";
        QTest::newRow("cancel") << "SpeedButton3" << QStringList{"top"} << "top";
    }

    void okSwitchesTheMainWindowCancelLeavesIt()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, sets);
        QFETCH(QString, openSet);
        MainWindowFixture f;
        WriteSet(f.Folder() / "colors" / "top.color", {"255"});
        WriteSet(f.Folder() / "colors" / "a" / "y.color", {"-"});
        // y is written before x, so the order x, y checked below comes from sorting, not from
        // write order.
        WriteSet(f.Folder() / "colors" / "a" / "x.color", {"65280"});
        // Restart makes the main window list the sets just written.
        f.Restart();
        ScriptedDialogs dialogs;
        // Selects a, presses the row's button and returns the dialog's result as the exec()
        // answer.
        dialogs.Answer([button](QDialog& dialog) {
            auto& form = dynamic_cast<SwatchFolderDialog&>(dialog);
            auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            tree->setCurrentItem(tree->findItems("a", Qt::MatchExactly | Qt::MatchRecursive).front());
            form.findChild<QToolButton*>(button)->click();
            return form.result();
        });
        // SpeedButton13 is the main window's button that opens the folder dialog.
        f.Find<QToolButton>("SpeedButton13")->click();
        QCOMPARE(dialogs.Unexpected(), 0);
        auto* list = f.Find<QComboBox>("ComboBox1");
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        QCOMPARE(listed, sets);
        QCOMPARE(list->currentText(), openSet);
        // Both x and top hold one item, so either open set shows exactly one.
        QCOMPARE(f.Window().ColorList1()->Items().Items().size(), std::size_t(1));
    }

    void aRenameThenCancelStillSwitches()
    {
        MainWindowFixture f;
        WriteSet(f.Folder() / "colors" / "top.color", {"255"});
        WriteSet(f.Folder() / "colors" / "a" / "x.color", {"65280"});
        f.Restart();
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.Answer([](QDialog& dialog) {
            auto& form = dynamic_cast<SwatchFolderDialog&>(dialog);
            auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            QTreeWidgetItem* a = tree->findItems("a", Qt::MatchExactly | Qt::MatchRecursive).front();
            tree->setCurrentItem(a);
            // Calls the edit-finished handler directly, as if a's label had been changed to
            // renamed.
            form.TreeView1Edited(a, QStringLiteral("renamed"));
            form.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
            return form.result();
        });
        f.Find<QToolButton>("SpeedButton13")->click();
        // Even after Cancel, the main window follows the renamed folder and opens x, its one set.
        QCOMPARE(f.Window().ColorsPath, f.Folder() / "colors" / "renamed");
        QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("x"));
    }
};

QTEST_MAIN(SwatchFolderDialogTest)
#include "SwatchFolderDialogTest.moc"
