#pragma once
// The about box: what Pigmora is, its version and terms of use, and links to the
// maker's home page and mail address when the build names them.

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;

namespace Ui {
class AboutDialog;
}

namespace pigmora {

struct AboutLinks {
    QString homePage;     // a web address; empty hides its label
    QString mailAddress;  // an address without "mailto:"; empty hides its label

    // The addresses this build was configured with.
    static AboutLinks Configured();
};

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const AboutLinks& links = AboutLinks::Configured(), QWidget* parent = nullptr);
    ~AboutDialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLink(QLabel* label, const QString& text);

    std::unique_ptr<Ui::AboutDialog> ui_;
    AboutLinks links_;
};

// Shows the about box modally (through the dialog seam).
void ShowAboutBox(QWidget* parent);

}  // namespace pigmora
