// tovalesk-webpage: writes the page's HTML from the window's design. Every
// position, size, colour, caption and text comes from the layout table and
// the texts, through the one twips-to-pixel rule; the page's script only
// reads what this file holds.
//
// usage: tovalesk-webpage FILE.html
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ExitStatus.h"
#include "Layout.h"
#include "Messages.h"
#include "Twips.h"

#ifndef TOVALESK_WEB_ADDRESS
#define TOVALESK_WEB_ADDRESS "https://www.example.org"
#endif

namespace {

using namespace tovalesk;

// Text for an element's content or a quoted attribute.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\r': break;  // CR LF ends a line; the LF stays
            default: out += c;
        }
    }
    return out;
}

std::string Css(const Rgb& colour) {
    return "rgb(" + std::to_string(colour.Red) + ", " + std::to_string(colour.Green) + ", " +
           std::to_string(colour.Blue) + ")";
}

std::string Id(const ControlRow& row) {
    return std::string(row.Name) + (row.Index >= 0 ? "_" + std::to_string(row.Index) : "");
}

// Where a control sits in its container, and its outer size, in CSS pixels.
std::string Placement(const ControlRow& row, int zIndex = 0) {
    const PixelRect rect = TwipsRectToPixels(row.Left, row.Top, row.Width, row.Height);
    std::ostringstream out;
    out << "left: " << rect.X << "px; top: " << rect.Y << "px; width: " << rect.Width << "px; height: " << rect.Height
        << "px;";
    if (row.BackColor) out << " background: " << Css(*row.BackColor) << ';';
    if (zIndex != 0) out << " z-index: " << zIndex << ';';
    return out.str();
}

std::string Style() {
    const PixelRect client = TwipsRectToPixels(0, 0, Form.ClientWidth, Form.ClientHeight);
    const int b = PictureBoxBorderPixels;
    const std::string fonts = "\"" + std::string(Form.FontFamily) + "\", \"" + std::string(Form.FontSubstitute) +
                              "\", serif";
    std::ostringstream out;
    out << "html { background: #e8e8ee; }\n"
        << "body { margin: 0; padding: 16px; }\n"
        // The form: every control is placed on it as the design places it.
        << "#" << Form.Name << " { position: relative; width: " << client.Width << "px; height: " << client.Height
        << "px; background: " << Css(Form.BackColor) << "; font: " << Form.FontPoints << "pt " << fonts
        << "; color: #000; overflow: hidden; }\n"
        << "#" << Form.Name << " > *, #Frame1 > label { position: absolute; box-sizing: border-box; margin: 0; }\n"
        << "#" << Form.Name << " :focus-visible { outline: 1px solid " << Css(FocusMarkerColor)
        << "; outline-offset: -" << b + 1 << "px; }\n"
        << "#Label1 { text-align: center; line-height: 1.15; }\n"
        // A picture box's sunken border is outside its pixels.
        << "#Picture1 { box-sizing: content-box !important; border: " << b
        << "px solid; border-color: #808080 #fff #fff #808080; image-rendering: pixelated; }\n"
        // The frame draws its own edge through the middle of its caption's line.
        << "#Frame1 { border: 0; padding: 0; min-inline-size: 0; }\n"
        << "#Frame1::before { content: \"\"; position: absolute; left: 0; right: 0; bottom: 0; top: 0.575em; "
           "border: 1px solid #808080; box-shadow: inset 1px 1px #fff, 1px 1px #fff; pointer-events: none; }\n"
        << "#Frame1 > legend { position: absolute; left: 6px; top: 0; padding: 0 2px; line-height: 1.15; "
           "background: inherit; }\n"
        // The whole option button takes the click, its caption included.
        << "#Frame1 > label { display: flex; align-items: center; white-space: nowrap; overflow: hidden; "
           "line-height: 1.15; cursor: default; }\n"
        << "#Frame1 > label > input { margin: 0 3px 0 1px; flex: none; }\n"
        << "#Text1_0 { font: inherit; line-height: 1.15; padding: 4px; border: " << b
        << "px solid; border-color: #808080 #fff #fff #808080; background: #fff; color: #000; resize: none; "
           "white-space: pre; overflow-x: hidden; overflow-y: scroll; }\n"
        << "#FileNotice, #RuntimeError { max-width: " << client.Width << "px; box-sizing: border-box; }\n"
        << "#FileNotice { margin: 0 0 12px; padding: 8px 12px; background: #fff3c4; border: 1px solid #c9a400; "
           "font: 16px "
        << fonts << "; }\n"
        << "#RuntimeError { position: absolute; left: 16px; top: 120px; width: " << client.Width
        << "px; z-index: 100; padding: 12px 16px; background: #fff; border: 1px solid #000; "
           "box-shadow: 0 4px 16px rgba(0, 0, 0, 0.35); font: 16px "
        << fonts << "; }\n"
        << "#RuntimeError h1 { margin: 0 0 8px; font-size: inherit; }\n"
        << "#RuntimeError p { margin: 0 0 8px; }\n"
        << "[hidden] { display: none !important; }\n";
    return out.str();
}

