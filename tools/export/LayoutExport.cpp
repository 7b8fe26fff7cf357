/*
 * Writes the window's geometry as JSON: the client area, the picture size, the border, the twips
 * scale, the tick interval and the title, then a box for each control that is not a timer.
 * Controls are read in table order, and each is offset by its container's box, which was placed
 * earlier. The form sits at the origin, so a container must come before the controls inside it, or
 * placed.at throws std::out_of_range.
 */
#include "LayoutExport.h"

#include <map>
#include <sstream>
#include <string_view>

#include "Json.h"
#include "Layout.h"
#include "Twips.h"

namespace tovalesk::exporting {

namespace {

std::string JsonBox(const PixelRect& rect) {
    std::ostringstream out;
    out << "{\"x\": " << rect.X << ", \"y\": " << rect.Y << ", \"width\": " << rect.Width
        << ", \"height\": " << rect.Height << '}';
    return out.str();
}

std::string ControlName(const ControlRow& row) {
    // An element of a control array carries its index, for example Option(2); a negative index
    // marks a single control.
    return std::string(row.Name) + (row.Index >= 0 ? "(" + std::to_string(row.Index) + ")" : "");
}

}  // namespace

std::string LayoutDocument() {
    std::map<std::string_view, PixelRect> placed{{Form.Name, {}}};
    const PixelRect client = TwipsRectToPixels(0, 0, Form.ClientWidth, Form.ClientHeight);
    const PictureSize picture = DesignPictureSize();
    std::ostringstream out;
    out << "{\n  \"client\": " << JsonBox(client) << ",\n  \"picture\": {\"width\": " << picture.Width
        << ", \"height\": " << picture.Height << "},\n  \"border\": " << PictureBoxBorderPixels
        << ",\n  \"twips_per_pixel\": " << TwipsPerPixel << ",\n  \"tick_ms\": " << StepIntervalMs
        << ",\n  \"caption_title\": " << JsonQuoted(Form.CaptionTitle) << ",\n  \"controls\": {";
    const char* separator = "\n";
    for (const ControlRow& row : Controls) {
        if (row.Kind == ControlKind::Timer) continue;
        const PixelRect origin = placed.at(row.Container);
        PixelRect rect = TwipsRectToPixels(row.Left, row.Top, row.Width, row.Height);
        rect.X += origin.X;
        rect.Y += origin.Y;
        // emplace keeps the first box stored under a name, so controls that share a name leave the
        // first one's box as the origin.
        placed.emplace(row.Name, rect);
        out << separator << "    " << JsonQuoted(ControlName(row)) << ": {\"box\": " << JsonBox(rect);
        if (row.Kind == ControlKind::PictureBox) {
            const int b = PictureBoxBorderPixels;
            // With a border b of 2, a box at x 10 and width 100 gives an inner box at x 12 and
            // width 96.
            out << ", \"inner\": " << JsonBox({rect.X + b, rect.Y + b, rect.Width - 2 * b, rect.Height - 2 * b});
        }
        out << ", \"visible\": " << (row.Visible ? "true" : "false") << ", \"text\": " << JsonQuoted(row.Text) << '}';
        // Only the first entry follows a bare newline; each later one is preceded by a comma.
        separator = ",\n";
    }
    out << "\n  }\n}\n";
    return out.str();
}

}  // namespace tovalesk::exporting
