#pragma once
// Geometry of the block view: colour items drawn as 10-pixel cells, 18 to a row,
// neighbouring cells sharing their 1-pixel black border.

namespace pigmora {

inline constexpr int kBlockCellSize = 10;
inline constexpr int kBlocksPerRow = 18;
inline constexpr int kBlockPictureWidth = kBlockCellSize * kBlocksPerRow + 1;  // 181

struct BlockRect {
    int left, top, right, bottom;  // right and bottom exclusive
};

// Cell n (1-based): left 10 * column, top 10 * row, 11 pixels square.
BlockRect BlockCellRect(int n);
// Height of the picture holding `count` cells: 10 * last row + 11, or 0 when empty.
int BlockPictureHeight(int count);

// The tallest picture "複製成圖片" puts on the clipboard: X11 pixmaps and many
// programs that paste stop at 32767 pixels a side; beyond it a paste gives nothing.
inline constexpr int kMaxClipboardPictureHeight = 32767;

// The cell a click at (x, y) on the picture selects, before comparing with the
// number of cells: a point on a grid line counts for the cell to its left (x) or
// above (y). 0 when the click is ignored (outside the picture, or on the outer
// top or left line).
int BlockCellAt(int x, int y, int pictureWidth, int pictureHeight);

}  // namespace pigmora
