// The colour tools under the English interface: every window, with its menus, tabs
// and the texts it builds while working, shows no Chinese; the verdicts core writes
// arrive in English; messages and file dialogs speak English and keep their patterns.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "app/platform/Fonts.h"
#include "app/platform/Language.h"
#include "app/tools/BlendingTool.h"
#include "app/tools/ColorBlindnessTool.h"
#include "app/tools/ContrastTool.h"
#include "app/tools/PageLayoutTool.h"
#include "app/tools/PictureAnalysisTool.h"
#include "app/tools/RelatedColorsTool.h"
#include "core/swatch/SwatchItem.h"
#include "support/FakeToolHost.h"
#include "support/Seams.h"
#include "support/ToolWindowDriver.h"
#include "support/UntranslatedTexts.h"

using namespace pigmora;
using namespace pigmora::testing;

namespace {

const ColorInt kWhite = MakeColor(255, 255, 255);

// Opens a tool on the host, shown; the window deletes itself on close.
using OpenTool = std::function<QWidget*(FakeToolHost&)>;

QWidget* ShowNew(QWidget* window)
{
    window->show();
    return window;
}

QWidget* OpenPictureAnalysisWithPicture(FakeToolHost& host)
{
    OpenPictureAnalysisTool(host);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int x = 0; x < 4; ++x)
        picture.setPixel(x, 0, qRgb(0, 0, 255));
    PictureAnalysisForm->ShowPicture(picture, QStringLiteral("red.png"));
    return PictureAnalysisForm;
}

QString LabelText(QWidget* window, const char* name)
{
    return FindIn<QLabel>(*window, QString::fromLatin1(name))->text();
}

// The Chinese texts a tool shows. The result lists' own editing menus belong to the
// swatch list and are never opened in a tool (a result list shows the tool's menu or
// none), so they are left to the swatch list's checks.
QStringList ChineseTextsOfTool(const QWidget* window)
{
    QStringList found = ChineseTextsShownBy(window);
    for (const SwatchListWidget* list : window->findChildren<SwatchListWidget*>())
        for (const QMenu* menu : list->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            for (const QString& text : ChineseTextsShownBy(menu))
                found.removeAll(text);
    return found;
}

// "object name: text" for every caption longer than the room its control has: a
// label's lines wider than the label (or wrapped lines taller), a button, check box
// or list box narrower than it asks to be, a group title wider than its frame.
QStringList TextsCutOff(const QWidget* window)
{
    QStringList cut;
    const auto report = [&cut](const QWidget* widget, const QString& text) {
        cut.append(widget->objectName() + QStringLiteral(": ") + text);
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QFontMetrics metrics = widget->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) report(label, label->text());
            } else {
                for (const QString& line : label->text().split('\n'))
                    if (metrics.horizontalAdvance(line) > room) report(label, line);
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            if (button->sizeHint().width() > button->width()) report(button, button->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget); combo && combo->count() > 0) {
            if (combo->sizeHint().width() > combo->width()) report(combo, combo->currentText());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && !group->title().isEmpty()) {
            if (metrics.horizontalAdvance(group->title()) + 16 > group->width()) report(group, group->title());
        }
    }
    return cut;
}

