#include "core/swatch/BlockGrid.h"

namespace pigmora {

BlockRect BlockCellRect(int n)
{
    const int column = (n - 1) % kBlocksPerRow;
    const int row = (n - 1) / kBlocksPerRow;
    const int left = kBlockCellSize * column;
    const int top = kBlockCellSize * row;
    return {left, top, left + kBlockCellSize + 1, top + kBlockCellSize + 1};
}

int BlockPictureHeight(int count)
{
    if (count <= 0)
        return 0;
    return kBlockCellSize * ((count - 1) / kBlocksPerRow) + kBlockCellSize + 1;
}

int BlockCellAt(int x, int y, int pictureWidth, int pictureHeight)
{
    if (x < 0 || y < 0 || x > pictureWidth || y > pictureHeight)
        return 0;
    // A grid line belongs to the cell left of it (or above it); the outer top and
    // left lines belong to no cell.
    for (;;) {
        const bool onColumnLine = x % kBlockCellSize == 0;
        const bool onRowLine = y % kBlockCellSize == 0;
        if (!onColumnLine && !onRowLine)
            return x / kBlockCellSize + (y / kBlockCellSize) * kBlocksPerRow + 1;
        if (onColumnLine && x >= 2)
            --x;
        else if (onRowLine && y >= 2)
            --y;
        else
            return 0;
    }
}

}  // namespace pigmora
