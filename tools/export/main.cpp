// tovalesk-export: the window's design written out for what is not C++:
//  - layout: the window's geometry in pixels as JSON, for the scripts that
//    click, crop and compare screenshots of the real window;
//  - page: the page's HTML, from its template and stylesheet in web/, with
//    every position, size, colour, caption, text and the tick interval
//    filled in from the design;
//  - offline: the built site as one HTML file with everything inside it,
//    which a browser runs opened as a file, from a USB stick or a share.
// Every number comes from the layout table through the one twips-to-pixel
// rule, so no script or page works out an offset of its own.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ExitStatus.h"
#include "Json.h"
#include "Layout.h"
#include "LessonTexts.h"
#include "Messages.h"
#include "Outputs.h"
#include "ProgramMain.h"
#include "Twips.h"

#ifndef TOVALESK_WEB_ADDRESS
#define TOVALESK_WEB_ADDRESS "https://www.example.org"
#endif

namespace {

using namespace tovalesk;

constexpr const char* Help = R"(usage: tovalesk-export layout --out FILE.json
       tovalesk-export page --template INDEX.html --style STYLE.css --out FILE.html
       tovalesk-export offline --site FOLDER [--page lesson.html] --out FILE.html

Writes the window's design out:
  layout   the window's geometry in pixels, as JSON, for the test scripts
  page     the page's HTML: the template with the stylesheet put inside it and
           every @NAME@ filled in from the design
  offline  the built site (tools/web.sh build) as one file: the scripts, the
           engine and the photographs inside it, no request to anywhere; the
           window's page, or with --page lesson.html the lesson's

--out is written as tovalesk-render writes: a new or regular file replaced
whole once it is complete, or left as it was; a FIFO or /dev/stdout as a
stream; a folder, a socket or a block device refused.

exit status: 0 done; 2 bad arguments, a template that cannot be read or an
output that cannot be written (one line on standard error says why).
)";

// A failure that ends the program with ExitBadArguments and one line.
struct Refusal {
    std::string Message;
};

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

std::string JsonBox(const PixelRect& rect) {
    std::ostringstream out;
    out << "{\"x\": " << rect.X << ", \"y\": " << rect.Y << ", \"width\": " << rect.Width
        << ", \"height\": " << rect.Height << '}';
    return out.str();
}

std::string ControlName(const ControlRow& row) {
    return std::string(row.Name) + (row.Index >= 0 ? "(" + std::to_string(row.Index) + ")" : "");
}

// Positions in the window's client area: each control's container offsets it.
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
        placed.emplace(row.Name, rect);
        out << separator << "    " << JsonQuoted(ControlName(row)) << ": {\"box\": " << JsonBox(rect);
        if (row.Kind == ControlKind::PictureBox) {
            const int b = PictureBoxBorderPixels;
            out << ", \"inner\": " << JsonBox({rect.X + b, rect.Y + b, rect.Width - 2 * b, rect.Height - 2 * b});
        }
        out << ", \"visible\": " << (row.Visible ? "true" : "false") << ", \"text\": " << JsonQuoted(row.Text) << '}';
        separator = ",\n";
    }
    out << "\n  }\n}\n";
    return out.str();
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
std::string Filled(const std::string& text, const Values& values, const std::string& file) {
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

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file || !text) throw Refusal{"cannot read " + path + ": " + std::strerror(errno != 0 ? errno : EIO)};
    return text.str();
}

std::string PageDocument(const std::string& templatePath, const std::string& stylePath) {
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
    const Values page{
        {"MARGIN", std::to_string(PageMargin)},
        {"FORM_WIDTH", std::to_string(client.Width)},
        {"FORM_HEIGHT", std::to_string(client.Height)},
        {"TITLE", Escaped(std::string(TOVALESK_WEB_ADDRESS) + " " + std::string(Form.CaptionTitle))},
        {"STYLE", Filled(ReadText(stylePath), style, stylePath)},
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
        {"PICTURE_WIDTH", std::to_string(DesignPictureSize().Width)},
        {"PICTURE_HEIGHT", std::to_string(DesignPictureSize().Height)},
    };
    return Filled(ReadText(templatePath), page, templatePath);
}

