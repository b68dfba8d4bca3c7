/*
 * Two auto-repeating tool buttons share the widget's height and step a position kept within the
 * range. Each step emits Clicked, while SetRange and SetPosition clamp silently.
 */
#include "app/widgets/SpinButton.h"

#include <QToolButton>
#include <algorithm>

namespace pigmora {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        // NoFocus lets the arrows be clicked without taking focus from the host's field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(7, 7));
    }
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &SpinButton::StepUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::StepDown);
}

void SpinButton::SetRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = std::clamp(position_, minimum_, maximum_);
}

void SpinButton::SetPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void SpinButton::Step(int delta)
{
    position_ = std::clamp(position_ + delta, minimum_, maximum_);
    // Clicked is emitted even when clamping leaves the position unchanged, for example Up at the
    // maximum.
    emit Clicked(position_);
}

void SpinButton::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the remainder, so a height of 21 gives 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace pigmora
