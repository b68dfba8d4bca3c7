// Opens each of Pigmora's windows with a fixed demo colour, swatch set and picture,
// and saves a picture of each (its frame included) for the user guide. Run it on a
// real X display with a window manager; tools/guide/screenshots does that for both
// languages.
//
//   guide_screenshots OUTPUT_FOLDER DATA_FOLDER
//
// DATA_FOLDER holds the shipped tips files. The interface language follows the
// locale, as in the program.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "app/capture/ImagePicker.h"
#include "app/capture/ScreenPicker.h"
#include "app/mainwindow/MainWindow.h"
#include "app/platform/Fonts.h"
#include "app/platform/InterfaceStyle.h"
#include "app/platform/Language.h"
#include "app/platform/Random.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/tools/PictureAnalysisTool.h"
#include "app/widgets/ApplicationTitle.h"
#include "app/widgets/ModalDialogs.h"
#include "core/swatch/SwatchFile.h"
#include "core/text/Cp950.h"

using namespace pigmora;
namespace fs = std::filesystem;

namespace {

QString outputFolder;
bool english = false;
int failures = 0;

constexpr ColorInt Rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// The demo colour and set: a calm sea green among warm sand and coral.
constexpr ColorInt kDemoColor = Rgb(42, 157, 143);
const ColorInt kDemoSet[] = {Rgb(38, 70, 83),   Rgb(42, 157, 143),  Rgb(233, 196, 106), Rgb(244, 162, 97),
                             Rgb(231, 111, 81), Rgb(138, 177, 125), Rgb(233, 216, 166), Rgb(148, 210, 189),
                             Rgb(10, 147, 150), Rgb(238, 155, 0),   Rgb(202, 103, 2),   Rgb(174, 32, 18)};

std::string Cp950(const char* utf8)
{
    return Utf8ToCp950(utf8).bytes;
}

void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Moves the pointer to `at` by way of a neighbouring pixel, so the window under it
// sees the pointer move there.
void PointAt(QPoint at)
{
    QCursor::setPos(at + QPoint(1, 1));
    Settle(200);
    QCursor::setPos(at);
    Settle(400);
}

// A mouse event delivered straight to the widget, at a point of its own.
void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The demo folder: config.ini naming the demo set and colour, and the set itself.
void WriteDemoFolder(const fs::path& folder)
{
    const std::string setName = english ? "Seaside" : Cp950("海岸配色");
    std::vector<std::string> items = {english ? "Main colors " : Cp950("主色 ")};
    for (int i = 0; i < 5; ++i) items.push_back(std::to_string(kDemoSet[i]));
    items.push_back("-");
    items.push_back(english ? "Accents " : Cp950("點綴色 "));
    for (int i = 5; i < 12; ++i) items.push_back(std::to_string(kDemoSet[i]));
    fs::create_directories(folder / "colors");
    for (const char* sub :
         {english ? "Clients" : "客戶", english ? "Web sites" : "網站", english ? "Print" : "印刷"})
        fs::create_directories(folder / "colors" / sub);
    SaveSwatchFile(folder / "colors" / (Cp950ToUtf8(setName) + ".color"), items);

    const std::string config =
        "[config]\r\nColorListStyle=1\r\nTodayTip=0\r\nCheckWebSafe=1\r\n[note]\r\n"
        "LastColorsName=" +
        setName + "\r\nLastColor=" + std::to_string(kDemoColor) + "\r\nMianFormX=40\r\nMianFormY=40\r\n";
    QFile file(QString::fromStdString((folder / "config.ini").string()));
    if (file.open(QIODevice::WriteOnly))
        file.write(config.data(), qint64(config.size()));
}

// A small landscape in the demo colours, for the picture windows.
QImage DemoPicture()
{
    QImage picture(360, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(148, 210, 189));
    sky.setColorAt(1, QColor(233, 216, 166));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 162, 97));
    painter.drawEllipse(QPointF(260, 80), 34, 34);
    QPainterPath hills;
    hills.moveTo(0, 170);
    hills.cubicTo(90, 110, 170, 200, 360, 140);
    hills.lineTo(360, 240);
    hills.lineTo(0, 240);
    painter.setBrush(QColor(42, 157, 143));
    painter.drawPath(hills);
    painter.setBrush(QColor(38, 70, 83));
    painter.drawRect(0, 205, 360, 35);
    painter.setBrush(QColor(231, 111, 81));
    painter.drawEllipse(QPointF(70, 190), 14, 14);
    return picture;
}

