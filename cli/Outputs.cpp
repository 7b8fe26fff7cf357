// Where every program of ours writes a file.
#include "Outputs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "Messages.h"

namespace tovalesk {
namespace {

// Every refusal and failure in this file leaves through here, with its message already in the
// English words.
[[noreturn]] void Refuse(const std::string& path, OutputProblem problem, int cause = 0, unsigned mode = 0) {
    OutputError error{"", path, problem, cause, mode};
    error.Message = OutputErrorText(error, EnglishArguments);
    throw error;
}

// A Failed error has no word of its own: its message gives only the system's text for the cause.
[[noreturn]] void Failed(const std::string& path, int cause) { Refuse(path, OutputProblem::Failed, cause); }

// A path inside a folder.
std::string Inside(const std::string& folder, const std::string& name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

// "a/b" gives "a", "/b" gives "/", and "b", with no slash, gives ".".
std::string Parent(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "out/pic.png" gives "pic.png"; a path with no slash is its own name.
std::string Name(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// realpath follows every link and resolves "." and "..", and only succeeds for a path that exists;
// its errno becomes a Failed error.
std::string RealPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) Failed(path, errno);
    std::string result(real);
    std::free(real);
    return result;
}

// A new file's or folder's folder must be there and writable.
void RequireWritableParent(const std::string& path) {
    const std::string parent = Parent(path);
    struct stat info {};
    // stat follows links, so a folder reached through a link counts as a folder.
    if (::stat(parent.c_str(), &info) != 0) Refuse(path, OutputProblem::FolderMissing, errno);
    if (!S_ISDIR(info.st_mode)) Refuse(path, OutputProblem::FolderMissing, ENOTDIR);
    if (::access(parent.c_str(), W_OK) != 0) Refuse(path, OutputProblem::FolderNotWritable, errno);
}

// A mode that is none of these three gets the general word; OutputErrorText passes in the mode
// stored in the error.
std::string_view KindOf(mode_t mode, const ArgumentWords& words) {
    if (S_ISDIR(mode)) return words.AFolder;
    if (S_ISSOCK(mode)) return words.ASocket;
    if (S_ISBLK(mode)) return words.ABlockDevice;
    return words.NotAFile;
}

// Matches the whole name: "frame-0001.png" and "frame-12345.png" match, "frame-001.png" and
// "frame-0001.png.bak" do not.
bool IsFrameName(const std::string& name) {
    static const std::regex frame("frame-[0-9]{4,}\\.png");
    return std::regex_match(name, frame);
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) Failed(folder, errno);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name(static_cast<const char*>(entry->d_name));
        // Every name but "." and "..", in the order readdir gives them.
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    const char* data = bytes.data();
    auto left = std::size_t(bytes.size());
    while (left > 0) {
        // write may take fewer bytes than offered, so the rest is written in further calls.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes is reported as EIO, so the loop cannot keep going without
        // progress.
        if (written <= 0) Failed(path, written < 0 ? errno : EIO);
        data += written;
        left -= std::size_t(written);
    }
}

// Writes the bytes and closes the file, also where the writing failed.
void WriteAndClose(int fd, std::string_view bytes, const std::string& path) {
    try {
        // On a failed write the file is closed, its close result ignored, and the write's error
        // goes on unchanged.
        WriteAll(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // A failing close is reported as well, since a write error can first show at close.
    if (::close(fd) != 0) Failed(path, errno);
}

// Removes what this run wrote into its own folder, and the folder.
void RemoveOwn(const std::string& folder, const std::vector<std::string>& written) {
    // Only the names this run wrote are removed, so rmdir leaves the folder in place where
    // anything else is in it.
    for (const std::string& name : written) ::unlink(Inside(folder, name).c_str());
    ::rmdir(folder.c_str());
}

}  // namespace

// NotReplaceable with EACCES reads "NotReplaceable (system text)"; Failed with a cause reads only
// the system text; a cause of 0 adds nothing.
std::string OutputErrorText(const OutputError& error, const ArgumentWords& words) {
    std::string why;
    switch (error.Problem) {
        case OutputProblem::Failed: break;
        case OutputProblem::FolderMissing: why = words.FolderMissing; break;
        case OutputProblem::FolderNotWritable: why = words.FolderNotWritable; break;
        case OutputProblem::NotReplaceable: why = words.NotReplaceable; break;
        case OutputProblem::NotAFileToWrite:
            why = Filled(words.NotAFileToWrite, {KindOf(mode_t(error.Mode), words)});
            break;
        case OutputProblem::LinkToNothing: why = words.LinkToNothing; break;
        case OutputProblem::NotAFramesFolder: why = words.NotAFramesFolder; break;
        case OutputProblem::NotAFrame: why = words.NotAFrame; break;
        case OutputProblem::NotAFolder: why = words.NotAFolder; break;
    }
    if (error.Cause != 0) {
        const std::string cause = std::strerror(error.Cause);
        why = why.empty() ? cause : why + " (" + cause + ")";
    }
    return Filled(words.CannotWrite, {error.Path, why});
}

FileOutput PlanFile(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file is judged by its target, and RealPath makes
    // the target the path that is replaced, leaving the link a link.
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode)) {
            const std::string real = RealPath(path);
            // The target and its folder must both be writable, since the new bytes reach it by a
            // rename within that folder.
            if (::access(real.c_str(), W_OK) != 0 || ::access(Parent(real).c_str(), W_OK) != 0) {
                Refuse(path, OutputProblem::NotReplaceable, EACCES);
            }
            return {real, false};
        }
        // A FIFO or a character device is written in place at the path as given.
        if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return {path, true};
        // st_mode goes into the error so that the message can name what is there.
        Refuse(path, OutputProblem::NotAFileToWrite, S_ISDIR(info.st_mode) ? EISDIR : EINVAL, info.st_mode);
    }
    struct stat link {};
    // stat failed but lstat did not: the path is a link whose target is missing, refused rather
    // than made.
    if (::lstat(path.c_str(), &link) == 0) Refuse(path, OutputProblem::LinkToNothing, ENOENT);
    RequireWritableParent(path);
    return {path, false};
}

