/*
 * ColorHistory records picked colours newest first. With no window open, they go into its own
 * buffer. After MoveToWindow they go into the given SwatchList, which becomes the history and
 * empties the buffer. TakeBackFromWindow copies edits made in the window back into the buffer.
 * Callbacks added with AddFollower run once for each colour actually recorded, and RemoveFollower
 * takes one off by the key it returned.
 */
#include <gtest/gtest.h>

#include "core/capture/ColorHistory.h"
#include "core/swatch/SwatchList.h"

namespace pigmora {
namespace {

using Items = std::vector<std::string>;

TEST(ColorHistory, RecordsNewestFirstButNotTheSameTwiceInARow)
{
    ColorHistory history;
    int told = 0;
    history.AddFollower([&] { ++told; });
    EXPECT_TRUE(history.AddColor(1));
    EXPECT_FALSE(history.AddColor(1));
    EXPECT_TRUE(history.AddColor(2));
    // Only an immediate repeat is skipped. Colour 1 is recorded again after 2.
    EXPECT_TRUE(history.AddColor(1));  // A, B, A: three entries
    EXPECT_EQ(history.Buffer(), (Items{"1", "2", "1"}));
    EXPECT_EQ(told, 3);  // followers hear only recorded colours
}

// With no window open, the buffer keeps 21 entries even though the capacity is 10. Of colours 1 to
// 25, it keeps 25 down to 5.
TEST(ColorHistory, ClosedWindowKeepsTwentyOneWhateverTheCapacity)
{
    ColorHistory history;
    history.SetCapacity(10);
    for (int c = 1; c <= 25; ++c)
        history.AddColor(c);
    ASSERT_EQ(history.Buffer().size(), 21u);
    EXPECT_EQ(history.Buffer().front(), "25");
    EXPECT_EQ(history.Buffer().back(), "5");
}

TEST(ColorHistory, OpenWindowListIsTheHistory)
{
    ColorHistory history;
    history.SetCapacity(10);
    for (int c = 1; c <= 25; ++c)
        history.AddColor(c);
    SwatchList window;
    history.MoveToWindow(window);
    EXPECT_TRUE(history.Buffer().empty());
    // Handing over keeps all 21 entries. Adding 100 then drops the oldest, 5, so the count stays
    // 21 with nothing selected.
    EXPECT_EQ(window.Count(), 21);  // all shown, even above the capacity
    history.AddColor(100);
    EXPECT_EQ(window.Count(), 21);  // one out, one in
    EXPECT_EQ(window.Item(0), "100");
    EXPECT_EQ(window.Selected(), -1);

    // Edits made in the window carry back into the buffer.
    window.DeleteAt(0);
    history.TakeBackFromWindow();
    // After "100" is deleted in the window, the buffer holds 20 entries starting at 25.
    EXPECT_EQ(history.Buffer().size(), 20u);
    EXPECT_EQ(history.Buffer().front(), "25");
}

// When the window is open from the start, the capacity of 10 applies. Of colours 1 to 11, the
// window keeps 11 down to 2.
TEST(ColorHistory, CapacityTenPushesTheOldestOut)
{
    ColorHistory history;
    history.SetCapacity(10);
    SwatchList window;
    history.MoveToWindow(window);
    for (int c = 1; c <= 11; ++c)
        history.AddColor(c);
    EXPECT_EQ(window.Count(), 10);
    EXPECT_EQ(window.Item(0), "11");
    EXPECT_EQ(window.Item(9), "2");
}

TEST(ColorHistory, RemovedFollowersAreNotCalled)
{
    ColorHistory history;
    int told = 0;
    const int key = history.AddFollower([&] { ++told; });
    history.RemoveFollower(key);
    history.AddColor(5);
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace pigmora
