#pragma once
// The tips of the day: every line of todaytip.ini is one tip (code page 950 bytes,
// shown unchanged), and the window steps through them round and round.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

class TodayTips {
public:
    TodayTips() = default;
    explicit TodayTips(std::vector<std::string> tips) : tips_(std::move(tips)) {}

    // The file's lines; an empty file holds no tips. Nothing when it cannot be read.
    static std::optional<TodayTips> Load(const std::filesystem::path& file);
    static TodayTips FromBytes(std::string_view bytes);

    int Count() const { return static_cast<int>(tips_.size()); }
    // The tip on show, or -1 before one is shown.
    int Index() const { return index_; }
    const std::string& Tip() const;

    // Shows tip i (0 to Count() - 1); out of range changes nothing.
    void Show(int i);
    // After the last comes the first, before the first the last; with no tips
    // nothing happens.
    void Next();
    void Previous();

private:
    std::vector<std::string> tips_;
    int index_ = -1;
};

}  // namespace pigmora
