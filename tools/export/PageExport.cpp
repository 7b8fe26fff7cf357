#include "PageExport.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "ExportText.h"
#include "Layout.h"
#include "LessonTexts.h"
#include "Messages.h"
#include "Twips.h"

#ifndef TOVALESK_WEB_ADDRESS
#define TOVALESK_WEB_ADDRESS "https://www.example.org"
#endif
#ifndef TOVALESK_BASE_PICTURE_BYTES
#error "TOVALESK_BASE_PICTURE_BYTES: the base picture's size, from the build"
#endif

namespace tovalesk::exporting {

namespace {

// A sunken border of two pixels as a picture for CSS's border-image: the
// dark top and left lines, the light bottom and right ones drawn over them,
// corner by corner as the window's panel draws them.
std::string SunkenBorderImage() {
    const auto hex = [](const Rgb& colour) {
        static constexpr std::string_view Digits = "0123456789abcdef";
        std::string text = "%23";
        for (const int part : {colour.Red, colour.Green, colour.Blue}) {
            text += Digits[std::size_t(part) >> 4U];
            text += Digits[std::size_t(part) & 15U];
        }
        return text;
    };
    return "url(\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='5' height='5' "
           "shape-rendering='crispEdges'%3E%3Crect width='5' height='5' fill='" +
           hex(PageShadeLight) + "'/%3E%3Cpath fill='" + hex(PageShadeDark) +
           "' d='M0 0h4v1h-1v1h-1v1h-1v1h-1z'/%3E%3C/svg%3E\")";
}

// The photograph a picture box shows, as the site names its file.
std::string PictureFile(PictureName picture) { return picture == PictureName::Second ? "second.jpg" : "base.jpg"; }

std::string Id(const ControlRow& row) {
    return std::string(row.Name) + (row.Index >= 0 ? "_" + std::to_string(row.Index) : "");
}

// Where a control sits in its container, its outer size and its colour.
std::string Placement(const ControlRow& row, int zIndex = 0) {
    const PixelRect rect = TwipsRectToPixels(row.Left, row.Top, row.Width, row.Height);
    std::ostringstream out;
    out << "left: " << rect.X << "px; top: " << rect.Y << "px; width: " << rect.Width << "px; height: " << rect.Height
        << "px;";
    if (row.BackColor) out << " background: " << Css(*row.BackColor) << ';';
    if (zIndex != 0) out << " z-index: " << zIndex << ';';
    return out.str();
}

// The controls in their tab order, the hidden ones left out, each placed as
// the design places it.
// The lesson's modes, in its page from the start, so that the class sees its
// choices with the picture before the script has arrived.
std::string LessonModesMarkup() {
    std::string out = "<legend id=\"ModesLegend\">" + Escaped(lesson::ModeGroup) + "</legend>\n";
    for (int mode = 0; mode < ModeCount; ++mode) {
        out += "<label><input type=\"radio\" name=\"Mode\" value=\"" + std::to_string(mode) + "\"> " +
               Escaped(OptionCaption(mode)) + "</label>\n";
    }
    return out;
}

// The speeds, the usual one chosen, as the lesson starts.
std::string LessonSpeedsMarkup() {
    std::string out;
    int index = 0;
    for (const std::string_view name : lesson::SpeedNames) {
        out += std::string("<option") + (index++ == lesson::DefaultSpeed ? " selected" : "") + ">" + Escaped(name) +
               "</option>";
    }
    return out;
}

// The table of a tick's rectangles: its head, and four empty rows (a tick's
// most), so that it keeps its size from the first paint on.
std::string LessonTableMarkup() {
    std::string head;
    for (const std::string_view column : lesson::RectColumns) head += "<th scope=\"col\">" + Escaped(column) + "</th>";
    std::string row = "<tr aria-hidden=\"true\">";
    for (std::size_t column = 0; column < std::size(lesson::RectColumns); ++column) row += "<td></td>";
    row += "</tr>";
    return "<table id=\"Rects\" aria-label=\"" + Escaped(lesson::RectTable) + "\"><caption class=\"live\">" +
           Escaped(lesson::RectTable) + "</caption><thead><tr>" + head + "</tr></thead><tbody>" + row + row + row +
           row + "</tbody></table>";
}

std::string ControlsMarkup() {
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
                out << "<h1 id=\"" << id << "\" style=\"" << Placement(*row) << "\">" << Escaped(row->Text)
                    << "</h1>\n";
                break;
            case ControlKind::PictureBox: {
                const PictureSize picture = DesignPictureSize();
                const PixelRect rect = TwipsRectToPixels(row->Left, row->Top, row->Width, row->Height);
                out << "<canvas id=\"" << id << "\" width=\"" << picture.Width << "\" height=\"" << picture.Height
                    << "\" tabindex=\"0\" role=\"img\" aria-label=\"" << name << "\" style=\"left: " << rect.X
                    << "px; top: " << rect.Y << "px;\"></canvas>\n";
                // The picture shown in the canvas's place from the first
                // paint on, until the page's script has drawn it there.
                const int b = PictureBoxBorderPixels;
                out << "<img id=\"" << id << "Shown\" fetchpriority=\"high\" src=\"" << PictureFile(row->Picture)
                    << "\" alt=\"\" aria-hidden=\"true\" width=\"" << picture.Width << "\" height=\"" << picture.Height
                    << "\" style=\"left: " << rect.X + b << "px; top: " << rect.Y + b << "px;\">\n";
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
                        << "\"><input type=\"radio\" name=\"" << option.Name << "\" id=\"" << optionId << "\" value=\""
                        << option.Index << "\">" << Escaped(option.Text) << "</label>\n";
                }
                out << "</fieldset>\n";
                break;
            }
            case ControlKind::TextBox:
                out << "<textarea id=\"" << id << "\" readonly wrap=\"off\" spellcheck=\"false\" aria-label=\"" << name
                    << "\" style=\"" << Placement(*row) << "\">" << Escaped(row->Text) << "</textarea>\n";
                break;
            case ControlKind::OptionButton:
            case ControlKind::Timer: break;
        }
    }
    return out.str();
}

