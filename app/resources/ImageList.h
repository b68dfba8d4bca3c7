#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pigmora {

// The shared image list: small pictures that menus, toolbars and tree views pick by
// index. The indices are fixed; windows store them, so new pictures go at the end.
constexpr int kImageListCount = 24;

namespace images {
constexpr int kFolderClosed = 0;
constexpr int kFolderOpen = 1;
constexpr int kNewSet = 2;
constexpr int kRename = 3;
constexpr int kDeleteSet = 4;
constexpr int kCancel = 5;
constexpr int kPaste = 6;
constexpr int kMoveUp = 7;
constexpr int kMoveDown = 8;
constexpr int kAdd = 9;
constexpr int kAddSeparator = 10;
constexpr int kAddText = 11;
constexpr int kCopy = 12;
constexpr int kSelectNone = 13;
constexpr int kSwatchStyle = 14;
constexpr int kEyedropper = 15;
constexpr int kWebPalette = 16;
constexpr int kStart = 17;
constexpr int kClearAll = 18;
constexpr int kHistory = 19;
constexpr int kOpen = 20;
constexpr int kSave = 21;
constexpr int kClose = 22;
constexpr int kHelp = 23;
}  // namespace images

// Scalable icon for an image-list entry; an empty icon outside 0..kImageListCount-1.
QIcon ImageListIcon(int index);

// The same picture as a 16 x 16 pixmap (device pixel ratio 1); null when out of range.
QPixmap ImageListPixmap(int index);

// Glyphs for the flat buttons, by file name without extension: "webpalette",
// "screenpick", "html", "css", "paste" (16 x 16), "store" (10 x 10) and "swap"
// (20 x 10, two double arrows pointing apart).
// An empty icon for any other name.
QIcon ButtonGlyph(const QString& name);

}  // namespace pigmora
