/*
 * Derives the related-colour families and the labelled save block. BuildRelatedColors converts the
 * base to HSB. For a chromatic base, AddHueFamily walks a grid of saturation and brightness
 * offsets on four rotated hues. The same-hue family is made by blending towards black and then
 * towards white. RelatedSaveItems puts the labelled blocks together with AddBlock.
 */
#include "core/tools/RelatedColors.h"

#include <string_view>

#include "core/color/ColorHelpers.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/Blending.h"

namespace pigmora {

namespace {

constexpr ColorInt kBlack = 0;
constexpr ColorInt kWhite = 16777215;
constexpr int kMaxSaturationOffset = 30;

// Captions in code page 950, as the set file holds them.
constexpr std::string_view kBaseCaption = "\xB0\xF2\xB7\xC7\xA6\xE2";               // 基準色
constexpr std::string_view kSimilarCaption = "\xC3\xFE\xA6\xFC\xA6\xE2\xAC\xDB";    // 類似色相
constexpr std::string_view kContrastCaption = "\xB9\xEF\xA4\xF1\xA6\xE2\xAC\xDB";   // 對比色相
constexpr std::string_view kSameHueCaption = "\xAC\xDB\xA6\x50\xA6\xE2\xAC\xDB";    // 相同色相

// Adds the colours of one hue: saturation offsets 0, step, ... up to 30 and within
// each brightness offsets 0, step, ... up to maxBrightnessOffset, negated when sign is -1.
void AddHueFamily(std::vector<ColorInt>& list, ColorInt base, const Hsb& hsb, int hue, int step,
                  int maxBrightnessOffset, int sign)
{
    // step must be positive, or the loops never end. With step 15 the offsets are 0, 15 and 30,
    // giving 3 × 3 = 9 candidates at a brightness limit of 30, or 3 × 5 = 15 at 60.
    for (int saturationOffset = 0; saturationOffset <= kMaxSaturationOffset; saturationOffset += step) {
        for (int brightnessOffset = 0; brightnessOffset <= maxBrightnessOffset; brightnessOffset += step) {
            const Rgb rgb = HSBToRGB(hue, BouncePercent(hsb.saturation, sign * saturationOffset),
                                     BouncePercent(hsb.brightness, sign * brightnessOffset));
            const ColorInt candidate = MakeColor(rgb.red, rgb.green, rgb.blue);
            // Only the base itself is excluded. Repeated candidates within or across families are
            // kept.
            if (candidate != base && candidate >= 0)
                list.push_back(candidate);
        }
    }
}

void AddBlock(std::vector<std::string>& items, std::string_view caption, const std::vector<std::string>& block)
{
    // The separator items around the caption come first, so the caption sits on its own between
    // two separators.
    items.emplace_back("-");
    items.emplace_back(caption);
    items.emplace_back("-");
    items.insert(items.end(), block.begin(), block.end());
}

}  // namespace

RelatedFamilies BuildRelatedColors(ColorInt base, int step, int deviation)
{
    RelatedFamilies families;
    const Rgb rgb = SplitColor(base);
    const Hsb hsb = RGBToHSB(rgb.red, rgb.green, rgb.blue);
    const int shift = 10 * deviation;
    // A saturation of 0 covers every grey, so both families stay empty for it.
    if (base != kBlack && base != kWhite && hsb.saturation != 0) {
        // Adding 330 and 240 instead of subtracting 30 and 120 keeps each sum non-negative, since
        // shift is at most 30. For example, hue 200 with deviation 1 gives similar hues 240 and
        // 160, and contrasting hues 330 and 70.
        AddHueFamily(families.similar, base, hsb, (hsb.hue + 30 + shift) % 360, step, 30, 1);
        AddHueFamily(families.similar, base, hsb, (hsb.hue + 330 - shift) % 360, step, 30, -1);
        // Only this first contrasting hue reaches brightness offsets of 60; the other three hues
        // stop at 30.
        AddHueFamily(families.contrasting, base, hsb, (hsb.hue + 120 + shift) % 360, step, 60, 1);
        AddHueFamily(families.contrasting, base, hsb, (hsb.hue + 240 - shift) % 360, step, 30, -1);
    }
    // Coarse, normal and fine steps give 3, 6 and 9 blends each way. The same-hue family is built
    // for every base, greys included.
    const int count = 90 / step;
    families.sameHue = BlendColors(base, kBlack, count, false);
    const std::vector<ColorInt> lighter = BlendColors(base, kWhite, count, false);
    families.sameHue.insert(families.sameHue.end(), lighter.begin(), lighter.end());
    return families;
}

std::vector<std::string> RelatedSaveItems(ColorInt base, const std::vector<std::string>& similar,
                                          const std::vector<std::string>& contrasting,
                                          const std::vector<std::string>& sameHue)
{
    std::vector<std::string> items;
    // The base block is always written, even when all three lists are empty.
    AddBlock(items, kBaseCaption, {ColorItemText(base)});
    // The fixed array sets the saved order: similar, then contrasting, then same hue.
    const std::pair<std::string_view, const std::vector<std::string>*> blocks[] = {
        {kSimilarCaption, &similar}, {kContrastCaption, &contrasting}, {kSameHueCaption, &sameHue}};
    for (const auto& [caption, block] : blocks) {
        if (!block->empty())
            AddBlock(items, caption, *block);
    }
    return items;
}

}  // namespace pigmora