using Values = std::map<std::string, std::string, std::less<>>;

// The room the page keeps round the form, in CSS pixels.
constexpr int PageMargin = 8;

// The largest factor the style sheet shows the form at: 16 x its size is
// wider than an 8K screen.
constexpr int LargestWholeFactor = 16;

// The form at each whole factor from 2 on where the window has room for it
// and its margins, as media rules: the browser applies them before the first
// paint and on every resize, with no script and no layout asked for.
std::string WholeFactorRules(const PixelRect& form) {
    std::string rules;
    for (int factor = 2; factor <= LargestWholeFactor; ++factor) {
        if (!rules.empty()) rules += '\n';
        rules += "@media (min-width: " + std::to_string(factor * form.Width + 2 * PageMargin) +
                 "px) and (min-height: " + std::to_string(factor * form.Height + 2 * PageMargin) +
                 "px) { #Tovalesk { zoom: " + std::to_string(factor) + "; } }";
    }
    return rules;
}

// The text with every @NAME@ (capitals and underscores) replaced by its
// value; a name without a value is refused, so that a mistyped one cannot
// reach the page.
std::string WithDesignValues(const std::string& text, const Values& values, const std::string& file) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('@', at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('@', open + 1);
        const std::string_view name =
            close == std::string::npos ? std::string_view() : std::string_view(text).substr(open + 1, close - open - 1);
        const bool isName = !name.empty() && std::all_of(name.begin(), name.end(),
                                                         [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
        if (!isName) {
            out.append(text, at, open + 1 - at);
            at = open + 1;
            continue;
        }
        const auto value = values.find(name);
        if (value == values.end()) throw Refusal{file + ": @" + std::string(name) + "@ is not a value of the design"};
        out.append(text, at, open - at);
        out += value->second;
        at = close + 1;
    }
    out.append(text, at);
    return out;
}

}  // namespace

