/*
 * Passes every standard icon through to the base style except the two toolbar extension-button
 * icons. Those come back as icons backed by DeferredIconEngine. The engine holds a closure that
 * calls the base style, and it runs that closure only the first time the icon is painted, measured
 * or asked for a pixmap or sizes. The result is kept for every later call. The closure captures
 * the base style, the icon kind and a guarded pointer to the widget, but not the style option.
 */
#include "app/platform/InterfaceStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace pigmora::platform {

namespace {

// An icon that asks for the real one the first time anything of it is needed.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Qt::AlignCenter places the real icon's picture in the middle of rect when the two sizes
        // differ.
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    // The copy carries made_ and real_ with it, so a clone of an icon already loaded does not ask
    // again. An engine cloned before loading makes its own on first use.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // Runs make_ at most once per engine. After that every call returns the stored icon, even if
    // the first one came back null.
    const QIcon& Real()
    {
        if (!made_) {
            real_ = make_();
            made_ = true;
        }
        return real_;
    }

    std::function<QIcon()> make_;
    QIcon real_;
    bool made_ = false;
};

}  // namespace

QIcon InterfaceStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The option is gone by the time the icon is drawn; the widget may be too.
    const QPointer<const QWidget> target(widget);
    const QStyle* base = baseStyle();
    // target.data() is null once the widget has been destroyed, and the base style is then asked
    // with no widget at all.
    return QIcon(new DeferredIconEngine(
        [base, standardIcon, target] { return base->standardIcon(standardIcon, nullptr, target.data()); }));
}

}  // namespace pigmora::platform
