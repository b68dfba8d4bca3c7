#pragma once
// The colour-blindness tool: the current colour as seen under each of the eight
// colour-vision deficiencies (it follows the current colour), and the conversion
// of a picture file as seen under one of them. The conversion runs on a worker
// thread, so the window stays responsive; cancel and close stop it within moments.

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

#include "app/tools/BlindPictureConversion.h"

class QThread;

namespace Ui {
class ColorBlindnessTool;
}

namespace pigmora {

class ToolHost;

class ColorBlindnessTool : public QWidget {
    Q_OBJECT

public:
    explicit ColorBlindnessTool(ToolHost& host);
    ~ColorBlindnessTool() override;

    // Box k takes the current colour as seen under type k.
    void RefreshColors();
    void StaticClick(int type);
    void SpeedButton1Click();  // browse for the source
    void SpeedButton2Click();  // browse for the output
    void SpeedButton3Click();  // "開始轉換"
    void SpeedButton5Click();  // "取消"
    bool Converting() const { return converting_; }
    // For tests: called on the conversion's thread at the moments just before and just
    // after the rename that writes the output.
    void SetCommitWatch(std::function<void(CommitPoint)> watch) { commitWatch_ = std::move(watch); }

signals:
    // A conversion has ended (finished, failed, cancelled) and the window is idle again.
    void ConversionEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void EnterConverting();
    void LeaveConverting();
    void ShowConverting(bool converting);
    void SetProgress(int percent);
    void ConversionFinished();

    std::unique_ptr<Ui::ColorBlindnessTool> ui_;
    ToolHost& host_;
    int followKey_ = 0;
    // The running conversion: its thread, the request flags it reads, its result.
    QThread* worker_ = nullptr;
    std::atomic<bool> cancel_{false};
    bool converting_ = false;
    bool closeRequested_ = false;
    bool closed_ = false;  // closed by the user; only the conversion keeps it
    PictureJobResult result_;
    std::function<void(CommitPoint)> commitWatch_;
};

// The open colour-blindness window, or none.
extern ColorBlindnessTool* BlindForm;

// The "色盲模擬工具" command: opens the window, or brings the open one forward.
void OpenColorBlindnessTool(ToolHost& host);

}  // namespace pigmora
