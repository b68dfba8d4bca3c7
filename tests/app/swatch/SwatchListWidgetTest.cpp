// The swatch list frame on its own: list drawing, menus, keys, the Ctrl-drag and
// the block view; and the input box with its typing history.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "app/swatch/BlockPicture.h"
#include "app/swatch/HistoryInputBox.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/swatch/SwatchFile.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

using Items = std::vector<std::string>;

// Exercises the swatch list widget and the history input box through Qt Test, one private slot per
// behaviour. ShownList builds a visible 193 by 147 list from the given item texts and style. It
// also makes the static IsSetOpen hook report an open set, and its destructor sets the hook back
// to nullptr so later tests start without it. Message boxes and dialogs are replaced by
// ScriptedMessageBoxes and ScriptedDialogs, which record what was shown and answer with scripted
// results. The history tests read the saved file back with LoadSwatchFile.
struct ShownList {
    ShownList(Items items, int style = 1)
    {
        SwatchListWidget::IsSetOpen = [] { return true; };
        list.resize(193, 147);
        list.Items().SetItems(std::move(items));
        list.SetStyle(style);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }
    ~ShownList() { SwatchListWidget::IsSetOpen = nullptr; }

    QWidget* Viewport() { return list.ListBox()->viewport(); }
    QPoint RowCentre(int index) { return list.ListBox()->ItemRect(index).center(); }

    SwatchListWidget list;
};

