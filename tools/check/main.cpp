// tovalesk-check: holds pupils' own programs, each as the text of its paint
// calls, against the engine, and prints one line a file: correct, or the
// first difference and what it usually means.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "CheckTexts.h"
#include "ExitStatus.h"
#include "Messages.h"
#include "Modes.h"
#include "Outputs.h"
#include "ProgramMain.h"
#include "PupilCheck.h"
#include "Report.h"

namespace {

using namespace tovalesk;

constexpr std::string_view Help = R"(usage: tovalesk-check [--mode N] [--source WIDTHxHEIGHT] [--report FOLDER] FILE...

Holds each pupil's program, given as the text of its paint calls, against the
traversal engine, and prints one line a file: correct, or the first difference
and what it usually means.

A file: one line a painted rectangle, its left, top, width and height (in
twips; words before the numbers are ignored; spaces, commas, semicolons or
tabs between them; a decimal point allowed); an empty line or "tick" ends a
tick; "pixels" says the numbers are pixels as the window paints them,
"twips" that they are twips; "size W H" gives the extent in twips.

options:
  --mode N               hold every file against option button N (0 to 10);
                         without it, against the mode its first tick is
  --source WIDTHxHEIGHT  the extent where a file gives none (4170x3135)
  --report FOLDER        also write FOLDER/index.html: a row a file with its
                         verdict and the program's and the pupil's canvases
                         at the first difference, for any browser
  -h, --help             this text

exit status: 0 every file correct; 1 any file not; 2 bad arguments, or the
output could not be written.
)";

// Why a file cannot be opened or read, in the checker's words.
std::string Cause(int error) {
    switch (error) {
        case ENOENT: return std::string(check::NoSuchFile);
        case EACCES: return std::string(check::NotAllowed);
        case EISDIR: return std::string(check::AFolder);
        default: return std::strerror(error);
    }
}

// The file's text, or why it cannot be checked; no more is read than the
// largest file a solution can be, and one byte to know it is larger.
std::string ReadSolutionFile(const std::string& path, std::string& problem) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        problem = Filled(check::CannotOpen, {Cause(errno)});
        return {};
    }
    std::string text(LargestSolutionBytes + 1, '\0');
    const std::size_t read = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) {
        problem = Filled(check::CannotOpen, {Cause(errno != 0 ? errno : EIO)});
        return {};
    }
    text.resize(read);
    if (const std::optional<std::string> wrong = SolutionBytesProblem(text)) problem = *wrong;
    return text;
}

bool Print(const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), stdout) == line.size() && std::fputc('\n', stdout) != EOF;
}

// Checks each file, prints its line and writes the report; false where the
// output could not be written. Throws OutputError where the report's folder
// or page is refused.
bool CheckAll(const CheckOptions& options, bool& allCorrect) {
    bool written = true;
    std::vector<ReportRow> rows;
    // The report's folder is judged before any file is read.
    const std::optional<FileOutput> report =
        options.Report.empty() ? std::nullopt : std::optional(PlanFileInFolder(options.Report, "index.html"));
    for (const std::string& path : options.Files) {
        std::string problem;
        const std::string text = ReadSolutionFile(path, problem);
        ReportRow row;
        row.File = path;
        row.Sentence = problem;
        if (problem.empty()) {
            PupilSolution solution = ReadPupilSolution(text);
            if (!solution.SizeGiven && options.Source) {
                solution.SourceWidth = int(options.Source->Width);
                solution.SourceHeight = int(options.Source->Height);
            }
            const PupilVerdict checked = CheckPupilSolution(solution, options.Mode);
            row.Sentence = checked.Sentence;
            row.Correct = checked.Correct;
            row.Canvases = CanvasesOfCheck(solution, checked);
            row.Checked = row.Canvases.has_value();
        }
        allCorrect = allCorrect && row.Correct;
        std::string line = path;
        line += ": ";
        line += row.Sentence;
        written = written && Print(line);
        if (report) rows.push_back(std::move(row));
    }
    if (report) Write(*report, ReportPage(rows));
    return written;
}

int ToolMain(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const Parsed<CheckOptions> parsed = ParseCheckArguments(arguments);
    if (const std::string* error = ErrorOf(parsed)) {
        std::fprintf(stderr, "tovalesk-check: %s (tovalesk-check --help tells more)\n", error->c_str());
        return ExitBadArguments;
    }
    const CheckOptions& options = std::get<CheckOptions>(parsed);
    bool written = true;
    bool allCorrect = true;
    if (options.Help) {
        written = Print(std::string(Help.substr(0, Help.size() - 1)));
    } else {
        try {
            written = CheckAll(options, allCorrect);
        } catch (const OutputError& error) {
            std::fflush(stdout);
            std::fprintf(stderr, "tovalesk-check: %s\n", error.Message.c_str());
            return ExitBadArguments;
        }
    }
    if (!written || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tovalesk-check: cannot write the output: %s\n", std::strerror(errno != 0 ? errno : EIO));
        return ExitBadArguments;
    }
    return allCorrect ? ExitDone : ExitFailed;
}

}  // namespace

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-check", ToolMain, argc, argv); }
