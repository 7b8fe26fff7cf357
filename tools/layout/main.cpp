// tovalesk-layout: writes the window's geometry in pixels as JSON, for the
// scripts that click, crop and compare screenshots of the real window. Every
// number comes from the layout table through the one twips-to-pixel rule, so
// no script works out an offset of its own.
//
// usage: tovalesk-layout FILE.json
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "ExitStatus.h"
#include "Layout.h"
#include "Twips.h"

namespace {

using namespace tovalesk;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out + '"';
}

std::string Box(const PixelRect& rect) {
    std::ostringstream out;
    out << "{\"x\": " << rect.X << ", \"y\": " << rect.Y << ", \"width\": " << rect.Width
        << ", \"height\": " << rect.Height << '}';
    return out.str();
}

std::string ControlName(const ControlRow& row) {
    return std::string(row.Name) + (row.Index >= 0 ? "(" + std::to_string(row.Index) + ")" : "");
}

// Positions in the window's client area: each control's container offsets it.
std::string Document() {
    std::map<std::string_view, PixelRect> placed{{Form.Name, {}}};
    const PixelRect client = TwipsRectToPixels(0, 0, Form.ClientWidth, Form.ClientHeight);
    const PictureSize picture = DesignPictureSize();
    std::ostringstream out;
    out << "{\n  \"client\": " << Box(client) << ",\n  \"picture\": {\"width\": " << picture.Width
        << ", \"height\": " << picture.Height << "},\n  \"border\": " << PictureBoxBorderPixels
        << ",\n  \"twips_per_pixel\": " << TwipsPerPixel << ",\n  \"tick_ms\": " << StepIntervalMs
        << ",\n  \"caption_title\": " << Quoted(Form.CaptionTitle) << ",\n  \"controls\": {";
    const char* separator = "\n";
    for (const ControlRow& row : Controls) {
        if (row.Kind == ControlKind::Timer) continue;
        const PixelRect origin = placed.at(row.Container);
        PixelRect rect = TwipsRectToPixels(row.Left, row.Top, row.Width, row.Height);
        rect.X += origin.X;
        rect.Y += origin.Y;
        placed.emplace(row.Name, rect);
        out << separator << "    " << Quoted(ControlName(row)) << ": {\"box\": " << Box(rect);
        if (row.Kind == ControlKind::PictureBox) {
            const int b = PictureBoxBorderPixels;
            out << ", \"inner\": " << Box({rect.X + b, rect.Y + b, rect.Width - 2 * b, rect.Height - 2 * b});
        }
        out << ", \"visible\": " << (row.Visible ? "true" : "false") << ", \"text\": " << Quoted(row.Text) << '}';
        separator = ",\n";
    }
    out << "\n  }\n}\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tovalesk-layout FILE.json\n";
        return ExitBadArguments;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << Document();
    file.close();
    if (!file) {
        std::cerr << "tovalesk-layout: cannot write " << argv[1] << '\n';
        return ExitFailed;
    }
    return ExitDone;
}
