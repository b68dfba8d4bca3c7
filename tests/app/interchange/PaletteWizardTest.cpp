// The import/export wizard opened from the 色票 menu and driven by keys and clicks
// as a user would: format, path, import option, and every message on the way.
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include "app/interchange/PaletteWizard.h"
#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/interchange/AcoFormat.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "support/FakeToolHost.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

using Items = std::vector<std::string>;
namespace fs = std::filesystem;

// The shared set is red, a separator, the caption Sky, then blue. OpenSet stores these items, and
// the expected results are built from them.
const Items kSet = {ColorItemText(MakeColor(255, 0, 0)), "-", TextItemText("Sky"), ColorItemText(MakeColor(0, 0, 255))};

// The main window with the seams, and the wizard while it runs.
struct Session {
    MainWindowFixture f;
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    // Set only while the wizard's scripted answer in RunWizardBy is running, and cleared when it
    // ends.
    QDialog* wizard = nullptr;

    // The same named lookup as on the wizard, ending the run with qFatal when a control is
    // missing. Only valid while wizard is set.
    template <typename T>
    T* Find(const char* name)
    {
        T* child = wizard->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control named %s", name);
        return child;
    }

    // Answers the next new-set dialog with the name.
    void NameNewSet(const QString& name)
    {
        // The answer types the name into Edit1, presses Button1 and returns the form's result as
        // the dialog's outcome.
        dialogs.Answer([name](QDialog& dialog) {
            auto& form = dynamic_cast<SetNameDialog&>(dialog);
            form.Edit1()->setText(name);
            form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            return form.result();
        });
    }

    // Creates a set named open through the new-set dialog, fills its list with kSet and saves it
    // to the open set's path. colors/open.color then holds kSet.
    void OpenSet()
    {
        NameNewSet(QStringLiteral("open"));
        QVERIFY(f.Window().NewSet());
        f.Window().ColorList1()->Items().SetItems(kSet);
        QVERIFY(f.Window().ColorList1()->SaveItems(f.Window().OpenSetPath()));
    }

    // Opens the wizard from the menu and runs the script while it is shown;
    // returns the dialog's result. newSetName answers a new-set dialog the wizard opens.
    int RunWizard(const char* menuAction, const std::function<void(Session&)>& script, const QString& newSetName = {})
    {
        // A menu trigger runs the wizard before returning, so later is false.
        return RunWizardBy([this, menuAction] { f.Find<QAction>(menuAction)->trigger(); }, script, newSetName,
                           false);
    }

    // The same, with the wizard opened by open; later, from the event loop, when
    // later is set, which then waits for it.
    int RunWizardBy(const std::function<void()>& open, const std::function<void(Session&)>& script,
                    const QString& newSetName, bool later)
    {
        // -1 means no result yet. It is returned when the wizard never appeared or did not finish
        // within the wait.
        int result = -1;
        // The wizard's answer is registered before any new-set answer; the wizard claims the first
        // scripted dialog.
        dialogs.Answer([this, &script, &result](QDialog& dialog) {
            wizard = &dialog;
            dialog.show();
            dialog.activateWindow();
            // The script runs only once the wizard is active; otherwise it is skipped and the
            // wizard is rejected.
            if (QTest::qWaitForWindowActive(&dialog))
                script(*this);
            // A wizard still visible after the script is rejected so the call can return. Its
            // result is then Rejected.
            if (dialog.isVisible())
                dialog.reject();
            result = dialog.result();
            // Clearing wizard stops Find from reaching a dialog that has finished.
            wizard = nullptr;
            return result;
        });
        if (!newSetName.isEmpty())
            NameNewSet(newSetName);
        open();
        // When the wizard opens from the event loop, as after a drop, the call waits up to 10 s
        // for the answer to set result.
        if (later)
            (void)QTest::qWaitFor([&result] { return result != -1; }, 10000);  // -1 tells the caller
        return result;
    }

