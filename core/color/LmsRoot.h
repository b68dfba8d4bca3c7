#pragma once
// The cube roots of OKLab's cone responses, the first half of OKLab to linear sRGB.
// They are linear in l, a and b, so whoever paints many colours along a line in
// OKLab adds steps of them and finishes each colour with one cube and one matrix.

#include <span>

#include "core/color/ColorModels.h"

namespace pigmora {

struct LmsRoot {
    double l = 0;
    double m = 0;
    double s = 0;
};

LmsRoot ToLmsRoot(const OkLab& lab);
// The same as ToLinearSrgb(lab) for root = ToLmsRoot(lab).
LinearSrgb ToLinearSrgb(const LmsRoot& root);
// Many at once: each root's linear sRGB (as above) and its 8-bit colour (as
// ToRgb8 of that). The spans are of one length.
void ToLinearSrgbAndRgb8(std::span<const LmsRoot> roots, std::span<LinearSrgb> linear, std::span<Rgb> rgb);

}  // namespace pigmora
