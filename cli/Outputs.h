// Where every program of ours writes a file (the render tool's pictures and
// frames, the lesson's grab, the design's export), judged before any work is
// done and written so that nothing that is not the program's own is ever
// replaced or deleted:
//  - a regular file, or a new one, is replaced whole or not at all (a
//    symbolic link is followed, and stays a link);
//  - a FIFO or a character device (/dev/stdout, a pipe) is written in place,
//    as a stream;
//  - a folder, a socket, a block device or a link to nothing is refused;
//  - a frames folder is replaced as one act: the new frames are written into
//    a folder beside it and swapped in only when all are there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ArgumentTexts.h"

namespace tovalesk {

// What is wrong with an output.
enum class OutputProblem : std::uint8_t {
    Failed,             // the system refused a step of the writing: the cause says why
    FolderMissing,      // the path's folder does not exist
    FolderNotWritable,  // nothing may be written into the path's folder
    NotReplaceable,     // a file there that may not be replaced
    NotAFileToWrite,    // a folder, a socket, a block device
    LinkToNothing,      // a symbolic link whose target does not exist
    NotAFramesFolder,   // frames asked for where a file is
    NotAFrame,          // a frames folder that holds something else
    NotAFolder,         // a report's folder where a file is
};

// A failure to write, or a path refused: the message names the path and the
// cause. A program ends on it with ExitBadArguments.
struct OutputError {
    std::string Message;  // in the tools' English words
    std::string Path;
    OutputProblem Problem = OutputProblem::Failed;
    int Cause = 0;      // the system's error number, or 0
    unsigned Mode = 0;  // what is at the path, for NotAFileToWrite (st_mode)
};

// The error in `words`: "cannot write PATH: why (the system's words)".
std::string OutputErrorText(const OutputError& error, const ArgumentWords& words);

struct FileOutput {
    std::string Path;  // where the bytes go: a link's target
    bool Stream = false;
};

// Judges a single file's output path; throws OutputError where it is refused.
FileOutput PlanFile(const std::string& path);
// Writes the bytes; throws OutputError, leaving a regular file as it was.
void Write(const FileOutput& output, std::string_view bytes);

// PlanFile and Write in one, for a program that has its bytes at once.
void WriteFile(const std::string& path, std::string_view bytes);

// A file inside a folder of its own (a report's page): the folder is made
// where it is missing and its own folder is there; the file is judged as
// PlanFile judges one. Throws OutputError where either is refused.
FileOutput PlanFileInFolder(const std::string& folder, const std::string& name);

struct FramesOutput {
    std::string Folder;  // a link's target
    bool Exists = false;
};

// Judges a frames folder: new, or one that holds frames (frame-NNNN.png) and
// nothing else. Throws OutputError where it is refused.
FramesOutput PlanFrames(const std::string& path);
// Writes every frame (PNG bytes, in order) and swaps the folder in; on a
// failure the folder is as it was and nothing written stays behind.
// `progress(done, total)` comes after each frame. Returns a warning where the
// new frames are in place but the earlier ones' folder could not be removed.
std::optional<std::string> WriteFrames(const FramesOutput& output, const std::vector<std::string>& frames,
                                       void (*progress)(std::size_t done, std::size_t total));

}  // namespace tovalesk
