// The class's report as one page.
#include "Report.h"

#include <cstddef>
#include <string_view>

#include "CheckTexts.h"
#include "Html.h"
#include "LessonLook.h"
#include "Messages.h"

// Extern arrays and their lengths, resolved at link time. Photo embeds their bytes into the page.
extern const unsigned char Tovalesk_base_jpeg[];
extern const std::size_t Tovalesk_base_jpeg_SIZE;
extern const unsigned char Tovalesk_second_jpeg[];
extern const std::size_t Tovalesk_second_jpeg_SIZE;

namespace tovalesk {
namespace {

// The photographs' size in pixels, as the window shows them.
constexpr int PhotoWidth = 274;
// Photo gives both images this fixed size in the canvases' viewBox units, which are canvas pixels.
constexpr int PhotoHeight = 205;
// Each canvas pixel is shown as a square of this many of the page's pixels:
// the two canvases side by side beside the verdict on a laptop's screen.
constexpr int Enlarged = 1;

// A CSS colour, e.g. red 255, green 0, blue 0 gives "rgb(255,0,0)".
std::string Colour(const LessonColour& colour) {
    return "rgb(" + std::to_string(colour.Red) + "," + std::to_string(colour.Green) + "," +
           std::to_string(colour.Blue) + ")";
}

// SVG position attributes, e.g. X 10, Y 20, width 30, height 40 gives x="10" y="20" width="30"
// height="40".
std::string RectAttributes(const PixelRect& rect) {
    return "x=\"" + std::to_string(rect.X) + "\" y=\"" + std::to_string(rect.Y) + "\" width=\"" +
           std::to_string(rect.Width) + "\" height=\"" + std::to_string(rect.Height) + "\"";
}

// The whole JPEG goes into a base64 data URI, so the page needs no other file.
std::string Photo(std::string_view id, const unsigned char* bytes, std::size_t size) {
    const std::string_view jpeg(reinterpret_cast<const char*>(bytes), size);
    return "<image id=\"" + std::string(id) + "\" width=\"" + std::to_string(PhotoWidth) + "\" height=\"" +
           std::to_string(PhotoHeight) + "\" href=\"data:image/jpeg;base64," + Base64(jpeg) + "\"/>";
}

// A canvas: the base picture, the second one where `rects` painted it, the
// tick's own rectangles outlined in its colour on a black edge, and the first
// differing one drawn thicker.
std::string Canvas(const std::string& id, const std::string& caption, int width, int height,
                   const std::vector<PixelRect>& rects, const std::vector<PixelRect>& tick,
                   const std::optional<PixelRect>& marked, const LessonColour& colour) {
    // The viewBox is in canvas pixels and the drawn size is scaled by Enlarged. The clipPath id is
    // shared by the whole page, so Row makes it unique per canvas.
    std::string out = "<figure><svg viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
                      "\" width=\"" + std::to_string(width * Enlarged) + "\" height=\"" +
                      std::to_string(height * Enlarged) + "\" role=\"img\" aria-label=\"" + HtmlText(caption) +
                      "\"><clipPath id=\"" + id + "\">";
    // The clip is the union of every painted rectangle; empty ones are left out.
    for (const PixelRect& rect : rects) {
        if (!rect.Empty()) out += "<rect " + RectAttributes(rect) + "/>";
    }
    // The base is drawn in full, then the second picture only inside the clip, so the second shows
    // exactly where painting happened. Swapping the two uses would hide the base.
    out += "</clipPath><use href=\"#base\"/><use href=\"#second\" clip-path=\"url(#" + id + ")\"/>";
    // Each non-empty rectangle of the tick is drawn twice: a 2-wide black edge, then a thinner
    // outline in `colour` on top. Per the page's style, "mark" is solid and "outline" dashed.
    for (const PixelRect& rect : tick) {
        if (rect.Empty()) continue;
        // Matching is by equality, so every tick rectangle equal to `marked` is drawn as the mark,
        // duplicates included.
        const bool first = marked && rect == *marked;
        out += "<rect class=\"edge\" " + RectAttributes(rect) + "/><rect class=\"" + (first ? "mark" : "outline") +
               "\" stroke=\"" + Colour(colour) + "\" " + RectAttributes(rect) + "/>";
    }
    return out + "</svg><figcaption>" + HtmlText(caption) + "</figcaption></figure>";
}

// Correct wins over Checked. E.g. Checked true and Correct false gives "different"; neither gives
// "unchecked".
std::string Row(const ReportRow& row, std::size_t number) {
    const std::string_view verdict = row.Correct   ? check::VerdictCorrect
                                     : row.Checked ? check::VerdictDifferent
                                                   : check::VerdictUnchecked;
    const std::string_view kind = row.Correct ? "correct" : row.Checked ? "different" : "unchecked";
    std::string out = "<tr class=\"" + std::string(kind) + "\"><th scope=\"row\">" + HtmlText(row.File) +
                      "</th><td><strong>" + std::string(verdict) + "</strong><p>" + HtmlText(row.Sentence) +
                      "</p></td><td class=\"canvases\">";
    // Rows without canvases, such as files that could not be read, get an empty canvases cell.
    if (row.Canvases) {
        const PupilCanvases& c = *row.Canvases;
        const std::string tick = std::to_string(c.Tick);
        // Built from the 1-based row number; the suffixes e and p keep the two clip ids apart,
        // e.g. row 3 gives "c3e" and "c3p".
        const std::string id = "c" + std::to_string(number);
        // Both captions carry the tick number. The engine's canvas marks its Expected rectangle
        // and the pupil's its Painted one, each in its own colour.
        out += Canvas(id + "e", Filled(check::EngineCanvas, {tick}), c.Width, c.Height, c.Engine, c.EngineTick,
                      c.Expected, OutlineColour);
        out += Canvas(id + "p", Filled(check::PupilCanvas, {tick}), c.Width, c.Height, c.Pupil, c.PupilTick, c.Painted,
                      PupilColour);
    }
    return out + "</td></tr>\n";
}

}  // namespace

// Nothing in the page depends on time or chance, so equal rows give equal bytes.
std::string ReportPage(const std::vector<ReportRow>& rows) {
    std::size_t correct = 0;
    std::size_t different = 0;
    for (const ReportRow& row : rows) {
        // The two counts never both count a row, so the unchecked count, size minus both, cannot
        // go below zero. E.g. 5 rows, 2 correct and 2 different gives 1 unchecked.
        correct += row.Correct ? 1U : 0U;
        different += row.Checked && !row.Correct ? 1U : 0U;
    }
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"bg\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    // `image-rendering: pixelated` keeps enlarged canvas pixels square instead of blurred.
    out += std::string(check::ReportTitle) +
           "</title>\n<style>\n"
           "body { font: 16px/1.4 \"Times New Roman\", \"Liberation Serif\", serif; margin: 1em; color: #111; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #999; padding: 0.5em; text-align: left; vertical-align: top; }\n"
           "tbody th { font-family: monospace; font-weight: normal; overflow-wrap: anywhere; max-width: 16em; }\n"
           "td p { margin: 0.3em 0 0; max-width: 28em; }\n"
           "tr.correct strong { color: #060; } tr.different strong { color: #a00; } "
           "tr.unchecked strong { color: #555; }\n"
           "td.canvases { white-space: nowrap; }\n"
           "figure { display: inline-block; margin: 0 0.5em 0 0; white-space: normal; }\n"
           "svg { image-rendering: pixelated; background: #ccc; display: block; }\n"
           "rect.edge, rect.mark, rect.outline { fill: none; } rect.edge { stroke: #000; stroke-width: 2; }\n"
           "rect.outline { stroke-width: 1; stroke-dasharray: 2 1; } rect.mark { stroke-width: 1; }\n"
           "</style>\n</head>\n<body>\n<svg width=\"0\" height=\"0\" style=\"position: absolute\" "
           "aria-hidden=\"true\"><defs>";
    // Both photos sit once in a hidden, zero-size SVG's defs. Every canvas refers to them as
    // "#base" and "#second", so these ids must match Canvas.
    out += Photo("base", static_cast<const unsigned char*>(Tovalesk_base_jpeg), Tovalesk_base_jpeg_SIZE);
    out += Photo("second", static_cast<const unsigned char*>(Tovalesk_second_jpeg), Tovalesk_second_jpeg_SIZE);
    out +=
        "</defs></svg>\n<main>\n<h1>" + std::string(check::ReportTitle) + "</h1>\n<p>" +
        Filled(check::ReportSummary, {std::to_string(rows.size()), std::to_string(correct), std::to_string(different),
                                      std::to_string(rows.size() - correct - different)}) +
        "</p>\n<p>" + std::string(check::ReportLegend) + "</p>\n<table>\n<thead><tr><th scope=\"col\">" +
        std::string(check::ReportFile) + "</th><th scope=\"col\">" + std::string(check::ReportVerdict) +
        "</th><th scope=\"col\">" + std::string(check::ReportCanvases) + "</th></tr></thead>\n<tbody>\n";
    // Rows are numbered from 1; the number only forms the clip ids.
    for (std::size_t i = 0; i < rows.size(); ++i) out += Row(rows[i], i + 1);
    return out + "</tbody>\n</table>\n</main>\n</body>\n</html>\n";
}

}  // namespace tovalesk
