// tovalesk-export: the window's design written out for what is not C++:
//  - layout: the window's geometry in pixels as JSON (LayoutExport);
//  - page: the page's HTML from its template and stylesheet in web/
//    (PageExport);
//  - offline: the built site as one HTML file with everything inside it
//    (OfflineExport).
// Every number comes from the layout table through the one twips-to-pixel
// rule, so no script or page works out an offset of its own.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "ExitStatus.h"
#include "ExportText.h"
#include "LayoutExport.h"
#include "OfflineExport.h"
#include "Outputs.h"
#include "PageExport.h"
#include "ProgramMain.h"

namespace {

using namespace tovalesk;
using namespace tovalesk::exporting;

constexpr const char* Help = R"(usage: tovalesk-export layout --out FILE.json
       tovalesk-export page --template INDEX.html --style STYLE.css --out FILE.html
       tovalesk-export offline --site FOLDER [--page lesson.html] --module BUNDLE.mjs --out FILE.html

Writes the window's design out:
  layout   the window's geometry in pixels, as JSON, for the test scripts
  page     the page's HTML: the template with the stylesheet put inside it and
           every @NAME@ filled in from the design; @FETCH_AHEAD@ and
           @PAGE_START@ are the scripts fetch-ahead.js and page-start.js
           from beside the template
  offline  the built site (tools/web.sh build) as one file: the page's module
           bundled with all it imports (--module, as esbuild writes it), the
           engine and the photographs inside it, no request to anywhere; the
           window's page, or with --page lesson.html the lesson's

--out is written as tovalesk-render writes: a new or regular file replaced
whole once it is complete, or left as it was; a FIFO or /dev/stdout as a
stream; a folder, a socket or a block device refused.

exit status: 0 done; 2 bad arguments, a template that cannot be read or an
output that cannot be written (one line on standard error says why).
)";

int ToolMain(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    if (AsksForHelp(arguments)) {
        std::fputs(Help, stdout);
        return std::fflush(stdout) == 0 ? ExitDone : ExitBadArguments;
    }
    try {
        if (arguments.empty()) throw Refusal{"no command: layout, page or offline"};
        const std::string_view command = arguments[0];
        if (command != "layout" && command != "page" && command != "offline") {
            throw Refusal{"\"" + std::string(command) + "\": not a command (layout, page or offline)"};
        }
        // Each command's options, all of them paths; the first is its own.
        const std::vector<std::string_view> names =
            command == "layout" ? std::vector<std::string_view>{"--out"}
            : command == "page" ? std::vector<std::string_view>{"--template", "--style", "--out"}
                                : std::vector<std::string_view>{"--site", "--module", "--out", "--page"};
        std::map<std::string_view, std::string> options;
        std::vector<OptionRule> table;
        table.reserve(names.size());
        for (const std::string_view name : names) {
            table.push_back({name, true, "a path", [&options, name](std::string_view value) -> ArgumentRefusal {
                                 options[name] = value;
                                 return std::nullopt;
                             }});
        }
        const auto notAnOption = [command](std::string_view argument) -> ArgumentRefusal {
            return std::string(command) + ": \"" + std::string(argument) + "\" is not an option of it";
        };
        if (const ArgumentRefusal refusal = ReadByTable(arguments, 1, table, notAnOption)) throw Refusal{*refusal};
        // Every option but the lesson's --page must be given.
        for (const std::string_view name : names) {
            if (name != "--page" && !options.contains(name)) {
                throw Refusal{std::string(command) + ": wants " + std::string(name) + " PATH"};
            }
        }
        // Where the output goes is judged before the document is made.
        const FileOutput out = PlanFile(options["--out"]);
        Write(out, command == "layout" ? LayoutDocument()
                   : command == "page" ? PageDocument(options["--template"], options["--style"])
                                       : OfflineDocument(options["--site"],
                                                         options.contains("--page") ? options["--page"] : "index.html",
                                                         options["--module"]));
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

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-export", ToolMain, argc, argv); }
