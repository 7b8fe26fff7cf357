// What the export's three commands share: the refusal that ends the program
// with one line, HTML text, CSS colours, and files read whole with a bound.
#pragma once

#include <string>
#include <string_view>

#include "Layout.h"

namespace tovalesk::exporting {

// A failure that ends the program with ExitBadArguments and one line.
struct Refusal {
    std::string Message;
};

// Text for an element's content or a quoted attribute.
std::string Escaped(std::string_view text);

std::string Css(const Rgb& colour);

// The largest input file the export reads: the site's files are a few
// hundred KiB; anything larger (a device that never ends) is refused.
inline constexpr std::size_t LargestInputBytes = std::size_t(64) << 20U;

// A file's bytes, at most LargestInputBytes of them.
std::string ReadText(const std::string& path);

// Replaces the one place where `what` stands in `text`; a page that lacks it
// is not the page this was written for.
void ReplaceOnce(std::string& text, std::string_view what, std::string_view with, const std::string& file);

// A script's text, refused where it would end the element that holds it.
std::string InlineScript(std::string code, const std::string& file);

// Removes every whole line that starts with `start`.
void RemoveLines(std::string& text, std::string_view start);

// Removes the one element that begins with `start`, through the first `end`
// after it; refused where it is not there once.
void RemoveElement(std::string& text, std::string_view start, std::string_view end, const std::string& file);

}  // namespace tovalesk::exporting
