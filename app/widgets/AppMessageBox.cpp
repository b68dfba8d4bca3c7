#include "app/widgets/AppMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/widgets/ApplicationTitle.h"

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

int ShowRealBox(const MessageBoxRequest& request)
{
    QMessageBox box(IconOf(request.flags), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    struct Choice {
        const char* caption;
        QMessageBox::ButtonRole role;
        int result;
    };
    std::vector<Choice> choices;
    switch (request.flags & 0x0F) {
    case MB_OKCANCEL:
        choices = {{"確定", QMessageBox::AcceptRole, IDOK}, {"取消", QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        choices = {{"是(&Y)", QMessageBox::YesRole, IDYES},
                   {"否(&N)", QMessageBox::NoRole, IDNO},
                   {"取消", QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{"是(&Y)", QMessageBox::YesRole, IDYES}, {"否(&N)", QMessageBox::NoRole, IDNO}};
        break;
    default:
        choices = {{"確定", QMessageBox::AcceptRole, IDOK}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Choice& choice : choices)
        buttons.emplace_back(box.addButton(QString::fromUtf8(choice.caption), choice.role), choice.result);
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
