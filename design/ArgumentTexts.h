// The words with which a command line or an output file is refused, in the
// language of the program that reads it: English for the developers' tools,
// Bulgarian for the lesson, whose window speaks Bulgarian. %1, %2 ... are
// filled in.
#pragma once

#include <string_view>

namespace tovalesk {

struct ArgumentWords {
    // %1 the argument as given, %2 what it names, %3 and %4 its range.
    std::string_view NotWhole;
    std::string_view OutOfRange;
    // What a number names.
    std::string_view OptionIndex;
    std::string_view TickCount;
    std::string_view Mode;
    std::string_view Tick;
    std::string_view Scale;
    // %1 the argument.
    std::string_view NotAStep;
    // %1 an option, %2 what it wants after it.
    std::string_view WantsAfter;
    std::string_view AValue;
    std::string_view GivenTwice;  // %1 an option
    std::string_view EmptyPath;   // %1 an option
    std::string_view OnOrOff;     // %1 an option, %2 its value
    std::string_view OneGrab;
    std::string_view ModeOrSteps;
    std::string_view BothPictures;
    std::string_view TickPastRun;  // %1 the tick, %2 the run's last
    std::string_view TryHelp;      // after a refused argument
    std::string_view CannotEncode;
    // An output refused: %1 the path, %2 why; the system's own words for a
    // cause follow in brackets.
    std::string_view CannotWrite;
    std::string_view FolderMissing;
    std::string_view FolderNotWritable;
    std::string_view NotReplaceable;
    std::string_view NotAFileToWrite;  // %1 what it is
    std::string_view AFolder;
    std::string_view ASocket;
    std::string_view ABlockDevice;
    std::string_view NotAFile;
    std::string_view LinkToNothing;
    std::string_view NotAFramesFolder;
    std::string_view NotAFrame;
    std::string_view NotAFolder;
};

inline constexpr ArgumentWords EnglishArguments{
    "%1: %2 must be a whole number from %3 to %4",
    "%1: %2 must be %3 to %4",
    "the option index",
    "the tick count",
    "the mode, an option index,",
    "the tick",
    "the scale",
    "\"%1\": not a step (click:N, tick, tick*K or run)",
    "%1: wants %2 after it",
    "a value",
    "%1: given twice",
    "%1: the path is empty",
    "%1 \"%2\": must be on or off",
    "wants one of --grab and --grab-canvas, once",
    "wants either --mode N or steps, not both",
    "wants both --base FILE and --second FILE",
    "--tick %1: the run has ticks 0 to %2",
    "(try --help)",
    "cannot encode a PNG",
    "cannot write %1: %2",
    "its folder does not exist",
    "its folder cannot be written into",
    "cannot be replaced here (no write permission)",
    "is %1, not a file to write",
    "a folder",
    "a socket",
    "a block device",
    "not a file",
    "is a symbolic link to nothing",
    "is not a folder for frames",
    "is not a frame of an earlier run: frames go into a new or empty folder, or replace the frames of an earlier run",
    "is not a folder",
};

inline constexpr ArgumentWords BulgarianArguments{
    "%1: %2 трябва да е цяло число от %3 до %4",
    "%1: %2 трябва да е от %3 до %4",
    "номерът на бутона за избор",
    "броят тактове",
    "режимът, номер на бутон за избор,",
    "тактът",
    "уголемяването",
    "\"%1\": не е стъпка (click:N, tick, tick*K или run)",
    "%1: след него трябва %2",
    "стойност",
    "%1: дадено два пъти",
    "%1: пътят е празен",
    "%1 \"%2\": трябва да е on или off",
    "само едно от --grab и --grab-canvas, и то веднъж",
    "или --mode N, или стъпки, не и двете",
    "трябват и --base ФАЙЛ, и --second ФАЙЛ",
    "--tick %1: обхождането има тактове от 0 до %2",
    "(вижте --help)",
    "картината не може да се запише като PNG",
    "%1 не може да се запише: %2",
    "папката му не съществува",
    "в папката му не може да се пише",
    "не може да бъде заменен тук (няма право за запис)",
    "е %1, а не файл за запис",
    "папка",
    "сокет",
    "блоково устройство",
    "не е файл",
    "е символна връзка към нищо",
    "не е папка за кадри",
    "не е кадър от предишно изпълнение: кадрите отиват в нова или празна папка или заменят кадрите от предишно",
    "не е папка",
};

}  // namespace tovalesk
