// The pickers and the history window under the English interface, and the messages
// of the picture readers and of core's history file in English.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/capture/HistoryWindow.h"
#include "app/capture/ImagePicker.h"
#include "app/capture/ScreenPicker.h"
#include "app/platform/Language.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/capture/ColorHistoryFile.h"
#include "core/swatch/SwatchItem.h"
#include "support/FakeToolHost.h"
#include "support/Seams.h"
#include "support/UntranslatedTexts.h"

using namespace pigmora;
using pigmora::testing::ChineseTextsShownBy;
using pigmora::testing::FakeToolHost;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(FakeToolHost&)>;

// Writes the bytes to a file in the temporary folder and returns its path; a failed open or a
// short write stops the whole test run with qFatal.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Buttons whose caption is cut: narrower than the caption, and the icon beside it.
QStringList CutButtons(const QWidget& window)
{
    // Each entry reads "caption (width < needed)", so a failure shows how much room each cut
    // caption lacks.
    QStringList cut;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Icon-only buttons have no caption to cut.
        if (button->text().isEmpty())
            continue;
        const auto* tool = qobject_cast<const QToolButton*>(button);
        // Only a tool button set to show text beside a non-null icon adds the icon's width; every
        // other button is measured by its text alone.
        const bool iconBeside = tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull();
        // Text advance plus 4, plus the icon width and 4 more when the icon sits beside it: a
        // 60-pixel caption with a 16-pixel icon needs 60+16+4+4=84, so a button 80 wide is
        // reported.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                           (iconBeside ? button->iconSize().width() + 4 : 0) + 4;
        if (button->width() < needed)
            cut << QStringLiteral("%1 (%2 < %3)").arg(button->text()).arg(button->width()).arg(needed);
    }
    return cut;
}

}  // namespace

// Needed so that QTest::addColumn and QFETCH can carry a std::function as a data column.
Q_DECLARE_METATYPE(WindowMaker)

class CaptureEnglishTest : public QObject {
    Q_OBJECT

private slots:
    // Every test below expects English texts, so the suite stops here if the translations cannot
    // be installed.
    void initTestCase() { QVERIFY(platform::InstallTranslations(InterfaceLanguage::English)); }

    void everyWindowInEnglish_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("eyedropper") << WindowMaker([](FakeToolHost& host) -> std::unique_ptr<QWidget> {
            return std::make_unique<ScreenPicker>(host);
        });
        QTest::newRow("pick from picture") << WindowMaker([](FakeToolHost& host) -> std::unique_ptr<QWidget> {
            return std::make_unique<ImagePicker>(host);
        });
        QTest::newRow("history") << WindowMaker([](FakeToolHost& host) -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<HistoryWindow>(host);
            // The unique_ptr owns the window, so closing it must not delete it as well.
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            return window;
        });
    }

    void everyWindowInEnglish()
    {
        QFETCH(WindowMaker, make);
        // Declared before the window, so the host is destroyed after it.
        FakeToolHost host;
        const std::unique_ptr<QWidget> window = make(host);
        window->show();
        // Waiting for exposure gives the buttons their laid-out widths before CutButtons measures
        // them.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList found = ChineseTextsShownBy(window.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        const QStringList cut = CutButtons(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A picture the metafile reader refuses: the window's words and the reader's reason.
    void pictureErrorInEnglish()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        FakeToolHost host;
        ImagePicker window(host);
        // Sixty-four 'x' bytes are neither EMF nor WMF, which gives the refusal message checked
        // below.
        const QString path = WriteFile(dir, QStringLiteral("broken.wmf"), QByteArray(64, 'x'));
        // The scripted dialog answers the next file request with this path; the button click makes
        // that request.
        dialogs.AnswerFile(path);
        window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        // Polls while the event loop runs until reading has ended, as the message box is counted
        // only after that.
        QTRY_VERIFY(!window.Reading());
        QCOMPARE(dialogs.FileRequests().size(), 1);
        QCOMPARE(dialogs.FileRequests().front().caption, QString("Open Picture"));
        QVERIFY(dialogs.FileRequests().front().filter.startsWith(QLatin1String("Pictures (")));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown().front().text,
                 QString("Cannot open the picture:\n%1\nNot an EMF or WMF picture").arg(QDir::toNativeSeparators(path)));

        // Closing with picked colors asks first.
        window.ColorList1()->AddColorItem(MakeColor(10, 20, 30));
        // Scripts the answer to the confirmation that reject() shows; only its text is checked.
        boxes.Answer(IDNO);
        window.reject();
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown().back().text, QString("You have picked colors. Discard them?"));
    }

    // Core builds the history file's complaint; it arrives in English with its pieces in place.
    void historyFileMessageInEnglish()
    {
        QTemporaryDir dir;
        const std::string color = ColorItemText(MakeColor(1, 2, 3));
        const QString path = WriteFile(dir, QString::fromLatin1(ColorHistoryFile::kFileName),
                                       QByteArray::fromStdString(color + "\r\nnot a color\r\n"));
        ColorHistoryFile file(path.toStdString());
        std::string error;
        // A failed load returns no items and fills the error.
        QVERIFY(file.Load(10, &error).empty());
        QCOMPARE(QString::fromStdString(error), QString("Line 2 is not a color: %1").arg(path));
        // After a failed load, saving refuses to write over the file and reports why.
        QVERIFY(!file.Save({color}, 10, &error));
        QCOMPARE(QString::fromStdString(error),
                 QString("The history file could not be read, so it is not written over: %1").arg(path));
    }
};

QTEST_MAIN(CaptureEnglishTest)
#include "CaptureEnglishTest.moc"