std::string Base64(std::string_view bytes) {
    static constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += Digits[(group >> 18) & 63U];
        out += Digits[(group >> 12) & 63U];
        out += left > 1 ? Digits[(group >> 6) & 63U] : '=';
        out += left > 2 ? Digits[group & 63U] : '=';
    }
    return out;
}

// Replaces the one place where `what` stands in `text`; a page that lacks it
// is not the page this was written for.
void ReplaceOnce(std::string& text, std::string_view what, std::string_view with, const std::string& file) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos || text.find(what, at + 1) != std::string::npos) {
        throw Refusal{file + ": not the built page (\"" + std::string(what.substr(0, 40)) + "\" is not there once)"};
    }
    text.replace(at, what.size(), with);
}

// Removes every whole line that starts with `start`.
void RemoveLines(std::string& text, std::string_view start) {
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at)) {
        if (at != 0 && text[at - 1] != '\n') {
            ++at;
            continue;
        }
        const std::size_t end = text.find('\n', at);
        text.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    }
}

// Script text inside an inline <script> ends at the first "</script".
std::string InlineScript(std::string code, const std::string& file) {
    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("</script") != std::string::npos) throw Refusal{file + ": holds \"</script\", so cannot go inline"};
    return code;
}

// The page's scripts as one module: the engine's, the shared modules', then
// the page's own, each with its imports and exports taken out.
std::string InlineModules(const std::string& site, const std::string& binding) {
    const auto path = [&site](std::string_view name) { return site + "/" + std::string(name); };
    std::string code = ReadText(path(binding));
    std::string engineName;
    std::vector<std::string> shared;
    // Only the page's own module imports; each import is on a line of its own.
    for (std::size_t at = code.find("import "); at != std::string::npos; at = code.find("import ", at + 1)) {
        if (at != 0 && code[at - 1] != '\n') continue;
        const std::size_t from = code.find("\"./", at);
        const std::size_t end = code.find('"', from + 3);
        if (from == std::string::npos || end == std::string::npos || from > code.find('\n', at)) {
            throw Refusal{path(binding) + ": an import that is not of a file beside it"};
        }
        const std::string name = code.substr(from + 3, end - from - 3);
        if (name.find("engine") != std::string::npos) {
            engineName = name;
        } else {
            shared.push_back(name);
        }
    }
    RemoveLines(code, "import ");
    std::string out;
    if (!engineName.empty()) {
        std::string engine = ReadText(path(engineName));
        const std::size_t exported = engine.rfind("export default ");
        if (exported == std::string::npos) throw Refusal{path(engineName) + ": not the built engine"};
        engine.erase(exported, engine.find(';', exported) - exported + 1);
        out += InlineScript(engine, path(engineName)) + "\n";
    }
    for (const std::string& name : shared) {
        std::string module = ReadText(path(name));
        for (std::size_t at = module.find("export "); at != std::string::npos; at = module.find("export ", at)) {
            if (at == 0 || module[at - 1] == '\n') {
                module.erase(at, 7);
            } else {
                ++at;
            }
        }
        out += InlineScript(module, path(name)) + "\n";
    }
    return out + InlineScript(code, path(binding));
}

