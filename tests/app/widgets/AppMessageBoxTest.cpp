// The real message box, answered by a key as a person would: which button Enter
// presses, and how the box stands as a window.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/widgets/AppMessageBox.h"

using namespace pigmora;

namespace {

// Records how the box stood while it was up. The timer fills this in just before it presses the
// key that closes the box.
struct Seen {
    Qt::WindowFlags flags;
    QWidget* parent = nullptr;
    int width = 0;
    int titleWidth = 0;
};

// Presses the key on the box once it is up and notes how it stands.
void PressWhenShown(Qt::Key key, Seen* seen = nullptr)
{
    // The zero timer fires from the first event loop that runs, which is the modal box's own while
    // AppMessageBox waits. So the box is found as the active modal widget.
    QTimer::singleShot(0, [key, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        if (seen != nullptr) {
            seen->flags = box->windowFlags();
            seen->parent = box->parentWidget();
            seen->width = box->width();
            // The title's width in pixels in the box's own font, later compared with the box's
            // width.
            seen->titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        }
        QTest::keyClick(box, key);
    });
}

}  // namespace

class AppMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs Windows-style flags with the result Enter gives. The first button is the
    // default unless MB_DEFBUTTON2 picks the second, so MB_YESNO|MB_DEFBUTTON2 gives IDNO.
    void enterAnswersTheDefaultButton_data()
    {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("answer");
        QTest::newRow("question") << unsigned(MB_YESNO | MB_ICONINFORMATION) << int(IDYES);
        QTest::newRow("destructive question") << unsigned(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) << int(IDNO);
        QTest::newRow("ok or cancel, cancel first") << unsigned(MB_OKCANCEL | MB_DEFBUTTON2) << int(IDCANCEL);
        QTest::newRow("plain") << unsigned(MB_OK) << int(IDOK);
    }

    void enterAnswersTheDefaultButton()
    {
        QFETCH(unsigned, flags);
        QFETCH(int, answer);
        PressWhenShown(Qt::Key_Return);
        // An empty title is passed, which SeamsTest shows is replaced by the application's title.
        QCOMPARE(AppMessageBox(QStringLiteral("刪除後無法還原\n確定刪除嗎？"), QString(), flags), answer);
    }

    // Escape closes the MB_OK box. The masked flags must give exactly Qt::Dialog with no minimise
    // or maximise button, and the box's parent must be the shown widget.
    void standsAsADialogOfTheMainWindowWideEnoughForItsTitle()
    {
        QWidget main;
        main.setObjectName(QStringLiteral("MainForm"));
        main.show();
        Seen seen;
        PressWhenShown(Qt::Key_Escape, &seen);
        AppMessageBox(QStringLiteral("好"), QStringLiteral("A title longer than the text of the box"), MB_OK);
        QCOMPARE(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(seen.flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(seen.flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(seen.parent, &main);
        // On failure, the message shows both numbers, box width first.
        QVERIFY2(seen.width > seen.titleWidth, qPrintable(QStringLiteral("%1 <= %2").arg(seen.width).arg(seen.titleWidth)));
    }
};

QTEST_MAIN(AppMessageBoxTest)
#include "AppMessageBoxTest.moc"
