/*
 * Produces one HTML page for the whole set. The page has a fixed head and style sheet, the set
 * name as the heading, then one block per item inside a single table cell, all joined with CR LF.
 * Text goes out as the set stores it, in code page 950, matching the page's declared charset, with
 * only markup characters escaped.
 */
#include "core/interchange/HtmlFormat.h"

#include "core/interchange/TextLines.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/LineReader.h"

namespace pigmora {

namespace {

// The head ends with an open h2, so the set's name, pushed next, becomes the page heading.
constexpr const char* kHead =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">"
    "<meta name=\"generator\" content=\"PigmoraHueloft\">"
    "<title>PigmoraHTML\xC3\x43\xA6\xE2\xAA\xED</title>"  // 顏色表 in code page 950
    "<style type=\"text/css\"><!-- "
    ".blockframe { border: 1px solid #666666; } "
    "div.info { float: left; width: 280px; margin: 0 20px 20px 0; } "
    "div.outer { float: left; border: 1px solid #CCC; padding: 1px; } "
    "div.shadow { padding: 1px; } "
    "div.color { width: 50px; height: 50px; padding: 0; margin: 0; } "
    "div.caption { text-align: left; float: left; color: #555; font-size: 12px; line-height: 16px; "
    "margin: 0 0 0 10px; font-family: Verdana, Arial, Helvetica, sans-serif; } "
    "div.lineblock { text-align: left; clear: both;} "
    "h3 { margin: 0 0 4px 0; padding: 0 0 2px 0; width: 160px; font-size: 13px; font-weight: bold; "
    "border-bottom: 1px solid #E6E6E6; } "
    "--></style></head><body><h2>";

}  // namespace

std::string WriteHtmlPalette(const ExportSource& source, ExchangeNotes&)
{
    std::vector<std::string> lines = {
        kHead, EscapeMarkup(source.setName),
        "</h2><table width=\"100%\"  border=\"0\" cellpadding=\"10\" cellspacing=\"0\" class=\"blockframe\" "
        "align=\"center\"><tr> <td align=\"center\">"};
    for (const std::string& item : source.items) {
        switch (KindOf(item)) {
        case SwatchItemKind::Separator: lines.push_back("<div class=\"lineblock\"><hr size=\"1\"></div>"); break;
        // The whole item is written with its trailing space, unlike the captions that
        // CollectEntries produces.
        case SwatchItemKind::Text: lines.push_back("<div class=\"lineblock\">" + EscapeMarkup(item) + "</div>"); break;
        case SwatchItemKind::Color: {
            // A colour item whose colour cannot be read falls back to colour value 0.
            const Rgb rgb = SplitColor(ColorOfItem(item).value_or(0));
            const Hsb hsb = RGBToHSB(rgb.red, rgb.green, rgb.blue);
            const std::string hex = HexOf(rgb.red, rgb.green, rgb.blue);
            // This push and the next four build one swatch: a framed square filled with the
            // colour, then a caption with its hex code and its RGB and HSB values, such as "RGB:
            // 255,0,51" under #FF0033.
            lines.push_back("<div class=\"info\"><div class=\"outer\"><div class=\"shadow\" style=\"border:1px solid "
                            "#999999;background-color:#CCCCCC;\"><div class=\"color\" style=\"background-color:");
            lines.push_back("#" + hex);
            lines.push_back("\"></div></div></div><div class=\"caption\">");
            lines.push_back("<h3>#" + hex + "</h3>HTML: #" + hex + "<br>RGB: " + std::to_string(rgb.red) + "," +
                            std::to_string(rgb.green) + "," + std::to_string(rgb.blue) + "<br>HSB: " +
                            std::to_string(hsb.hue) + "," + std::to_string(hsb.saturation) + "," +
                            std::to_string(hsb.brightness));
            lines.push_back("</div></div>");
            break;
        }
        }
    }
    // Closes the table cell and the page that the third initial line opened.
    lines.push_back("</td></tr></table></body></html>");
    return JoinLinesCrLf(lines);
}

}  // namespace pigmora
