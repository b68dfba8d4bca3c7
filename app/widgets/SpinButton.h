#pragma once
// A pair of up/down arrow buttons that keeps its own position within a range and
// is not attached to any field: the host sets the position and reacts to clicks.

#include <QWidget>

class QToolButton;

namespace pigmora {

class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // Sets the position without reporting a click; limited to the range.
    void SetPosition(int position);
    int Position() const { return position_; }

    // What a click on the arrows does: one step, kept within the range.
    void StepUp() { Step(+1); }
    void StepDown() { Step(-1); }

signals:
    // After every click of either arrow, with the new position.
    void Clicked(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int delta);

    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

}  // namespace pigmora
