/*
 * Loads tips as the lines of a file and keeps an index into them that stays -1 until Show, Next or
 * Previous picks one; Tip returns an empty string while none is picked.
 */
#include "core/help/TodayTips.h"

#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"

namespace pigmora {

std::optional<TodayTips> TodayTips::Load(const std::filesystem::path& file)
{
    std::string bytes;
    if (!ReadFileBytes(file, bytes))
        return std::nullopt;
    return FromBytes(bytes);
}

TodayTips TodayTips::FromBytes(std::string_view bytes)
{
    return TodayTips(SplitLines(bytes));
}

const std::string& TodayTips::Tip() const
{
    static const std::string kNone;
    return index_ >= 0 ? tips_[static_cast<std::size_t>(index_)] : kNone;
}

void TodayTips::Show(int i)
{
    if (i >= 0 && i < Count())
        index_ = i;
}

void TodayTips::Next()
{
    if (tips_.empty())
        return;
    index_ = index_ + 1 >= Count() ? 0 : index_ + 1;
}

void TodayTips::Previous()
{
    if (tips_.empty())
        return;
    // From -1, Previous shows the last tip; Next from -1 shows the first, since -1 + 1 is 0.
    index_ = index_ <= 0 ? Count() - 1 : index_ - 1;
}

}  // namespace pigmora
