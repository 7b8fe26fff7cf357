// The built site as one HTML file with everything inside it (the scripts,
// the engine, the photographs), which a browser runs opened as a file, from
// a USB stick or a share.
#pragma once

#include <string>

namespace tovalesk::exporting {

// The window's page, or with page "lesson.html" the lesson's, with `module`
// inside it in place of the page's script: the page's module and all it
// imports as one, as a bundler (esbuild) wrote it from their import graph.
std::string OfflineDocument(const std::string& site, const std::string& page, const std::string& module);

}  // namespace tovalesk::exporting