    // Files dropped on the main window, or on one of its controls; true when taken.
    bool DropFiles(const QStringList& paths, QWidget* target = nullptr)
    {
        // Without a target, the drop goes to the main window itself.
        target = target ? target : &f.Window();
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        mime.setUrls(urls);
        const QPoint at = target->rect().center();
        // Sends a drag-enter and, only if it is accepted, a drop at the target's centre. A refused
        // enter returns false without any drop, as a real drag would.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    void Press(Qt::Key key)
    {
        // Keys go to the focused control, or to the wizard when nothing has focus, as a keyboard
        // would deliver them.
        QWidget* target = wizard->focusWidget() ? wizard->focusWidget() : wizard;
        QTest::keyClick(target, key);
    }

    void ChooseFormat(const QString& format)
    {
        auto* list = Find<QListWidget>("ListBox1");
        list->setFocus();
        // Presses Down until the wanted format is current or the last row is reached. The loop
        // never moves up, so the format must lie at or below the current row; QCOMPARE catches it
        // otherwise.
        while (list->currentItem()->text() != format && list->currentRow() < list->count() - 1)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(), format);
    }

    void TypePath(const QString& path)
    {
        auto* edit = Find<QLineEdit>("EditPath");
        edit->setFocus();
        // Selecting all and pressing Backspace clears the field by keystrokes. The path is then
        // typed one character at a time.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, path);
    }

    int Page() { return Find<QStackedWidget>("PageControl1")->currentIndex(); }
    // Empty when no box has been shown.
    QString LastBox() const { return boxes.Shown().isEmpty() ? QString() : boxes.Shown().last().text; }
};

// Whether the whole list is in view, without scrolling, with the buttons below it.
bool AllFormatsInView(QDialog& wizard, QListWidget* list)
{
    // All formats are in view when the list cannot scroll and its last row ends inside the
    // viewport. Button2 must also lie inside the dialog and below the list.
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    const auto* finish = wizard.findChild<QPushButton*>(QStringLiteral("Button2"));
    return list->verticalScrollBar()->maximum() == 0 && last.bottom() < list->viewport()->height() &&
           finish->geometry().bottom() < wizard.height() && finish->y() > list->geometry().bottom();
}

QStringList Formats(QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

}  // namespace

class PaletteWizardTest : public QObject {
    Q_OBJECT

private slots:
    // With no set open, N14 stays enabled, but triggering it only shows an error box. No dialog is
    // opened, so no scripted answer goes unused.
    void exportWithNoSetOpenNeverShowsTheWizard()
    {
        Session s;
        QVERIFY(s.f.Find<QAction>("N14")->isEnabled());
        s.f.Find<QAction>("N14")->trigger();
        QCOMPARE(s.LastBox(), QStringLiteral("尚未選擇色票"));
        QCOMPARE(s.boxes.Shown().last().flags, MB_OK | MB_ICONERROR);
        QCOMPARE(s.dialogs.Unexpected(), 0);
    }

    void formatsDependOnTheMode()
    {
        Session s;
        s.OpenSet();
        QStringList exported, imported;
        QString explanation;
        // Both lists are captured in order; the import list lacks AI, CSS and HTML.
        s.RunWizard("N14", [&](Session& w) {
            QCOMPARE(w.wizard->windowTitle(), QStringLiteral("匯出色票精靈"));
            exported = Formats(w.Find<QListWidget>("ListBox1"));
            QVERIFY(AllFormatsInView(*w.wizard, w.Find<QListWidget>("ListBox1")));
            explanation = w.Find<QLabel>("StaticText1")->text();
            w.ChooseFormat(QStringLiteral("AI"));
            // Choosing a format updates the description label at once.
            QCOMPARE(w.Find<QLabel>("StaticText1")->text(), QStringLiteral("支援此格式的軟體：Illustrator。"));
        });
        s.RunWizard("N15", [&](Session& w) {
            QCOMPARE(w.wizard->windowTitle(), QStringLiteral("匯入色票精靈"));
            imported = Formats(w.Find<QListWidget>("ListBox1"));
            QVERIFY(AllFormatsInView(*w.wizard, w.Find<QListWidget>("ListBox1")));
        });
        QCOMPARE(exported, QStringList({"COLOR", "ACT", "ACF", "ACO", "AI", "USL", "CSS", "HTML", "GPL", "ASE"}));
        QCOMPARE(imported, QStringList({"COLOR", "ACT", "ACF", "ACO", "USL", "GPL", "ASE"}));
        // The description of the first format, captured before any choice, names the program
        // itself.
        QCOMPARE(explanation, QStringLiteral("支援此格式的軟體：Pigmora。"));
    }

