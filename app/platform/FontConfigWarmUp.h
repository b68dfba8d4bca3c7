#pragma once
// Loads fontconfig's configuration and font caches on a thread of its own while the
// application connects to the window system: the first text drawn would otherwise
// wait for it on the main thread.

#include <thread>

namespace pigmora::platform {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the loading is done. Called before Qt's font database starts, so the
    // two never build the configuration twice side by side.
    void Finish();

private:
    std::thread thread_;
};

}  // namespace pigmora::platform