// Saves the window with its frame as the window manager draws it.
void Grab(QWidget* window, const QString& name)
{
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "guide_screenshots: %s: no window to grab\n", qPrintable(name));
        ++failures;
        return;
    }
    window->raise();
    window->activateWindow();
    // The window manager frames a window a moment after it is shown: wait for the
    // frame, or the picture would miss the title bar or be empty.
    for (int tries = 0; tries < 50; ++tries) {
        const QWindow* handle = window->windowHandle();
        if (handle && handle->isExposed() && window->frameGeometry().height() > window->height())
            break;
        Settle(100);
    }
    Settle(600);
    const QRect frame = window->frameGeometry();
    QScreen* screen = window->screen();
    const QPixmap picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (picture.width() < 50 || picture.height() < 50) {
        std::fprintf(stderr, "guide_screenshots: %s: the window was not on the screen\n", qPrintable(name));
        ++failures;
        return;
    }
    const QString path = outputFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    // Quality 0 asks for the strongest deflate.
    if (!picture.save(path, "PNG", 0)) {
        std::fprintf(stderr, "guide_screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// The top-level window that appeared since `before`.
QWidget* NewWindow(const QWidgetList& before)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !before.contains(widget) && widget->isWindow() &&
            !widget->inherits("QMenu"))
            return widget;
    return nullptr;
}

// Runs `open` (a menu command) and grabs the window it opens: modal dialogs inside
// their modal call, other windows once they are up; `prepare` may fill the window
// first. Every window is closed again.
void GrabOpened(const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget*)>& prepare = {})
{
    bool grabbed = false;
    const DialogHandler previous = SetDialogHandler([&](QDialog& dialog) {
        dialog.show();
        Settle(400);
        if (prepare)
            prepare(&dialog);
        Grab(&dialog, name);
        grabbed = true;
        dialog.hide();
        return int(QDialog::Rejected);
    });
    const QWidgetList before = QApplication::topLevelWidgets();
    open();
    SetDialogHandler(previous);
    if (grabbed)
        return;
    Settle(400);
    QWidget* window = NewWindow(before);
    if (window && prepare)
        prepare(window);
    Grab(window, name);
    if (window)
        window->close();
    Settle(300);
}