    void enterExportsAndCloses()
    {
        Session s;
        s.OpenSet();
        const QString path = QString::fromStdString((s.f.Folder() / "out.aco").string());
        const int result = s.RunWizard("N14", [&](Session& w) {
            w.ChooseFormat(QStringLiteral("ACO"));
            // Return on the format page moves to the path page. There Button2 becomes the finish
            // button and Button1 (back) appears.
            w.Press(Qt::Key_Return);
            QCOMPARE(w.Page(), 1);
            QCOMPARE(w.Find<QPushButton>("Button2")->text(), QStringLiteral("完成"));
            QVERIFY(w.Find<QPushButton>("Button1")->isVisible());
            w.TypePath(path);
            w.Press(Qt::Key_Return);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ExportSource source;
        source.items = kSet;
        ExchangeNotes notes;
        // The file is compared byte for byte with WriteAcoPalette over kSet, so the wizard writes
        // exactly what the format code produces.
        QCOMPARE(file.readAll().toStdString(), WriteAcoPalette(source, notes));
        // The separator between red and the caption "Sky" does not come back from ACO.
        QCOMPARE(s.boxes.Shown().size(), 1);
        QCOMPARE(s.LastBox(), QStringLiteral("ACO 檔案無法保存色票中的 1 條分隔線，已省略。"));
    }

    void exportSaysWhatTheFormatDrops()
    {
        Session s;
        s.OpenSet();
        const QString path = QString::fromStdString((s.f.Folder() / "out.act").string());
        s.RunWizard("N14", [&](Session& w) {
            w.ChooseFormat(QStringLiteral("ACT"));
            w.Press(Qt::Key_Return);
            w.TypePath(path);
            w.Press(Qt::Key_Return);
        });
        // ACT drops both the caption and the separator, so both notes appear, one line each.
        QCOMPARE(s.LastBox(), QStringLiteral("ACT 檔案無法保存色票中的 1 個文字項目，已省略。\n"
                                             "ACT 檔案無法保存色票中的 1 條分隔線，已省略。"));
        QVERIFY(QFile::exists(path));
    }

    // An empty path, a name with no folder and a folder that does not exist each keep the wizard
    // on the path page and show a message.
    void exportPathErrorsKeepTheWizardOpen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "尚未選擇檔案路徑!!";
        QTest::newRow("bare name") << "bare.act" << "路徑不正確!!";
        QTest::newRow("missing folder") << "/no/such/folder/x.act" << "路徑不正確!!";
    }

    void exportPathErrorsKeepTheWizardOpen()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        Session s;
        s.OpenSet();
        bool stayed = false;
        s.RunWizard("N14", [&](Session& w) {
            w.ChooseFormat(QStringLiteral("ACT"));
            w.Press(Qt::Key_Return);
            w.TypePath(path);
            w.Press(Qt::Key_Return);
            stayed = w.wizard->isVisible() && w.Page() == 1;
        });
        QVERIFY(stayed);
        QCOMPARE(s.LastBox(), message);
        // The bare name must not have been written relative to the working folder.
        QVERIFY(!QFile::exists(QStringLiteral("bare.act")));
    }

    void backReturnsToTheFormatsAndNextRenamesThePath()
    {
        Session s;
        s.OpenSet();
        s.RunWizard("N14", [&](Session& w) {
            // Return with the first format still selected moves on, so the typed path is in COLOR
            // form.
            w.Press(Qt::Key_Return);
            w.TypePath(QStringLiteral("/tmp/palette.color"));
            // Back returns to page 0, hides Button1 and restores the Next caption.
            w.Find<QPushButton>("Button1")->click();
            QCOMPARE(w.Page(), 0);
            QVERIFY(w.Find<QPushButton>("Button1")->isHidden());
            QCOMPARE(w.Find<QPushButton>("Button2")->text(), QStringLiteral("下一步"));
            w.ChooseFormat(QStringLiteral("GPL"));
            // Switching to GPL and going on again swaps the path's extension: /tmp/palette.color
            // becomes /tmp/palette.gpl.
            w.Find<QPushButton>("Button2")->click();
            QCOMPARE(w.Find<QLineEdit>("EditPath")->text(), QStringLiteral("/tmp/palette.gpl"));
        });
    }

