// The built site as one HTML file with everything inside it (the scripts,
// the engine, the photographs), which a browser runs opened as a file, from
// a USB stick or a share.
#pragma once

#include <string>

namespace tovalesk::exporting {

// The window's page, or with page "lesson.html" the lesson's.
std::string OfflineDocument(const std::string& site, const std::string& page);

}  // namespace tovalesk::exporting