void Write(const FileOutput& output, std::string_view bytes) {
    if (output.Stream) {
        // No O_CREAT or O_TRUNC: a stream is written where it already is.
        const int fd = ::open(output.Path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) Failed(output.Path, errno);
        WriteAndClose(fd, bytes, output.Path);
        return;
    }
    // A file of the same folder takes the bytes, reaches the disk and then
    // takes the file's name: the file is the old one or the new one whole.
    std::string temporary = Parent(output.Path) + "/." + Name(output.Path) + ".tovalesk-XXXXXX";
    // mkostemp turns XXXXXX into a unique name and makes the file; being in the target's own
    // folder, the final rename stays within one file system.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Failed(output.Path, errno);
    try {
        // A replaced file keeps its permissions; a new one has those of any
        // new file.
        struct stat earlier {};
        // The umask can be read only by setting it, so it is set to 0 and put back at once; with
        // 022, a new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode = ::stat(output.Path.c_str(), &earlier) == 0 ? earlier.st_mode & 07777 : 0666 & ~mask;
        if (::fchmod(fd, mode) != 0) Failed(output.Path, errno);
        WriteAll(fd, bytes, output.Path);
        // fsync before the rename, so the name never points at bytes that are not yet on the disk.
        if (::fsync(fd) != 0) Failed(output.Path, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), output.Path.c_str()) != 0) {
        // errno is kept before unlink can change it; the target is left as it was.
        const int cause = errno;
        ::unlink(temporary.c_str());
        Failed(output.Path, cause);
    }
}

void WriteFile(const std::string& path, std::string_view bytes) { Write(PlanFile(path), bytes); }

FileOutput PlanFileInFolder(const std::string& folder, const std::string& name) {
    struct stat info {};
    // A missing folder is made with 0777, less the umask; EEXIST is accepted where the folder
    // appeared between stat and mkdir.
    if (::stat(folder.c_str(), &info) != 0) {
        struct stat link {};
        if (::lstat(folder.c_str(), &link) == 0) Refuse(folder, OutputProblem::LinkToNothing, ENOENT);
        RequireWritableParent(folder);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) Failed(folder, errno);
    } else if (!S_ISDIR(info.st_mode)) {
        Refuse(folder, OutputProblem::NotAFolder, ENOTDIR);
    }
    return PlanFile(Inside(folder, name));
}