    void browsingUsesTheFormatFilterAndExtension()
    {
        Session s;
        s.OpenSet();
        // The scripted file dialog answers with a .txt name. The wizard replaces the extension
        // with the chosen format's, giving name.ase.
        s.dialogs.AnswerFile(QStringLiteral("/tmp/chosen/name.txt"));
        s.RunWizard("N14", [&](Session& w) {
            w.ChooseFormat(QStringLiteral("ASE"));
            w.Press(Qt::Key_Return);
            w.Find<QPushButton>("SpeedButton1")->click();
            QCOMPARE(w.Find<QLineEdit>("EditPath")->text(), QStringLiteral("/tmp/chosen/name.ase"));
        });
        // Exactly one save-file request was made, using the ASE filter.
        QCOMPARE(s.dialogs.FileRequests().size(), 1);
        QCOMPARE(s.dialogs.FileRequests()[0].kind, FileDialogRequest::SaveFile);
        QCOMPARE(s.dialogs.FileRequests()[0].filter, QStringLiteral("ASE files (*.ase)"));
    }

    void importIntoANewSetSelectsIt()
    {
        Session s;
        s.OpenSet();
        const fs::path input = s.f.Folder() / "in.gpl";
        {
            QFile file(QString::fromStdString(input.string()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The expected set shows how the two entries arrive. The named entry comes in as its
            // caption followed by its colour, and the Untitled one as a bare colour after a
            // separator.
            file.write("GIMP Palette\nName: x\n#\n255 128 0 Orange\n0 0 0\tUntitled\n");
        }
        const int result = s.RunWizard("N15", [&](Session& w) {
            w.ChooseFormat(QStringLiteral("GPL"));
            w.Press(Qt::Key_Return);
            QCOMPARE(w.Find<QPushButton>("Button2")->text(), QStringLiteral("下一步"));
            w.TypePath(QString::fromStdString(input.string()));
            w.Press(Qt::Key_Return);
            // The import's third page opens with RadioButton1, the new-set choice, checked, and
            // Button2 reads finish.
            QCOMPARE(w.Page(), 2);
            QVERIFY(w.Find<QRadioButton>("RadioButton1")->isChecked());
            QCOMPARE(w.Find<QPushButton>("Button2")->text(), QStringLiteral("完成"));
            w.Press(Qt::Key_Return);
        }, QStringLiteral("imported"));
        QCOMPARE(result, int(QDialog::Accepted));
        const Items expected = {TextItemText("Orange"), ColorItemText(MakeColor(255, 128, 0)), "-",
                                ColorItemText(MakeColor(0, 0, 0))};
        Items stored;
        // The new set is saved as colors/imported.color, selected in ComboBox1 and shown in the
        // list with AutoSave and BlocksEnabled on.
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "imported.color", stored));
        QCOMPARE(stored, expected);
        QCOMPARE(s.f.Find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("imported"));
        QCOMPARE(s.f.Window().ColorList1()->Items().Items(), expected);
        QVERIFY(s.f.Window().ColorList1()->Items().AutoSave);
        QVERIFY(s.f.Window().ColorList1()->Items().BlocksEnabled);

        // Undone, the import leaves the new set empty; the set it came from is not touched.
        s.f.Find<QAction>("UndoSwatchEdit")->trigger();
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "imported.color", stored));
        QCOMPARE(stored, Items{});
        // The import is a single undo step, so after one undo Undo is disabled.
        QVERIFY(!s.f.Find<QAction>("UndoSwatchEdit")->isEnabled());
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "open.color", stored));
        QCOMPARE(stored, kSet);
    }

    void importAppendsToTheOpenSet()
    {
        Session s;
        s.OpenSet();
        const fs::path input = s.f.Folder() / "in.act";
        QVERIFY(SaveSwatchFile(s.f.Folder() / "unused.color", {}));
        {
            QFile file(QString::fromStdString(input.string()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The three bytes written are expected to come back as one colour, MakeColor(1, 2, 3).
            file.write("\x01\x02\x03", 3);
        }
        s.RunWizard("N15", [&](Session& w) {
            w.ChooseFormat(QStringLiteral("ACT"));
            w.Press(Qt::Key_Return);
            w.TypePath(QString::fromStdString(input.string()));
            w.Press(Qt::Key_Return);
            // RadioButton2 appends to the open set, so no new-set dialog opens and Unexpected
            // stays 0.
            w.Find<QRadioButton>("RadioButton2")->click();
            w.Press(Qt::Key_Return);
        });
        Items expected = kSet;
        expected.push_back(ColorItemText(MakeColor(1, 2, 3)));
        Items stored;
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "open.color", stored));
        QCOMPARE(stored, expected);
        // The colour is appended after kSet in open.color.
        QCOMPARE(s.dialogs.Unexpected(), 0);

        // The whole import is one step.
        s.f.Find<QAction>("UndoSwatchEdit")->trigger();
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "open.color", stored));
        QCOMPARE(stored, kSet);
        s.f.Find<QAction>("RedoSwatchEdit")->trigger();
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / "open.color", stored));
        QCOMPARE(stored, expected);
    }

    // Any host will do: the wizard holds the open set while the file's colours
    // arrive, appends them as read and writes the set once.
    void importHoldsTheOpenSetWhileTheColorsArrive()
    {
        testing::FakeToolHost host;
        host.openSet = kSet;
        QTemporaryDir folder;
        const QString input = folder.filePath(QStringLiteral("in.act"));
        {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x01\x02\x03", 3);
        }
        // The wizard runs directly over a fake host, without the main window.
        PaletteWizard wizard(host, PaletteExchange::ImportMode, host.HostWindow());
        wizard.show();
        auto* formats = wizard.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        // The format is chosen by row index rather than by keys.
        formats->setCurrentRow(static_cast<int>(Formats(formats).indexOf(QStringLiteral("ACT"))));
        auto* next = wizard.findChild<QPushButton*>(QStringLiteral("Button2"));
        next->click();
        wizard.findChild<QLineEdit*>(QStringLiteral("EditPath"))->setText(input);
        next->click();
        wizard.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
        next->click();

        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        Items expected = kSet;
        expected.push_back(ColorItemText(MakeColor(1, 2, 3)));
        // The host's counters show one store, no appends made while the set was unheld, the hold
        // released and no new-set dialog.
        QCOMPARE(host.openSet, expected);
        QCOMPARE(host.stores, 1);
        QCOMPARE(host.unheldAppends, 0);
        QVERIFY(!host.held);
        QCOMPARE(host.newSetDialogs, 0);
    }

    // Drops land on the window, on the swatch list or on Panel8; append decides which radio choice
    // the script makes.
    void droppedPaletteFileStartsItsImport_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<QString>("target");  // empty: the window
        QTest::newRow("into a new set") << false << QString();
        QTest::newRow("appended to the open set") << true << QString();
        QTest::newRow("dropped on the swatch list") << true << "ListBox";
        QTest::newRow("dropped on the current colour") << false << "Panel8";
    }

    void droppedPaletteFileStartsItsImport()
    {
        QFETCH(bool, append);
        QFETCH(QString, target);
        Session s;
        // The target is looked up before the set is opened. For a scroll area the drop goes to its
        // viewport, which receives the drag events.
        QWidget* on = target.isEmpty() ? nullptr : s.f.Find<QWidget>(target.toLatin1().constData());
        if (auto* list = qobject_cast<QAbstractScrollArea*>(on))
            on = list->viewport();
        s.OpenSet();
        // The upper-case .ACT extension is still taken as an ACT file.
        const QString input = QString::fromStdString((s.f.Folder() / "dropped.ACT").string());
        {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x01\x02\x03", 3);
        }
        bool asked = false;
        // The drop opens the wizard later from the event loop, so later is true. The script checks
        // that it starts on page 2 with the path, the format and the new-set choice already filled
        // in.
        const int result = s.RunWizardBy([&] { QVERIFY(s.DropFiles({input}, on)); }, [&](Session& w) {
            // The wizard asks what the wizard asks once the file is chosen.
            asked = w.Page() == 2 && w.Find<QLineEdit>("EditPath")->text() == input &&
                    w.Find<QListWidget>("ListBox1")->currentItem()->text() == QStringLiteral("ACT") &&
                    w.Find<QRadioButton>("RadioButton1")->isChecked() &&
                    w.Find<QPushButton>("Button2")->text() == QStringLiteral("完成");
            if (append)
                w.Find<QRadioButton>("RadioButton2")->click();
            w.Press(Qt::Key_Return);
        }, append ? QString() : QStringLiteral("dropped"), true);
        QVERIFY(asked);
        QCOMPARE(result, int(QDialog::Accepted));
        // A new set holds only the imported colour; appending adds it after kSet.
        Items expected = append ? kSet : Items{};
        expected.push_back(ColorItemText(MakeColor(1, 2, 3)));
        Items stored;
        QVERIFY(LoadSwatchFile(s.f.Folder() / "colors" / (append ? "open.color" : "dropped.color"), stored));
        QCOMPARE(stored, expected);
        QCOMPARE(s.dialogs.Unexpected(), 0);
    }

    // Refused drops include a text file, a file of an export-only format, two files at once and a
    // non-local URL. None of them opens a dialog.
    void dropsThatAreNoPaletteFileAreRefused()
    {
        Session s;
        const QString folder = QString::fromStdString(s.f.Folder().string());
        for (const QString& name : {QStringLiteral("notes.txt"), QStringLiteral("export-only.css")})
            QVERIFY2(!s.DropFiles({folder + QLatin1Char('/') + name}), qPrintable(name));
        // Two palette files dropped together are refused as a whole.
        QVERIFY(!s.DropFiles({folder + QStringLiteral("/a.act"), folder + QStringLiteral("/b.act")}));
        QMimeData remote;
        remote.setUrls({QUrl(QStringLiteral("https://example.org/a.act"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.f.Window(), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(s.dialogs.Unexpected(), 0);
    }

    void importFailuresSayWhatWentWrong_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // For the missing file no bytes are written, and the expected message is completed with
        // the path in the check.
        QTest::newRow("missing file") << "ACO" << QByteArray() << "找不到檔案!!\n";
        QTest::newRow("acf without data") << "ACF" << QByteArray("ACF 1.0\r\n65535 0 0\r\n")
                                          << "無法匯入檔案!!\n這不是 ACF 格式的檔案。";
        QTest::newRow("not an ase file") << "ASE" << QByteArray("nothing") << "無法匯入檔案!!\n這不是 ASE 格式的檔案。";
        QTest::newRow("aco cut short") << "ACO" << QByteArray("\0\1\0\2\0\0\xFF\xFF", 8)
                                       << "無法匯入檔案!!\n檔案不完整，在顏色資料中途結束。";
    }

    void importFailuresSayWhatWentWrong()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Session s;
        const QString path = QString::fromStdString((s.f.Folder() / "in.file").string());
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Counts the files in the colors folder, or 0 when it cannot be listed, so the check can
        // show that no set was created.
        const auto setFiles = [&s] {
            std::error_code error;
            const fs::directory_iterator files(s.f.Folder() / "colors", error);
            return error ? 0 : std::distance(fs::begin(files), fs::end(files));
        };
        const auto setsBefore = setFiles();
        bool stayed = false;
        s.RunWizard("N15", [&](Session& w) {
            w.ChooseFormat(format);
            w.Press(Qt::Key_Return);
            w.TypePath(path);
            w.Press(Qt::Key_Return);
            // The third Return presses finish on the option page. A failed read must keep the
            // wizard on page 2.
            w.Press(Qt::Key_Return);
            stayed = w.wizard->isVisible() && w.Page() == 2;
        });
        QVERIFY(stayed);
        // Only in the missing-file row is the message followed by the path.
        QCOMPARE(s.LastBox(), bytes.isEmpty() ? message + path : message);
        // The file is read before a new set is asked for: a failure leaves no set behind.
        QCOMPARE(s.dialogs.Unexpected(), 0);
        QCOMPARE(setFiles(), setsBefore);
    }
};

QTEST_MAIN(PaletteWizardTest)
#include "PaletteWizardTest.moc"
