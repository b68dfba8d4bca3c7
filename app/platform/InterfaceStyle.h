#pragma once
// The style the windows are drawn in: the platform's own, except that the icons of a
// menu bar's extension button are read only when they are drawn. Qt asks for them as
// every menu bar is built, and reading any picture file loads every image plugin
// (tens of milliseconds and megabytes at start-up), while the menu bar of a window of
// fixed size never shows that button.

#include <QProxyStyle>

namespace pigmora::platform {

class InterfaceStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace pigmora::platform