void CloseAll(QWidget* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

Q_DECLARE_METATYPE(OpenTool)

// Fails naming every text found.
#define EXPECT_NONE(found)                                              \
    do {                                                                \
        const QStringList list = (found);                               \
        QVERIFY2(list.isEmpty(), qPrintable(list.join(QStringLiteral(" | ")))); \
    } while (false)

class ToolsEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Measured in the program's own face, as the user sees the captions.
        platform::InstallInterfaceFace();
        platform::InstallFontSubstitutions();
        QApplication::setFont(platform::InterfaceFont());
        QVERIFY(platform::InstallTranslations(InterfaceLanguage::English));
    }

    void everyWindowInEnglish_data()
    {
        QTest::addColumn<OpenTool>("open");
        QTest::addColumn<QString>("title");
        QTest::newRow("color blender") << OpenTool([](FakeToolHost& h) { return ShowNew(new BlendingTool(h)); })
                                       << "Color Blender";
        QTest::newRow("related colors") << OpenTool([](FakeToolHost& h) { return ShowNew(new RelatedColorsTool(h)); })
                                        << "Related Colors";
        QTest::newRow("contrast checker") << OpenTool([](FakeToolHost& h) { return ShowNew(new ContrastTool(h)); })
                                          << "Contrast Checker";
        QTest::newRow("page layout colors") << OpenTool([](FakeToolHost& h) {
            OpenPageLayoutTool(h);
            return static_cast<QWidget*>(PageMatchForm);
        }) << "Page Layout Colors";
        QTest::newRow("color blindness simulator") << OpenTool([](FakeToolHost& h) {
            OpenColorBlindnessTool(h);
            return static_cast<QWidget*>(BlindForm);
        }) << "Color Blindness Simulator";
        QTest::newRow("picture color analysis") << OpenTool(OpenPictureAnalysisWithPicture) << "Picture Color Analysis";
    }
    void everyWindowInEnglish()
    {
        QFETCH(OpenTool, open);
        QFETCH(QString, title);
        FakeToolHost host;
        // A set whose caption is the user's own Chinese: it may be shown, never translated.
        host.openSet = {"-", "\xB0\xF2\xB7\xC7\xA6\xE2 ", ColorItemText(0), ColorItemText(kWhite)};
        host.current = MakeColor(200, 40, 40);
        QPointer<QWidget> window = open(host);
        QVERIFY(window);
        QCoreApplication::processEvents();  // a window with a layout fits it to its texts
        QCOMPARE(window->windowTitle(), title);
        // Result menus, hidden tabs and the labels shown only while converting are
        // children of the window and are searched as well.
        EXPECT_NONE(ChineseTextsOfTool(window));
        EXPECT_NONE(TextsCutOff(window));
        CloseAll(window);
        QVERIFY(!window);
    }

    // Texts the windows rebuild while working, core's verdicts among them.
    void contrastVerdictsInEnglish_data()
    {
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("apcaReading");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("large");
        QTest::newRow("black on white") << 0 << kWhite << "Contrast: 100 %   Strong" << "(fine for body text)"
                                        << "Normal text: AA pass   AAA pass" << "Large text: AA pass   AAA pass";
        QTest::newRow("grey on white") << MakeColor(128, 128, 128) << kWhite
                                       << "Contrast: 49.8 %   Too low, but brightness OK"
                                       << "(fine for large text)" << "Normal text: AA fail   AAA fail"
                                       << "Large text: AA pass   AAA fail";
        QTest::newRow("equal") << kWhite << kWhite << "Contrast: 0 %   Too low" << "(not for text)"
                               << "Normal text: AA fail   AAA fail" << "Large text: AA fail   AAA fail";
    }
    void contrastVerdictsInEnglish()
    {
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(QString, verdict);
        QFETCH(QString, apcaReading);
        QFETCH(QString, normal);
        QFETCH(QString, large);
        FakeToolHost host;
        host.current = foreground;
        host.temporary1 = background;
        auto* tool = new ContrastTool(host);
        tool->show();
        QCOMPARE(LabelText(tool, "StaticText1"), verdict);
        const QString apca = LabelText(tool, "LabelApca");
        QVERIFY2(apca.startsWith("APCA Lc: ") && apca.endsWith(apcaReading), qPrintable(apca));
        QCOMPARE(LabelText(tool, "LabelWcagNormal"), normal);
        QCOMPARE(LabelText(tool, "LabelWcagLarge"), large);
        QVERIFY(LabelText(tool, "LabelWcag").startsWith("WCAG 2.2 contrast ratio: "));
        QVERIFY(LabelText(tool, "LabBlind8").startsWith("Achromatomaly: "));
        EXPECT_NONE(ChineseTextsOfTool(tool));
        EXPECT_NONE(TextsCutOff(tool));
        CloseAll(tool);
    }

    void pageLayoutPromptFollowsTheMode()
    {
        FakeToolHost host;
        OpenPageLayoutTool(host);
        QPointer<QWidget> window = PageMatchForm;
        auto* automatic = FindIn<QCheckBox>(*window, "CheckBox1");
        const QString dragPrompt = LabelText(window, "LabPrompt");
        automatic->click();
        QCOMPARE(LabelText(window, "LabPrompt"), QString("Change the current color for a suggested scheme"));
        EXPECT_NONE(ChineseTextsOfTool(window));
        EXPECT_NONE(TextsCutOff(window));
        automatic->click();
        QCOMPARE(LabelText(window, "LabPrompt"), dragPrompt);
        QCOMPARE(dragPrompt, QString("Drag the current color onto a part of the preview"));
        CloseAll(window);
    }

    void pictureConversionSpeaksEnglish()
    {
        FakeToolHost host;
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        OpenColorBlindnessTool(host);
        QPointer<ColorBlindnessTool> window = BlindForm;
        auto* source = FindIn<QLineEdit>(*window, "Edit1");
        auto* output = FindIn<QLineEdit>(*window, "Edit2");
        window->SpeedButton3Click();
        source->setText(QStringLiteral("/no/such/picture.png"));
        window->SpeedButton3Click();
        output->setText(QStringLiteral("/tmp/out.png"));
        window->SpeedButton3Click();
        QCOMPARE(boxes.Shown().size(), 3);
        QCOMPARE(boxes.Shown()[0].text, QString("Choose a source file first."));
        QCOMPARE(boxes.Shown()[1].text, QString("Choose where to save the output first."));
        QCOMPARE(boxes.Shown()[2].text, QString("The source file does not exist."));

        dialogs.AnswerFile(QString());
        dialogs.AnswerFile(QString());
        window->SpeedButton1Click();
        window->SpeedButton2Click();
        QCOMPARE(dialogs.FileRequests().size(), 2);
        const FileDialogRequest& open = dialogs.FileRequests()[0];
        const FileDialogRequest& save = dialogs.FileRequests()[1];
        QCOMPARE(open.caption, QString("Open Picture"));
        QCOMPARE(save.caption, QString("Save Converted Picture"));
        // The patterns stay as they are; only the names of the kinds are translated.
        QVERIFY(open.filter.startsWith("Pictures (*.jpg *.jpeg *.bmp *.png *.tif *.tiff *.webp *.gif);;"));
        QCOMPARE(save.filter.split(";;").size(), 5);
        QVERIFY(save.filter.contains("(*.tif *.tiff)"));
        QVERIFY2(!HoldsChinese(open.filter) && !HoldsChinese(save.filter), qPrintable(open.filter + save.filter));
        CloseAll(window);
    }
};

QTEST_MAIN(ToolsEnglishTest)
#include "ToolsEnglishTest.moc"
