// The page's HTML: its template with the stylesheet put inside it and every
// @NAME@ filled in from the design: positions, sizes, colours, captions,
// texts and the tick interval.
#pragma once

#include <string>

namespace tovalesk::exporting {

std::string PageDocument(const std::string& templatePath, const std::string& stylePath);

}  // namespace tovalesk::exporting
