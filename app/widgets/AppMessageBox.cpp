#include "app/widgets/AppMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "app/widgets/ApplicationTitle.h"
#include "app/widgets/ModalDialogs.h"

namespace pigmora {

namespace {

MessageBoxHandler& InstalledHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The window a box belongs to: the one in front, or the main window when the
// program has no active window yet (a warning at start).
QWidget* BoxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("MainForm"))
            main = window;
    }
    return DialogOwner(main);
}

// A message box sizes itself to its text; a short text would cut its title.
void MakeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    // The title bar's own buttons and margins take about this much beside the text.
    constexpr int kTitleBarExtras = 140;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int ShowRealBox(const MessageBoxRequest& request)
{
    QMessageBox box(IconOf(request.flags), request.title, request.text, QMessageBox::NoButton, BoxOwner());
    // A dialog with a title and a close button; nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    struct Choice {
        const char* caption;
        QMessageBox::ButtonRole role;
        int result;
    };
    std::vector<Choice> choices;
    switch (request.flags & 0x0F) {
    case MB_OKCANCEL:
        choices = {{QT_TRANSLATE_NOOP("AppMessageBox", "確定"), QMessageBox::AcceptRole, IDOK},
                   {QT_TRANSLATE_NOOP("AppMessageBox", "取消"), QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QT_TRANSLATE_NOOP("AppMessageBox", "是(&Y)"), QMessageBox::YesRole, IDYES},
                   {QT_TRANSLATE_NOOP("AppMessageBox", "否(&N)"), QMessageBox::NoRole, IDNO},
                   {QT_TRANSLATE_NOOP("AppMessageBox", "取消"), QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QT_TRANSLATE_NOOP("AppMessageBox", "是(&Y)"), QMessageBox::YesRole, IDYES},
                   {QT_TRANSLATE_NOOP("AppMessageBox", "否(&N)"), QMessageBox::NoRole, IDNO}};
        break;
    default:
        choices = {{QT_TRANSLATE_NOOP("AppMessageBox", "確定"), QMessageBox::AcceptRole, IDOK}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Choice& choice : choices)
        buttons.emplace_back(box.addButton(QCoreApplication::translate("AppMessageBox", choice.caption), choice.role),
                             choice.result);
    const std::size_t defaultButton = (request.flags & MB_DEFBUTTON2) != 0 && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultButton].first));
    MakeRoomForTitle(box);
    box.exec();
    for (const auto& [button, result] : buttons) {
        if (box.clickedButton() == button)
            return result;
    }
    // Closed by the title bar: the same as its cancel (or only) button.
    return choices.size() == 2 && choices[1].result == IDNO ? IDNO : choices.back().result;
}

}  // namespace

int AppMessageBox(const QString& text, const QString& title, unsigned flags)
{
    const MessageBoxRequest request{text, title.isEmpty() ? ApplicationTitle() : title, flags};
    if (const MessageBoxHandler& handler = InstalledHandler())
        return handler(request);
    return ShowRealBox(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace pigmora