// Sends the move itself so the event reports the left button held and Ctrl down, as during a
// Ctrl-drag; the point is in the widget's coordinates and the global position is mapped from it.
void MouseMoveWithButton(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::ControlModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

class SwatchListWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Style 1 gives RGB components, style 2 HSB with hue in degrees and saturation and brightness
    // in percent (255, 128, 0 gives hue 30), style 3 a hex code, and style 0 no text; the spacing
    // in the expected strings is compared exactly.
    void infoTextsOfTheListStyles()
    {
        const ColorInt orange = MakeColor(255, 128, 0);
        QCOMPARE(SwatchInfoText(1, orange), QString("RGB : 255 ,128 , 0"));
        QCOMPARE(SwatchInfoText(2, orange), QString("HSB : 30 ,100 , 100"));
        QCOMPARE(SwatchInfoText(3, orange), QString("#FF8000"));
        QCOMPARE(SwatchInfoText(0, orange), QString());
    }

    void rowsAreDrawnByKind()
    {
        // Row 0 is the colour 33023, which is 255 + 128 × 256, so the low byte holds red and the
        // swatch shows (255, 128, 0); row 2 is a caption, marked by its trailing space.
        ShownList shown({"33023", "-", "123 "}, 1);
        shown.list.Items().Select(2);
        const QImage image = shown.Viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(10, 7), QColor(255, 128, 0));    // swatch of row 0
        QCOMPARE(image.pixelColor(0, 7), QColor(Qt::white));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));       // its frame
        // y = 37 falls in row 2, the selected caption, so the sample must be the highlight colour
        // rather than the list background.
        QCOMPARE(image.pixelColor(50, 30 + 7), QColor(69, 136, 204));  // selected caption row
        // Style 0: the swatch fills the row.
        shown.list.SetStyle(0);
        // In style 0, x = 150, near the right edge of the 193-wide list, still shows the row's
        // colour.
        QCOMPARE(shown.Viewport()->grab().toImage().pixelColor(150, 7), QColor(255, 128, 0));
    }

    void contextMenuEnablesMovesOnlyWhereTheyCanGo()
    {
        ShownList shown({"1", "2", "3"});
        QMenu* menu = shown.list.PopupMenu1();
        // Looks actions up by object name, so renaming them in the menu breaks this test.
        const auto enabled = [menu](const char* name) { return menu->findChild<QAction*>(name)->isEnabled(); };
        // Each tuple is the selected row, then the expected enabled state of N1, N4 and N5: with
        // no selection all are off, the first row leaves N4 off and the last row leaves N5 off.
        for (const auto& [selected, del, up, down] : {std::tuple{-1, false, false, false}, std::tuple{0, true, false, true},
                                                      std::tuple{1, true, true, true}, std::tuple{2, true, true, false}}) {
            shown.list.Items().Select(selected);
            // Emitting the signal opens the menu without a real right click; hiding it afterwards
            // makes each round start from a closed menu.
            emit shown.list.ListBox()->customContextMenuRequested(QPoint(5, 5));
            QCOMPARE(enabled("N1"), del);
            QCOMPARE(enabled("N4"), up);
            QCOMPARE(enabled("N5"), down);
            menu->hide();
        }
    }

    void keysDeleteAndMoveTheSelectedItem()
    {
        ShownList shown({"1", "2", "3"});
        ScriptedMessageBoxes boxes;
        QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.RowCentre(0));
        QTest::keyClick(shown.list.ListBox(), Qt::Key_Up, Qt::ControlModifier);  // first: nothing
        QCOMPARE(shown.list.Items().Items(), (Items{"1", "2", "3"}));
        // The selection follows the moved item: after Ctrl+Down, "1" sits at index 1 and
        // Selected() is 1.
        QTest::keyClick(shown.list.ListBox(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(shown.list.Items().Items(), (Items{"2", "1", "3"}));
        QCOMPARE(shown.list.Items().Selected(), 1);
        // Answers the coming question with No, so the plain Delete below asks and leaves all three
        // items.
        boxes.Answer(IDNO);
        QTest::keyClick(shown.list.ListBox(), Qt::Key_Delete);
        QCOMPARE(shown.list.Items().Count(), 3);
        QTest::keyClick(shown.list.ListBox(), Qt::Key_Delete, Qt::ControlModifier);  // no question
        QCOMPARE(shown.list.Items().Items(), (Items{"2", "3"}));
        // Only the plain Delete produced a box; its text and its second-button default are checked
        // next.
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].text, QString("刪除後無法還原\n確定刪除嗎？"));
        QVERIFY(boxes.Shown()[0].flags & MB_DEFBUTTON2);  // Enter keeps the colour
        // Delete with nothing selected still asks, then changes nothing.
        shown.list.N9Click();
        boxes.Answer(IDYES);
        QTest::keyClick(shown.list.ListBox(), Qt::Key_Delete);
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(shown.list.Items().Count(), 2);
    }

    void menuCommandsNeedAnOpenSet()
    {
        ShownList shown({"1", "2"});
        // Overrides the hook set by ShownList; the destructor still resets it afterwards.
        SwatchListWidget::IsSetOpen = [] { return false; };
        shown.list.Items().Select(0);
        shown.list.N5Click();
        shown.list.N7Click();
        QCOMPARE(shown.list.Items().Items(), (Items{"1", "2"}));
        shown.list.N9Click();  // works without a set
        QCOMPARE(shown.list.Items().Selected(), -1);
    }

    void ctrlDragReordersOnlyWhenDroppedOnTheList()
    {
        ShownList shown({"a ", "b ", "c "});
        QWidget* view = shown.Viewport();
        // Dropped on the item below the last: it goes last.
        QTest::mousePress(view, Qt::LeftButton, Qt::ControlModifier, shown.RowCentre(0));
        // Point (20, 100) lies below the last of the three rows, so no row is under it and
        // DropIndex reports -1 while the drag hovers there.
        MouseMoveWithButton(view, QPoint(20, 100));
        QCOMPARE(shown.list.ListBox()->DropIndex(), -1);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 100));
        // The dragged "a " ends up last and the selection is cleared to -1.
        QCOMPARE(shown.list.Items().Items(), (Items{"b ", "c ", "a "}));
        QCOMPARE(shown.list.Items().Selected(), -1);
        // Dropped on the next item: the order stays.
        QTest::mousePress(view, Qt::LeftButton, Qt::ControlModifier, shown.RowCentre(0));
        // Row 0 is now "b " and row 1 is its neighbour "c ", so dropping there leaves b, c, a
        // unchanged.
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, shown.RowCentre(1));
        QCOMPARE(shown.list.Items().Items(), (Items{"b ", "c ", "a "}));
        // Dropped outside the list: nothing changes.
        QTest::mousePress(view, Qt::LeftButton, Qt::ControlModifier, shown.RowCentre(2));
        // y = 400 is far below the 147-pixel-high widget, so "a " in row 2 stays where it is.
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 400));
        QCOMPARE(shown.list.Items().Items(), (Items{"b ", "c ", "a "}));
    }

    void blockViewSelectsMovesAndCopies()
    {
        // Forty colours, 1000 to 40000, with a caption inserted at index 3 and shown in style 4,
        // the block view; the caption takes no cell, so BlockCount is 40.
        Items items;
        for (int i = 1; i <= 40; ++i)
            items.push_back(std::to_string(i * 1000));
        items.insert(items.begin() + 3, "caption ");
        ShownList shown(items, 4);
        SwatchListWidget& list = shown.list;
        QVERIFY(list.ScrollBox1()->isVisible());
        QCOMPARE(list.BlockCount, 40);
        // Cells are 10 pixels wide with 18 per row, and 40 cells need 3 rows: 18 × 10 + 1 = 181
        // wide and 3 × 10 + 1 = 31 high.
        QCOMPARE(list.Image1()->size(), QSize(181, 31));

        // BlockIndex counts cells from 1; a click on a grid line is taken as the cell before it,
        // and BlockColor is the number in that cell's item text.
        list.Image1MouseDown(Qt::LeftButton, QPoint(10, 5));  // the line between cells 1 and 2
        QCOMPARE(list.BlockIndex, 1);
        QCOMPARE(list.BlockColor, 1000);
        list.Image1MouseDown(Qt::LeftButton, QPoint(5, 10));  // the line below the first row
        QCOMPARE(list.BlockIndex, 1);
        // x = 175 is column 17 of row 2, which would be cell 2 × 18 + 17 + 1 = 54, past the 40
        // cells, so both index and colour reset to -1.
        list.Image1MouseDown(Qt::LeftButton, QPoint(175, 25));  // right of the last cell
        QCOMPARE(list.BlockIndex, -1);
        QCOMPARE(list.BlockColor, -1);

        // x = 45 is column 4, cell 5, which is the item "5000" at list index 5, behind the
        // caption.
        list.Image1MouseDown(Qt::LeftButton, QPoint(45, 5));  // colour 5
        // After N4Click, 5000 and 4000 trade places across the caption, BlockIndex becomes 4 and
        // Shape1 moves to column 3, x = 30.
        list.N4Click();
        QCOMPARE(list.BlockIndex, 4);
        QCOMPARE(list.Shape1()->pos(), QPoint(30, 0));
        QCOMPARE(list.Items().Item(3), std::string("caption "));  // captions stay in place
        QCOMPARE(list.Items().Item(4), std::string("5000"));
        QCOMPARE(list.Items().Item(2), std::string("3000"));
        QCOMPARE(list.Items().Item(5), std::string("4000"));

        // N11Click puts the whole 181 × 31 block picture on the clipboard.
        list.N11Click();
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(181, 31));
    }

    void blockViewDrawsEveryColorOfALargeSet()
    {
        // 2000 copies of 255, with the last set to 16711680; since red sits in the low byte, that
        // last value is expected to draw as pure blue.
        Items items(2000, "255");
        items.back() = "16711680";
        ShownList shown(items, 4);
        QCOMPARE(shown.list.BlockCount, 2000);
        const QImage picture = shown.list.Image1()->Render();
        // With 18 cells per row, the 2000th cell, index 1999, is in row 111, column 1; the height
        // is 10 × 111 + 11 = 1121 and the cell's centre is sampled at (15, 1115).
        QCOMPARE(picture.height(), 10 * (1999 / 18) + 11);
        const int column = 1999 % 18, row = 1999 / 18;
        QCOMPARE(picture.pixelColor(10 * column + 5, 10 * row + 5), QColor(0, 0, 255));
    }

    // One 50 MB caption kept the window blank for seconds: the whole line was
    // decoded and laid out although a few dozen characters show.
    void hugeCaptionShowsOnlyWhatFits()
    {
        const QFontMetrics metrics(QApplication::font());
        // 50u << 20 is 52,428,800 bytes, all 'W'.
        const std::string huge(50u << 20, 'W');
        // The text is cut to what fits in 150 pixels and ends with an ellipsis; on failure the
        // size check prints the actual length.
        const QString shown = ShownCaption(huge, metrics, 150);
        QVERIFY2(shown.size() < 100, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.endsWith(QChar(u'\x2026')));
        QVERIFY(metrics.horizontalAdvance(shown) <= 150);
        // A short caption that fits comes back converted in full, with its trailing space kept.
        QCOMPARE(ShownCaption("\xA6\xE2\xB2\xBC ", metrics, 150), QString("色票 "));

        // Painting a list that holds the huge caption must finish, and the stored item keeps all
        // its bytes plus the caption space.
        ShownList list(Items{"255", huge + " "}, 1);
        list.Viewport()->repaint();
        QCOMPARE(list.list.Items().Item(1).size(), huge.size() + 1);  // the file content stays as it is
    }

    // Beyond what the clipboard can carry an empty picture was put there, while
    // the whole block picture stayed in memory.
    void tooTallBlockPictureIsNotCopied()
    {
        // 60000 cells at 18 per row need 3334 rows, a picture more than 33,000 pixels tall.
        Items items(60000, "255");
        ShownList shown(items, 4);
        // Text set beforehand shows that the clipboard is left alone when the copy is refused.
        QApplication::clipboard()->setText("before");
        ScriptedMessageBoxes boxes;
        shown.list.N11Click();
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith("色票太多，無法複製成圖片"), qPrintable(boxes.Shown()[0].text));
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        QVERIFY(QApplication::clipboard()->image().isNull());
    }

    void typedLineEndsAndNulBecomeOneLine()
    {
        QTemporaryDir folder;
        // The box keeps its typing history in a file under the temporary folder, and HistoryPath
        // gives that file for reading back at the end.
        HistoryInputBox box(folder.path().toStdString());
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog& dialog) {
            // The explicit length 9 keeps the embedded NUL in the QString; the expected "a b cd"
            // shows that CR LF and LF each become one space and NULs are dropped.
            dialog.findChild<QComboBox*>("ComboBox1")->setEditText(QString::fromUtf8("a\r\nb\nc\0d", 9));
            dialog.findChild<QPushButton*>("Button1")->click();
            return dialog.result();
        });
        QCOMPARE(AskText("加入文字", "請輸入文字　", QString()), QString("a b cd"));
        dialogs.Answer([](QDialog& dialog) {
            dialog.findChild<QComboBox*>("ComboBox1")->setEditText("older");
            dialog.findChild<QPushButton*>("Button1")->click();
            return dialog.result();
        });
        AskText("加入文字", "請輸入文字　", QString());
        Items lines;
        QVERIFY(LoadSwatchFile(box.HistoryPath(), lines));
        // The later answer comes first in the history file.
        QCOMPARE(lines, (Items{"older", "a b cd"}));
    }

    // An unreadable history was read as empty and overwritten by the next answer.
    void unreadableHistoryIsToldOnceAndKept()
    {
        QTemporaryDir folder;
        HistoryInputBox box(folder.path().toStdString());
        // A directory at the history path cannot be read as a file, so loading the history fails.
        std::filesystem::create_directory(box.HistoryPath());  // not a file
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        for (const char* text : {"one", "two"}) {
            dialogs.Answer([text](QDialog& dialog) {
                dialog.findChild<QComboBox*>("ComboBox1")->setEditText(text);
                dialog.findChild<QPushButton*>("Button1")->click();
                return dialog.result();
            });
            QCOMPARE(AskText("加入文字", "請輸入文字　", QString()), QString(text));
        }
        // Two asks produced one message, so the read failure is reported once for this box; the
        // directory is never replaced by a file.
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith("無法讀取輸入紀錄檔"), qPrintable(boxes.Shown()[0].text));
        QVERIFY(std::filesystem::is_directory(box.HistoryPath()));
    }

    void inputBoxRemembersAnswersNewestFirst()
    {
        QTemporaryDir folder;
        HistoryInputBox box(folder.path().toStdString());
        ScriptedDialogs dialogs;
        // Builds an answer that types the given text into the combo box and presses Button1.
        const auto type = [](const QString& text) {
            return [text](QDialog& dialog) {
                dialog.findChild<QComboBox*>("ComboBox1")->setEditText(text);
                dialog.findChild<QPushButton*>("Button1")->click();
                return dialog.result();
            };
        };
        dialogs.Answer(type("第一"));
        QCOMPARE(AskText("加入文字", "請輸入文字　", QString()), QString("第一"));
        dialogs.Answer(type("second"));
        QCOMPARE(AskText("加入文字", "請輸入文字　", QString()), QString("second"));
        dialogs.Answer([](QDialog& dialog) {
            dialog.reject();  // closed by the title bar
            return dialog.result();
        });
        // A rejected dialog gives an empty string and adds nothing, so the history still holds two
        // lines.
        QCOMPARE(AskText("加入文字", "請輸入文字　", QString()), QString());
        Items lines;
        QVERIFY(LoadSwatchFile(box.HistoryPath(), lines));
        QCOMPARE(lines, (Items{"second", "\xB2\xC4\xA4\x40"}));  // code page 950 bytes of 第一
    }
};

QTEST_MAIN(SwatchListWidgetTest)
#include "SwatchListWidgetTest.moc"
