/*
 * Collects small shared helpers: a contrast measure between two colour integers, two ways of
 * stepping a percentage within 0..100, a text splitter and a recursive folder delete that swallows
 * errors.
 */
#include "core/color/ColorHelpers.h"

#include <cstdlib>

namespace pigmora {

namespace {

int Luminance(const Rgb& c)
{
    return (299 * c.red + 587 * c.green + 114 * c.blue) / 1000;
}

}  // namespace

ColorContrastResult ColorContrast(ColorInt a, ColorInt b)
{
    const Rgb ca = SplitColor(a);
    const Rgb cb = SplitColor(b);
    ColorContrastResult result;
    // Luminance uses integer weights summing to 1000, so white gives exactly 255.
    result.brightnessDifference = std::abs(Luminance(cb) - Luminance(ca));
    result.colorDifference = std::abs(ca.red - cb.red) + std::abs(ca.green - cb.green) +
                             std::abs(ca.blue - cb.blue);
    constexpr long double kOneIn1020 = 1.0L / 1020.0L;
    const long double sum = result.brightnessDifference + result.colorDifference;
    // Black against white gives 255 + 765 = 1020, which is 100 percent.
    result.percent = static_cast<float>(sum * kOneIn1020 * 100.0L);
    return result;
}

int ClampPercent(int a, int b)
{
    const int sum = a + b;
    return sum < 0 ? 0 : sum > 100 ? 100 : sum;
}

int BouncePercent(int a, int b)
{
    const int sum = a + b;
    // a 95 with b 10 gives 85; a 5 with b -10 gives 15.
    if (sum > 100)
        return a - std::abs(b);
    if (sum < 0)
        return a + std::abs(b);
    return sum;
}

std::vector<std::string> SplitText(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    // The search resumes after each match, so matches never overlap: "aaa" split on "aa" gives ""
    // and "a".
    for (std::size_t found; (found = text.find(delimiter, start)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void DeleteFolderTree(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The loop stops at the first iteration error, and entries not yet reached stay.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // A symbolic link to a folder is removed as a file, not entered.
        if (it->is_directory(typeError) && !it->is_symlink(typeError))
            DeleteFolderTree(it->path());
        else
            fs::remove(it->path(), typeError);
    }
    // Removing the folder itself fails quietly if anything below it remained.
    fs::remove(folder, error);
}

}  // namespace pigmora
