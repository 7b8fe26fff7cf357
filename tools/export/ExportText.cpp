/*
 * Text helpers that the export's commands share: escaping and CSS colours for markup, a whole-file
 * read with a size bound, and edits of a built page. ReplaceOnce and RemoveElement throw a Refusal
 * before changing anything when their marker is missing or appears twice, so a page of another
 * shape is refused rather than edited in the wrong place.
 */
#include "ExportText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "Html.h"

namespace tovalesk::exporting {

std::string Escaped(std::string_view text) {
    // CR LF ends a line; the LF stays.
    std::string lines(text);
    // Every CR is dropped, not only the one before an LF, so a lone CR vanishes too.
    std::erase(lines, '\r');
    return HtmlText(lines);
}

std::string Css(const Rgb& colour) {
    return "rgb(" + std::to_string(colour.Red) + ", " + std::to_string(colour.Green) + ", " +
           std::to_string(colour.Blue) + ")";
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text;
    std::array<char, 65536> chunk{};
    // The bound is checked after each 64 KiB chunk, so a file of exactly LargestInputBytes is read
    // and a longer one is refused once a chunk carries it past.
    while (file) {
        file.read(chunk.data(), std::streamsize(chunk.size()));
        text.append(chunk.data(), std::size_t(file.gcount()));
        if (text.size() > LargestInputBytes) {
            throw Refusal{"cannot read " + path + ": larger than " + std::to_string(LargestInputBytes >> 20U) + " MiB"};
        }
    }
    // A stream that stops before end of file failed to read; EIO is reported when errno holds no
    // code.
    if (!file.eof()) throw Refusal{"cannot read " + path + ": " + std::strerror(errno != 0 ? errno : EIO)};
    return text;
}

void ReplaceOnce(std::string& text, std::string_view what, std::string_view with, const std::string& file) {
    const std::size_t at = text.find(what);
    // The second search starts one byte after the first match, so even an overlapping second
    // occurrence is found.
    if (at == std::string::npos || text.find(what, at + 1) != std::string::npos) {
        throw Refusal{file + ": not the built page (\"" + std::string(what.substr(0, 40)) + "\" is not there once)"};
    }
    text.replace(at, what.size(), with);
}

// Script text inside an inline <script> ends at the first "</script".
std::string InlineScript(std::string code, const std::string& file) {
    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("</script") != std::string::npos) throw Refusal{file + ": holds \"</script\", so cannot go inline"};
    return code;
}

void RemoveElement(std::string& text, std::string_view start, std::string_view end, const std::string& file) {
    const std::size_t at = text.find(start);
    // When start is missing, stop stays npos, so the one test below covers a missing start and a
    // missing end.
    const std::size_t stop = at == std::string::npos ? at : text.find(end, at);
    if (stop == std::string::npos || text.find(start, at + 1) != std::string::npos) {
        throw Refusal{file + ": not the built page (\"" + std::string(start.substr(0, 40)) + "\" is not there once)"};
    }
    // The end marker is erased along with the element.
    text.erase(at, stop + end.size() - at);
}

void RemoveLines(std::string& text, std::string_view start) {
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at)) {
        // A match inside a line is stepped past by one byte; after an erase, `at` stays put,
        // because the next line now begins there.
        if (at != 0 && text[at - 1] != '\n') {
            ++at;
            continue;
        }
        const std::size_t end = text.find('\n', at);
        text.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    }
}

}  // namespace tovalesk::exporting