FramesOutput PlanFrames(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) Refuse(path, OutputProblem::NotAFramesFolder, ENOTDIR);
        const std::string real = RealPath(path);
        // Entries are judged by lstat, so a link named like a frame is refused as well as any
        // other name or kind.
        for (const std::string& name : Entries(real)) {
            struct stat entry {};
            if (!IsFrameName(name) || ::lstat(Inside(real, name).c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) {
                Refuse(Inside(path, name), OutputProblem::NotAFrame);
            }
        }
        // The folder's own folder must be writable, since the swap renames inside it.
        if (::access(Parent(real).c_str(), W_OK) != 0) Refuse(path, OutputProblem::FolderNotWritable, errno);
        return {real, true};
    }
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0) Refuse(path, OutputProblem::LinkToNothing, ENOENT);
    RequireWritableParent(path);
    return {path, false};
}

std::optional<std::string> WriteFrames(const FramesOutput& output, const std::vector<std::string>& frames,
                                       void (*progress)(std::size_t, std::size_t)) {
    // The new frames go into a folder of their own beside the target.
    std::string pattern = Parent(output.Folder) + "/." + Name(output.Folder) + ".tovalesk-XXXXXX";
    // mkdtemp makes the folder with 0700; beside the target, so the renames stay within one file
    // system.
    if (!::mkdtemp(pattern.data())) Failed(Parent(output.Folder), errno);
    const std::string fresh = pattern;
    std::vector<std::string> written;
    try {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::array<char, 32> number{};
            // Frame 1 is "frame-0001.png"; frame 10000 is "frame-10000.png", still a frame name
            // for IsFrameName.
            std::snprintf(number.data(), number.size(), "frame-%04zu.png", i + 1);
            const std::string name(number.data());
            const std::string shown = Inside(output.Folder, name);
            // The name is recorded before the bytes are written, so a frame whose writing fails is
            // removed along with the rest.
            const int fd = ::open(Inside(fresh, name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            // Errors name where the frame would end up, not the folder it is written into.
            if (fd < 0) Failed(shown, errno);
            written.push_back(name);
            WriteAndClose(fd, frames[i], shown);
            if (progress) progress(i + 1, frames.size());
        }
        // The folder opens with its frames readable as any new folder would.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(fresh.c_str(), 0777 & ~mask);
        if (!output.Exists) {
            // With no earlier folder, one rename puts the frames in place.
            if (::rename(fresh.c_str(), output.Folder.c_str()) != 0) Failed(output.Folder, errno);
            return std::nullopt;
        }
    } catch (const OutputError&) {
        // On a refusal, the frames written so far and their folder are removed before the error
        // goes on.
        RemoveOwn(fresh, written);
        throw;
    }
    // One act: the two folders trade places. Where the file system cannot
    // exchange them, the earlier folder steps aside first, for a moment.
    std::string earlier = fresh;
    // RENAME_EXCHANGE swaps the two names in one step; afterwards `fresh` holds the earlier
    // frames. EINVAL and ENOSYS mean the swap is not available, and any other error ends the
    // writing.
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, output.Folder.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) {
            const int cause = errno;
            RemoveOwn(fresh, written);
            Failed(output.Folder, cause);
        }
        // Without the swap, the earlier folder moves to "...-earlier" before the new one takes its
        // name; between the two renames no folder is at the path.
        earlier = fresh + "-earlier";
        if (::rename(output.Folder.c_str(), earlier.c_str()) != 0) {
            const int cause = errno;
            RemoveOwn(fresh, written);
            Failed(output.Folder, cause);
        }
        if (::rename(fresh.c_str(), output.Folder.c_str()) != 0) {
            const int cause = errno;
            ::rename(earlier.c_str(), output.Folder.c_str());
            RemoveOwn(fresh, written);
            Failed(output.Folder, cause);
        }
    }
    // `earlier` holds the earlier run's frames, and nothing else was there.
    for (const std::string& name : Entries(earlier)) {
        // Only frame names are removed; anything else makes the rmdir below fail.
        if (IsFrameName(name)) ::unlink(Inside(earlier, name).c_str());
    }
    if (::rmdir(earlier.c_str()) != 0) {
        // Returned as a warning, not thrown: the new frames are already in place.
        return "the earlier frames' folder " + earlier + " was left: " + std::strerror(errno);
    }
    return std::nullopt;
}

}  // namespace tovalesk
