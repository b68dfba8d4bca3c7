#pragma once
// What a metafile may ask of the player and the painter. A few hundred crafted bytes
// can ask for text a hundred million pixels wide, transforms that overflow, outlines
// reaching far outside the picture or a thousand copies of a long path; the limits
// here keep the work and memory of reading and painting a metafile within a small
// multiple of its size, and leave out what no painter can draw.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/capture/Metafile.h"

namespace pigmora::metafile {

// Playing a metafile is counted in work units: a unit is about eight bytes of memory
// held (points, path elements, commands, saved states, objects, text, bitmap pixels),
// one record read, or kPixelsPerWorkUnit picture pixels a command fills or strokes.
// A file may take kBaseWork plus kWorkPerByte units per byte; one that needs more is
// refused, so reading and painting it holds at most 8 x kWorkPerByte bytes per byte
// of the file (plus the base) and paints at most kPixelsPerWorkUnit x kWorkPerByte
// pixels per byte.
inline constexpr std::uint64_t kBaseWork = std::uint64_t(1) << 22;
inline constexpr std::uint64_t kWorkPerByte = 8;
inline constexpr double kPixelsPerWorkUnit = 64;
inline constexpr std::uint64_t kBytesPerWorkUnit = 8;
std::uint64_t WorkLimit(std::size_t fileBytes);

// A command is drawn only under a transform that is finite, invertible and scales
// by no more than this (picture pixels per unit of the command).
inline constexpr double kMaxScale = 1e6;
bool IsDrawable(const Transform& t);

// A pen wider than this in picture pixels (a pen of 7,000,000 made the stroker
// work for minutes) leaves its command out: an outline that wide covers any
// picture whole.
inline constexpr double kMaxPenPixels = kMaxPictureSide;

// Text is drawn only while a glyph's em square stays within this many picture
// pixels on both sides (and above half a pixel, below which it is not seen), and
// is stretched in one direction no more than kMaxTextStretch times the other: the
// glyph rasterizer fails on glyphs beyond that.
inline constexpr double kMaxTextPixels = kMaxPictureSide;
inline constexpr double kMinTextPixels = 0.5;
inline constexpr double kMaxTextStretch = 64;
bool TextFits(const Command& text);

// The em square of the command's font in picture pixels: across and up.
Point TextEmPixels(const Command& text);

// Outlines clipped to a box (Sutherland-Hodgman for polygons, Liang-Barsky for
// lines): inside the box they fill and stroke exactly as before, with the same
// winding, and what lies outside it is gone. Points inside are kept as they are.
std::vector<Point> ClipPolygon(const std::vector<Point>& polygon, const Rect& box);
// The pieces of a polyline inside the box.
std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& line, const Rect& box);

// Fits a command (its transform already onto the picture) to a picture of this
// size: outlines reaching beyond the picture (by more than the pen) are clipped to
// it. Hidden: nothing of it would show (outside the picture, text too small to
// see); Undrawable: it exceeds what can be drawn. Either way it is left out.
// `work` is what painting it will cost, in work units.
enum class Fit { Drawn, Hidden, Undrawable };
Fit FitToPicture(Command& command, int width, int height, std::uint64_t& work);

}  // namespace pigmora::metafile
