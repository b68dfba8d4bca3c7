/*
 * Covers small helpers with fixed inputs and exact results. ColorContrast gives brightness and
 * colour differences with a combined percentage, and ClampPercent and BouncePercent step a
 * percentage within 0 to 100. SplitText is checked on empty pieces and separators.
 * DeleteFolderTree is run on a real folder tree in the temporary directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "core/color/ColorHelpers.h"

namespace pigmora {
namespace {

TEST(ColorContrast, MeasuresBrightnessAndColorDifference)
{
    const auto same = ColorContrast(MakeColor(18, 52, 86), MakeColor(18, 52, 86));
    EXPECT_EQ(same.brightnessDifference, 0);
    EXPECT_EQ(same.colorDifference, 0);
    EXPECT_EQ(same.percent, 0.0f);

    // Black is passed as the plain value 0; black on white gives the largest differences, 255 and
    // 3 × 255 = 765, and 100 percent.
    const auto blackWhite = ColorContrast(0, MakeColor(255, 255, 255));
    EXPECT_EQ(blackWhite.brightnessDifference, 255);
    EXPECT_EQ(blackWhite.colorDifference, 765);
    EXPECT_EQ(blackWhite.percent, 100.0f);

    // 222 + 492 = 714, which must come out as exactly 70.
    const auto seventy = ColorContrast(0, MakeColor(240, 254, 0));
    // Black on white sums to 255 + 765 = 1020 for 100 percent, and 714 is exactly 0.7 of 1020, so
    // any float drift in the percent would miss 70.
    EXPECT_EQ(seventy.brightnessDifference + seventy.colorDifference, 714);
    EXPECT_EQ(seventy.percent, 70.0f);
}

TEST(Percent, ClampAndBounce)
{
    // ClampPercent stops at the bounds: 90 + 20 = 110 becomes 100, and 10 - 20 becomes 0.
    EXPECT_EQ(ClampPercent(90, 20), 100);
    EXPECT_EQ(ClampPercent(10, -20), 0);
    EXPECT_EQ(ClampPercent(50, 20), 70);
    // BouncePercent turns the step around when it would leave 0..100: 90 + 20 overshoots, so it
    // gives 90 - 20 = 70, and 10 - 20 gives 10 + 20 = 30; a step that fits is taken as is.
    EXPECT_EQ(BouncePercent(90, 20), 70);
    EXPECT_EQ(BouncePercent(10, -20), 30);
    EXPECT_EQ(BouncePercent(50, 20), 70);
    EXPECT_EQ(BouncePercent(100, 0), 100);
}

TEST(SplitText, KeepsEmptyPiecesAndScansWithoutOverlap)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(SplitText("a,b,,c", ","), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(SplitText("a,", ","), (Pieces{"a", ""}));
    EXPECT_EQ(SplitText("", ","), (Pieces{""}));
    // Scanning resumes after a match, so "a---b" splits at its first "--" and leaves "-b"; an
    // empty separator leaves the text whole.
    EXPECT_EQ(SplitText("a---b", "--"), (Pieces{"a", "-b"}));
    EXPECT_EQ(SplitText("abc", ""), (Pieces{"abc"}));
}

TEST(DeleteFolderTree, RemovesNestedTreeButNotWhatLinksPointTo)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart, and removing first clears what an earlier run may
    // have left.
    const fs::path root = fs::temp_directory_path() / ("pigmora-delete-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path tree = root / "tree";
    const fs::path outside = root / "outside";
    fs::create_directories(tree / "a" / "b");
    fs::create_directories(outside);
    std::ofstream(tree / "a" / "b" / "x.color") << "1\r\n";
    std::ofstream(tree / "top.txt") << "t";
    std::ofstream(outside / "keep.txt") << "k";
    // The link inside the tree points at a folder outside it; deleting the tree must remove the
    // link without emptying its target.
    fs::create_directory_symlink(outside, tree / "link");

    DeleteFolderTree(tree);
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    DeleteFolderTree(root / "missing");  // nothing to do, nothing reported
    // Removes outside and the root, which DeleteFolderTree was never given.
    fs::remove_all(root);
}

}  // namespace
}  // namespace pigmora
