// The class's report: one HTML page, a row a file, with the verdict, its
// sentence and the two canvases at the tick that shows it, which a teacher
// opens in any browser. Everything it shows is inside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PupilCheck.h"

namespace tovalesk {

struct ReportRow {
    std::string File;
    std::string Sentence;
    bool Checked = false;  // read and held against a mode
    bool Correct = false;
    std::optional<PupilCanvases> Canvases;
};

// The page: the same bytes for the same rows.
std::string ReportPage(const std::vector<ReportRow>& rows);

}  // namespace tovalesk
