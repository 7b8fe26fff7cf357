#include "OfflineExport.h"

#include <string>
#include <string_view>

#include "ExportText.h"
#include "Html.h"

namespace tovalesk::exporting {

std::string OfflineDocument(const std::string& site, const std::string& page, const std::string& module) {
    const auto path = [&site](std::string_view name) { return site + "/" + std::string(name); };
    const std::string index = path(page);
    std::string html = ReadText(index);
    if (page != "index.html" && page != "lesson.html") {
        throw Refusal{"--page " + page + ": the site's pages are index.html and lesson.html"};
    }
    const bool lesson = page == "lesson.html";
    // Nothing to ask for ahead: everything is inside.
    RemoveLines(html, "<link rel=\"preload\"");
    RemoveElement(html, "<script id=\"FetchAhead\"", "</script>\n", index);
    // Nor a picture to show while the script arrives: it is inside too.
    if (lesson) ReplaceOnce(html, "url(\"base.jpg\")", "none", index);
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
    // The base picture is inside the page once: as the picture shown in
    // the canvas's place, from which the script also takes it.
    ReplaceOnce(html, "src=\"base.jpg\"", "src=\"data:image/jpeg;base64," + Base64(ReadText(path("base.jpg"))) + "\"",
                index);
    files += "}";
    const std::string filesScript = "<script type=\"application/json\" id=\"TovaleskFiles\">" + files + "</script>\n";
    // Each page starts its script itself, once the base picture is on
    // screen: the script waits as text just before what starts it.
    const std::string start = "<script id=\"TovaleskStart\"";
    ReplaceOnce(html, start,
                filesScript + "<script type=\"text/plain\" id=\"TovaleskModule\">\n" +
                    InlineScript(ReadText(module), module) + "</script>\n" + start,
                index);
    return html;
}

}  // namespace tovalesk::exporting