std::string PageDocument(const std::string& templatePath, const std::string& stylePath) {
    const std::string page = ReadText(templatePath);
    // The scripts a page carries in itself, each read from beside its
    // template where the template has a place for it.
    const auto inlineScript = [&templatePath, &page](std::string_view name, std::string_view place) {
        if (page.find(place) == std::string::npos) return std::string();
        const std::string path = (std::filesystem::path(templatePath).parent_path() / name).string();
        return InlineScript(ReadText(path), path);
    };
    const PixelRect client = TwipsRectToPixels(0, 0, Form.ClientWidth, Form.ClientHeight);
    const std::string fonts =
        "\"" + std::string(Form.FontFamily) + "\", \"" + std::string(Form.FontSubstitute) + "\", serif";
    const Values style{
        {"MARGIN", std::to_string(PageMargin)},
        {"FORM_WIDTH", std::to_string(client.Width)},
        {"FORM_HEIGHT", std::to_string(client.Height)},
        {"FORM_BACK", Css(Form.BackColor)},
        {"FONT_POINTS", std::to_string(Form.FontPoints)},
        {"FONTS", fonts},
        {"FOCUS", Css(FocusMarkerColor)},
        // The focus line is the inner line of a picture box's border, as the
        // window draws it, and leaves the picture untouched.
        {"FOCUS_INSET", std::to_string(PictureBoxBorderPixels)},
        {"BORDER", std::to_string(PictureBoxBorderPixels)},
        {"SHADE_DARK", Css(PageShadeDark)},
        {"SHADE_LIGHT", Css(PageShadeLight)},
        {"CAPTION_INDENT", std::to_string(FrameCaptionIndent)},
        {"CAPTION_PADDING", std::to_string(FrameCaptionPadding)},
        {"FRAME_EDGE_TOP", std::to_string(FrameEdgeTop)},
        {"SUNKEN_BORDER", SunkenBorderImage()},
        {"PICTURE_WIDTH", std::to_string(DesignPictureSize().Width)},
        {"WHOLE_FACTORS", WholeFactorRules(client)},
    };
    const Values values{
        {"MARGIN", std::to_string(PageMargin)},
        {"FORM_WIDTH", std::to_string(client.Width)},
        {"FORM_HEIGHT", std::to_string(client.Height)},
        {"TITLE", Escaped(std::string(TOVALESK_WEB_ADDRESS) + " " + std::string(Form.CaptionTitle))},
        {"STYLE", WithDesignValues(ReadText(stylePath), style, stylePath)},
        {"FILE_NOTICE", Escaped(PageFromFileText)},
        {"TICK_MS", std::to_string(StepIntervalMs)},
        {"CONTROLS", ControlsMarkup()},
        {"ERROR_PREFIX", Escaped(RuntimeErrorPrefix)},
        {"ERROR_UNKNOWN", Escaped(UnknownErrorText)},
        {"ERROR_TITLE", Escaped(ErrorReportTitle)},
        {"PAGE_STOPPED", Escaped(PageStoppedText)},
        {"LESSON_TITLE", Escaped(lesson::WindowTitle)},
        {"LESSON_FILE_NOTICE", Escaped(lesson::PageFromFileText)},
        {"LESSON_LINK", Escaped(lesson::LessonLinkText)},
        {"MAIN_LINK", Escaped(lesson::MainLinkText)},
        {"LESSON_MODES", LessonModesMarkup()},
        {"LESSON_CANVAS", Escaped(lesson::Canvas)},
        {"LESSON_FIRST", Escaped(lesson::FirstTick)},
        {"LESSON_PREVIOUS", Escaped(lesson::PreviousTick)},
        {"LESSON_NEXT", Escaped(lesson::NextTick)},
        {"LESSON_LAST", Escaped(lesson::LastTick)},
        {"LESSON_SLIDER", Escaped(lesson::TickSlider)},
        {"LESSON_LEAVE", Escaped(lesson::LeaveFullScreen)},
        {"LESSON_OUTLINES", Escaped(lesson::Outlines)},
        {"LESSON_ARRIVAL", Escaped(lesson::ArrivalLayer)},
        {"LESSON_SPEED", Escaped(lesson::Speed)},
        {"LESSON_SPEEDS", LessonSpeedsMarkup()},
        {"LESSON_OWN_PICTURES", Escaped(lesson::OwnPictures)},
        {"LESSON_OWN_PICTURES_HINT", Escaped(lesson::OwnPicturesHint)},
        {"LESSON_CHECK_SOLUTION", Escaped(lesson::CheckSolution)},
        {"LESSON_CHECK_SOLUTION_HINT", Escaped(lesson::CheckSolutionHint)},
        {"LESSON_PASTE", Escaped(lesson::PasteSolution)},
        {"LESSON_CHECK_PASTED", Escaped(lesson::CheckPasted)},
        {"LESSON_FULL_SCREEN", Escaped(lesson::FullScreen)},
        {"LESSON_FULL_SCREEN_HINT", Escaped(lesson::FullScreenHint)},
        {"LESSON_TABLE", LessonTableMarkup()},
        {"PICTURE_WIDTH", std::to_string(DesignPictureSize().Width)},
        {"PICTURE_HEIGHT", std::to_string(DesignPictureSize().Height)},
        {"BASE_PICTURE_BYTES", std::to_string(TOVALESK_BASE_PICTURE_BYTES)},
        {"FETCH_AHEAD", inlineScript("fetch-ahead.js", "@FETCH_AHEAD@")},
        {"PAGE_START", inlineScript("page-start.js", "@PAGE_START@")},
    };
    return WithDesignValues(page, values, templatePath);
}

}  // namespace tovalesk::exporting
