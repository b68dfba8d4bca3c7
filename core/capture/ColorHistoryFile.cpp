/*
 * Reads and writes the colour history file as lines of swatch colour items. Load clears and then
 * sets readFailed_, and Save checks it, so a file that exists but could not be read or parsed is
 * not written over. Load must run on the same object before Save for that check to have any
 * effect. Both paths test lines with IsHistoryEntry and cut the list to the capacity with Kept.
 */
#include "core/capture/ColorHistoryFile.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/swatch/SwatchItem.h"
#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"
#include "core/text/UserText.h"

namespace pigmora {

namespace {

constexpr ColorInt kLargestColor = 0xFFFFFF;

bool IsHistoryEntry(const std::string& line)
{
    const std::optional<ColorInt> color = ColorOfItem(line);
    // A line counts only when ColorOfItem yields a value that fits in 24 bits, so a parsed
    // 0x1000000 is rejected.
    return color && *color <= kLargestColor;
}

std::size_t Kept(std::size_t count, int capacity)
{
    // A negative capacity is clamped to 0 and keeps nothing. For example, 10 lines with capacity 4
    // keep 4, and with capacity -3 keep 0.
    return std::min(count, static_cast<std::size_t>(std::max(capacity, 0)));
}

}  // namespace

std::vector<std::string> ColorHistoryFile::Load(int capacity, std::string* error)
{
    readFailed_ = false;
    std::string bytes;
    ReadProblem problem = ReadProblem::None;
    if (!ReadFileBytes(path_, bytes, error, &problem)) {
        // A missing file is an empty history and still allows writing. Any other read problem
        // blocks later saves.
        readFailed_ = problem != ReadProblem::Missing;
        return {};
    }
    // A NUL ends what SplitLines reads; the writer never puts one in.
    std::vector<std::string> lines = SplitLines(bytes);
    const auto bad = std::find_if_not(lines.begin(), lines.end(), IsHistoryEntry);
    // Every line must be a colour, and the first bad one is reported by its one-based number, so
    // the third line is 3.
    if (bad != lines.end() || bytes.find('\0') != std::string::npos) {
        readFailed_ = true;
        if (error) {
            *error = bad != lines.end()
                         ? FillPlaceholders(UserText("ColorHistory", "第 %1 行不是顏色：%2"),
                                            {std::to_string(bad - lines.begin() + 1), path_.string()})
                         : FillPlaceholders(UserText("ColorHistory", "檔案中有 NUL 字元：%1"), {path_.string()});
        }
        return {};
    }
    // Lines are trimmed only after the whole file has been checked, so a bad line beyond the
    // capacity still fails the load.
    lines.resize(Kept(lines.size(), capacity));
    return lines;
}

bool ColorHistoryFile::Save(const std::vector<std::string>& entries, int capacity, std::string* error) const
{
    if (readFailed_) {
        if (error)
            *error = FillPlaceholders(UserText("ColorHistory", "歷史記錄檔無法讀取，為免蓋掉其中的記錄，不寫入：%1"),
                                      {path_.string()});
        return false;
    }
    std::vector<std::string> colors;
    // Items that are not colours are dropped before trimming, so the capacity counts colours only.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(colors), IsHistoryEntry);
    colors.resize(Kept(colors.size(), capacity));
    return WriteFileSafely(path_, JoinLinesCrLf(colors), error);
}

}  // namespace pigmora