// The window's page, or with page "lesson.html" the lesson's.
std::string OfflineDocument(const std::string& site, const std::string& page) {
    const auto path = [&site](std::string_view name) { return site + "/" + std::string(name); };
    const std::string index = path(page);
    std::string html = ReadText(index);
    if (page != "index.html" && page != "lesson.html") {
        throw Refusal{"--page " + page + ": the site's pages are index.html and lesson.html"};
    }
    const bool lesson = page == "lesson.html";
    // Nothing to ask for ahead: everything is inside.
    RemoveLines(html, "<link rel=\"preload\"");
    ReplaceOnce(html, "<link rel=\"icon\" href=\"tovalesk.png\">",
                "<link rel=\"icon\" href=\"data:image/png;base64," + Base64(ReadText(path("tovalesk.png"))) + "\">",
                index);
    // Opened as a file, this page works: no notice that it would not.
    const std::size_t notice = html.find("<p id=\"FileNotice\"");
    if (notice == std::string::npos) throw Refusal{index + ": not the built page (no FileNotice)"};
    html.erase(notice, html.find('\n', notice) - notice + 1);
    RemoveLines(html, "<script>if (location.protocol === \"file:\")");

    // Each page links to the other: in the offline folder, to its file there.
    if (lesson) {
        ReplaceOnce(html, "href=\"index.html\"", "href=\"tovalesk.html\"", index);
    } else {
        ReplaceOnce(html, "href=\"lesson.html\"", "href=\"tovalesk-lesson.html\"", index);
    }
    const std::string engine = lesson ? "tovalesk-lesson-engine.wasm" : "tovalesk-engine.wasm";
    std::string files = "{\"second.jpg\": \"" + Base64(ReadText(path("second.jpg"))) + "\", \"" + engine + "\": \"" +
                        Base64(ReadText(path(engine))) + "\"";
    if (lesson) {
        files += ", \"base.jpg\": \"" + Base64(ReadText(path("base.jpg"))) + "\"";
    } else {
        // The base picture is inside the page once: as the picture shown in
        // the canvas's place, from which the script also takes it.
        ReplaceOnce(html, "src=\"base.jpg\"",
                    "src=\"data:image/jpeg;base64," + Base64(ReadText(path("base.jpg"))) + "\"", index);
    }
    files += "}";
    const std::string binding = lesson ? "lesson.js" : "tovalesk.js";
    const std::string filesScript = "<script type=\"application/json\" id=\"TovaleskFiles\">" + files + "</script>\n";
    if (lesson) {
        ReplaceOnce(html, "<script type=\"module\" src=\"" + binding + "\"></script>",
                    filesScript + "<script type=\"module\">\n" + InlineModules(site, binding) + "</script>", index);
    } else {
        // The window's page starts its script itself, once the base picture
        // is on screen: the script waits as text just before what starts it.
        const std::string start = "<script id=\"TovaleskStart\">";
        ReplaceOnce(html, start,
                    filesScript + "<script type=\"text/plain\" id=\"TovaleskModule\">\n" +
                        InlineModules(site, binding) + "</script>\n" + start,
                    index);
    }
    return html;
}

int Run(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](std::string_view a) { return a == "-h" || a == "--help"; })) {
        std::fputs(Help, stdout);
        return std::fflush(stdout) == 0 ? ExitDone : ExitBadArguments;
    }
    try {
        if (arguments.empty()) throw Refusal{"no command: layout, page or offline"};
        const std::string_view command = arguments[0];
        if (command != "layout" && command != "page" && command != "offline") {
            throw Refusal{"\"" + std::string(command) + "\": not a command (layout, page or offline)"};
        }
        std::map<std::string_view, std::string> options;
        for (std::size_t i = 1; i < arguments.size(); i += 2) {
            const std::string_view name = arguments[i];
            const bool known = name == "--out" || (command == "page" && (name == "--template" || name == "--style")) ||
                               (command == "offline" && (name == "--site" || name == "--page"));
            if (!known) throw Refusal{std::string(command) + ": \"" + std::string(name) + "\" is not an option of it"};
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                throw Refusal{std::string(name) + ": wants a path after it"};
            }
            options[name] = arguments[i + 1];
        }
        const std::vector<std::string_view> wanted =
            command == "layout" ? std::vector<std::string_view>{"--out"}
            : command == "page" ? std::vector<std::string_view>{"--template", "--style", "--out"}
                                : std::vector<std::string_view>{"--site", "--out"};
        for (const std::string_view name : wanted) {
            if (!options.contains(name)) throw Refusal{std::string(command) + ": wants " + std::string(name) + " PATH"};
        }
        // Where the output goes is judged before the document is made.
        const FileOutput out = PlanFile(options["--out"]);
        Write(out,
              command == "layout" ? LayoutDocument()
              : command == "page"
                  ? PageDocument(options["--template"], options["--style"])
                  : OfflineDocument(options["--site"], options.contains("--page") ? options["--page"] : "index.html"));
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "tovalesk-export: %s (tovalesk-export --help tells more)\n", refusal.Message.c_str());
        return ExitBadArguments;
    } catch (const OutputError& error) {
        std::fprintf(stderr, "tovalesk-export: %s\n", error.Message.c_str());
        return ExitBadArguments;
    }
    return ExitDone;
}

}  // namespace

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-export", Run, argc, argv); }