void Trigger(MainWindow& main, const char* action)
{
    auto* command = main.findChild<QAction*>(QString::fromLatin1(action));
    if (!command) {
        std::fprintf(stderr, "guide_screenshots: no command %s\n", action);
        ++failures;
        return;
    }
    command->trigger();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: guide_screenshots OUTPUT_FOLDER DATA_FOLDER\n");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputFolder);
    QApplication::setApplicationName(QStringLiteral("Pigmora"));
    SetApplicationTitle(QStringLiteral("Pigmora"));
    QApplication::setStyle(new platform::InterfaceStyle);
    // A caret that does not blink looks the same in every run.
    QApplication::setCursorFlashTime(0);
    platform::InstallInterfaceFace();
    platform::InstallFontSubstitutions();
    QApplication::setFont(platform::InterfaceFont());
    platform::InstallTranslations();
    english = platform::ActiveInterfaceLanguage() == InterfaceLanguage::English;
    // The same tip every time.
    platform::SetRandomSource([](int lo, int) { return lo; });

    QTemporaryDir folder;
    const fs::path demo = folder.path().toStdString();
    WriteDemoFolder(demo);
    MainWindow main(demo);
    main.ProgramFolder = fs::path(argv[2]);
    main.show();
    Settle(800);
    // A few colours of the demo set in the history, the demo colour last.
    for (int i : {4, 2, 0, 7, 3}) main.SetCurrentColor(kDemoSet[i], true);
    // Sand and deep sea as the temporary colours, which the blender and the contrast
    // tool start from.
    main.SetCurrentColor(kDemoSet[6], false);
    main.StoreTemporaryColor(9);
    main.SetCurrentColor(kDemoSet[0], false);
    main.StoreTemporaryColor(10);
    main.SetCurrentColor(kDemoColor, true);
    main.CodeTemplates = {{english ? "CSS variable" : "CSS 變數", "--brand: #{hex};"},
                          {english ? "C# color" : "C# 顏色", "Color.FromArgb({r}, {g}, {b})"},
                          {"OKLCH", "oklch({okl} {okc} {okh})"}};

    auto* pages = main.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    const char* pageNames[] = {"main-rgb", "main-hsb", "main-ring", "main-oklch"};
    for (int page = 0; page < 4; ++page) {
        pages->setCurrentIndex(page);
        if (page == 2)
            main.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        Grab(&main, QString::fromLatin1(pageNames[page]));
    }
    pages->setCurrentIndex(0);
    main.ToggleWebPalette();
    Grab(&main, QStringLiteral("main-webpalette"));
    main.ToggleWebPalette();
    main.ColorStyleClick(4);
    Grab(&main, QStringLiteral("main-blocks"));
    main.ColorStyleClick(1);
    Settle(300);

    // The eyedropper over the demo picture filling the screen, the pointer on the hills:
    // its corner with the information panel and magnifier.
    {
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        QLabel backdrop;
        backdrop.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        backdrop.setPixmap(QPixmap::fromImage(
            DemoPicture().scaled(desktop.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        backdrop.setGeometry(desktop);
        backdrop.show();
        Settle(600);
        const QPoint onHills(desktop.width() / 4, desktop.height() * 3 / 4);
        QCursor::setPos(onHills);
        main.StartScreenPick(0);
        Settle(2500);
        PointAt(onHills);
        if (Form2 && Form2->isVisible()) {
            const QPixmap corner = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 420, 300);
            const QString path = outputFolder + QStringLiteral("/eyedropper.png");
            if (corner.save(path, "PNG", 0))
                std::printf("%s\n", qPrintable(path));
            else
                ++failures;
            Form2->Cancel();
        } else {
            std::fprintf(stderr, "guide_screenshots: the eyedropper did not come up\n");
            ++failures;
        }
        backdrop.close();
        Settle(800);
    }

    GrabOpened(QStringLiteral("history"), [&] { Trigger(main, "N58"); });
    GrabOpened(QStringLiteral("blender"), [&] { Trigger(main, "N18"); });
    GrabOpened(QStringLiteral("related"), [&] { Trigger(main, "N26"); });
    GrabOpened(
        QStringLiteral("pagelayout"), [&] { Trigger(main, "N28"); },
        [](QWidget* window) {
            if (auto* automatic = window->findChild<QCheckBox*>(QStringLiteral("CheckBox1")))
                automatic->click();
            Settle(400);
        });
    GrabOpened(QStringLiteral("contrast"), [&] { Trigger(main, "N21"); });
    GrabOpened(QStringLiteral("blindness"), [&] { Trigger(main, "N22"); });
    GrabOpened(
        QStringLiteral("analysis"), [&] { Trigger(main, "N27"); },
        [](QWidget* window) {
            if (auto* tool = qobject_cast<PictureAnalysisTool*>(window)) {
                tool->ShowPicture(DemoPicture(), QStringLiteral("seaside.png"));
                Settle(500);
            }
        });
    QApplication::clipboard()->setImage(DemoPicture());
    GrabOpened(
        QStringLiteral("imagepicker"), [&] { Trigger(main, "N55"); },
        [](QWidget* window) {
            if (auto* picker = qobject_cast<ImagePicker*>(window)) {
                picker->SpeedButton2Click();
                Settle(500);
                // Four clicks on the picture, as the user would pick; the pointer ends on the sun.
                if (auto* image = picker->findChild<ZoomedImage*>()) {
                    for (const QPoint at :
                         {QPoint(60, 20), QPoint(150, 90), QPoint(110, 200), QPoint(70, 190)}) {
                        Send(image, QEvent::MouseMove, at, Qt::NoButton);
                        Send(image, QEvent::MouseButtonPress, at, Qt::LeftButton);
                        Send(image, QEvent::MouseButtonRelease, at, Qt::LeftButton);
                    }
                    Send(image, QEvent::MouseMove, QPoint(250, 80), Qt::NoButton);
                    Settle(400);
                }
            }
        });
    GrabOpened(QStringLiteral("wizard"), [&] { Trigger(main, "N14"); });
    GrabOpened(QStringLiteral("folders"), [&] { main.SpeedButton13Click(); });
    GrabOpened(
        QStringLiteral("templates"), [&] { Trigger(main, "MenuCodeTemplates"); },
        [](QWidget* window) {
            if (auto* list = window->findChild<QListWidget*>())
                list->setCurrentRow(0);
            Settle(300);
        });
    GrabOpened(QStringLiteral("tips"), [&] { Trigger(main, "N38"); });
    GrabOpened(QStringLiteral("about"), [&] { Trigger(main, "N11"); });
    return failures == 0 ? 0 : 1;
}