// The controls in their tab order, the hidden ones left out.
std::string Controls() {
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : tovalesk::Controls) {
        if (row.Visible && row.Container == Form.Name && row.Kind != ControlKind::Timer) rows.push_back(&row);
    }
    // The title is read first; it takes no focus, so it changes no tab order.
    const auto order = [](const ControlRow* row) { return row->Kind == ControlKind::Label ? -1 : row->TabIndex; };
    std::stable_sort(rows.begin(), rows.end(),
                     [&order](const ControlRow* a, const ControlRow* b) { return order(a) < order(b); });
    std::ostringstream out;
    for (const ControlRow* row : rows) {
        const std::string id = Id(*row);
        const std::string name = Escaped(row->Role);
        switch (row->Kind) {
            case ControlKind::Label:
                out << "<h1 id=\"" << id << "\" style=\"" << Placement(*row)
                    << " font: inherit;\">" << Escaped(row->Text) << "</h1>\n";
                break;
            case ControlKind::PictureBox: {
                const PictureSize picture = DesignPictureSize();
                const PixelRect rect = TwipsRectToPixels(row->Left, row->Top, row->Width, row->Height);
                out << "<canvas id=\"" << id << "\" width=\"" << picture.Width << "\" height=\"" << picture.Height
                    << "\" tabindex=\"0\" role=\"img\" aria-label=\"" << name << "\" style=\"left: " << rect.X
                    << "px; top: " << rect.Y << "px;\"></canvas>\n";
                break;
            }
            case ControlKind::Frame: {
                out << "<fieldset id=\"" << id << "\" style=\"" << Placement(*row) << "\">\n<legend>"
                    << Escaped(row->Text) << "</legend>\n";
                // The buttons are taller than their spacing: each one stays
                // above the next, so that no caption loses its descenders.
                int z = OptionButtonCount;
                for (const ControlRow& option : tovalesk::Controls) {
                    if (option.Container != row->Name || !option.Visible) continue;
                    const std::string optionId = Id(option);
                    out << "<label for=\"" << optionId << "\" style=\"" << Placement(option, z--)
                        << "\"><input type=\"radio\" name=\"" << option.Name << "\" id=\"" << optionId
                        << "\" value=\"" << option.Index << "\">" << Escaped(option.Text) << "</label>\n";
                }
                out << "</fieldset>\n";
                break;
            }
            case ControlKind::TextBox:
                out << "<textarea id=\"" << id << "\" readonly wrap=\"off\" spellcheck=\"false\" aria-label=\""
                    << name << "\" style=\"" << Placement(*row) << "\">" << Escaped(row->Text) << "</textarea>\n";
                break;
            case ControlKind::OptionButton:
            case ControlKind::Timer: break;
        }
    }
    return out.str();
}

std::string Document() {
    const std::string title = Escaped(std::string(TOVALESK_WEB_ADDRESS) + " " + std::string(Form.CaptionTitle));
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"bg\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>" << title << "</title>\n"
        << "<link rel=\"icon\" href=\"tovalesk.png\">\n"
        // Everything the first paint waits for is asked for at once, not
        // one after the other as the script finds it needs it.
        << "<link rel=\"modulepreload\" href=\"tovalesk.js\">\n"
        << "<link rel=\"modulepreload\" href=\"tovalesk-engine.mjs\">\n"
        << "<link rel=\"preload\" href=\"base.jpg\" as=\"fetch\" crossorigin>\n"
        << "<link rel=\"preload\" href=\"tovalesk-engine.wasm\" as=\"fetch\" crossorigin>\n"
        << "<link rel=\"preload\" href=\"second.jpg\" as=\"fetch\" crossorigin>\n"
        << "<style>\n" << Style() << "</style>\n</head>\n<body>\n"
        << "<p id=\"FileNotice\" role=\"alert\" hidden>" << Escaped(PageFromFileText) << "</p>\n"
        // A module script does not run from a file; this one line does, and says why nothing moves.
        << "<script>if (location.protocol === \"file:\") document.getElementById(\"FileNotice\").hidden = false;"
           "</script>\n"
        << "<main id=\"" << Form.Name << "\" data-step-interval-ms=\"" << StepIntervalMs << "\">\n"
        << Controls() << "</main>\n"
        << "<section id=\"RuntimeError\" role=\"alertdialog\" aria-modal=\"true\" aria-labelledby=\"RuntimeErrorTitle\" "
           "aria-describedby=\"RuntimeErrorLine\" tabindex=\"-1\" hidden data-prefix=\""
        << Escaped(RuntimeErrorPrefix) << "\" data-unknown=\"" << Escaped(UnknownErrorText) << "\">\n"
        << "<h1 id=\"RuntimeErrorTitle\">" << Escaped(ErrorReportTitle) << "</h1>\n"
        << "<p id=\"RuntimeErrorLine\"></p>\n<p>" << Escaped(PageStoppedText) << "</p>\n</section>\n"
        << "<script type=\"module\" src=\"tovalesk.js\"></script>\n</body>\n</html>\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tovalesk-webpage FILE.html\n";
        return ExitBadArguments;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << Document();
    file.close();
    if (!file) {
        std::cerr << "tovalesk-webpage: cannot write " << argv[1] << '\n';
        return ExitFailed;
    }
    return ExitDone;
}
