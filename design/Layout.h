// The window's design as data: the window itself and one row per control,
// positions and sizes in twips, read by one loop that builds the widgets.
// Nothing here knows a toolkit: the Qt window, the companion tools and the
// scripts' exported geometry all read the same rows.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Modes.h"
#include "Texts.h"
#include "Twips.h"

namespace tovalesk {

enum class ControlKind { Label, PictureBox, Frame, OptionButton, TextBox, Timer };
enum class PictureName { None, Base, Second };

struct Rgb {
    int Red;
    int Green;
    int Blue;
};

inline constexpr Rgb LightBlue{192, 192, 255};
inline constexpr Rgb LightOrange{255, 192, 128};
// The inner line of a focused control's border, as a selection is drawn.
inline constexpr Rgb FocusMarkerColor{0, 0, 128};

// The frame's caption: how far in from the frame's left edge it starts, and
// the room either side of it, in pixels.
inline constexpr int FrameCaptionIndent = 6;
inline constexpr int FrameCaptionPadding = 2;
// Where the frame's etched edge runs on the page: through the middle of the
// caption's line (17 pixels in the design's font), as the window draws it.
inline constexpr int FrameEdgeTop = 8;

// The page's shades of a sunken border and of the frame's etched edge: those
// the window's style draws with its default palette.
inline constexpr Rgb PageShadeDark{159, 159, 159};
inline constexpr Rgb PageShadeLight{255, 255, 255};

inline constexpr int StepIntervalMs = 50;

struct FormDesign {
    std::string_view Name;
    std::string_view CaptionTitle;  // after the web address and one space
    int ClientWidth;                // twips
    int ClientHeight;
    Rgb BackColor;
    std::string_view FontFamily;
    std::string_view FontSubstitute;  // the same letter widths, where the first is missing
    int FontPoints;
};

// clang-format off
inline constexpr FormDesign Form{"Tovalesk", "Рисуване - две посоки", 7005, 5625, LightBlue,
                                     "Times New Roman", "Liberation Serif", 12};
// clang-format on

struct ControlRow {
    std::string_view Name;
    int Index;  // within its control array, or -1
    ControlKind Kind;
    std::string_view Container;  // the window, or a frame
    int Left;                    // twips from the container's top-left corner
    int Top;
    int Width;  // outer size, border included
    int Height;
    bool Visible;
    int TabIndex;           // -1 for none
    std::string_view Text;  // caption or contents; empty for none
    std::optional<Rgb> BackColor;
    PictureName Picture;
    // What a screen reader calls a control that has no caption of its own.
    std::string_view Role;
};

// Containers come before what they contain.
// clang-format off
inline constexpr ControlRow Controls[] = {
    // Name, Index, Kind, Container, Left, Top, Width, Height,
    //  Visible, Tab, Text, BackColor, Picture, Role
    {"Label1", -1, ControlKind::Label, "Tovalesk", 960, 0, 4575, 375,
     true, 9, "Рисуване - обхождане в две посоки", LightOrange, PictureName::None, ""},
    {"Picture1", -1, ControlKind::PictureBox, "Tovalesk", 120, 480, 4170, 3135,
     true, 0, "", std::nullopt, PictureName::Base, "Основно изображение"},
    {"Picture2", -1, ControlKind::PictureBox, "Tovalesk", 360, 840, 4170, 3135,
     false, 1, "", std::nullopt, PictureName::Second, "Второ изображение"},
    {"Picture3", -1, ControlKind::PictureBox, "Tovalesk", 720, 1200, 4170, 3135,
     false, 2, "", std::nullopt, PictureName::Base, "Копие на основното изображение"},
    {"Frame1", -1, ControlKind::Frame, "Tovalesk", 4320, 480, 2655, 3135,
     true, 3, "Методи - 2 посоки", LightBlue, PictureName::None, ""},
    {"Option1", 0, ControlKind::OptionButton, "Frame1", 50, 360, 2535, 285,
     true, 4, "Вертикално-Среда", LightOrange, PictureName::None, ""},
    {"Option1", 1, ControlKind::OptionButton, "Frame1", 50, 600, 2535, 285,
     true, 11, "Среда-Вертикално", LightOrange, PictureName::None, ""},
    {"Option1", 2, ControlKind::OptionButton, "Frame1", 50, 840, 2535, 285,
     true, 16, "Вертикално-2", LightOrange, PictureName::None, ""},
    {"Option1", 3, ControlKind::OptionButton, "Frame1", 50, 1080, 2535, 285,
     true, 6, "Хоризонтално-Среда", LightOrange, PictureName::None, ""},
    {"Option1", 4, ControlKind::OptionButton, "Frame1", 50, 1320, 2535, 285,
     true, 10, "Среда-Хоризонтално", LightOrange, PictureName::None, ""},
    {"Option1", 5, ControlKind::OptionButton, "Frame1", 50, 1560, 2535, 285,
     true, 17, "Хоризонтално-2", LightOrange, PictureName::None, ""},
    {"Option1", 6, ControlKind::OptionButton, "Frame1", 50, 1800, 2535, 285,
     true, 5, "Диагонал ЛДДГ", LightOrange, PictureName::None, ""},
    {"Option1", 7, ControlKind::OptionButton, "Frame1", 50, 2040, 2535, 285,
     true, 12, "Диагонал ЛГДД", LightOrange, PictureName::None, ""},
    {"Option1", 8, ControlKind::OptionButton, "Frame1", 50, 2280, 2535, 285,
     true, 13, "Диагонал към център", LightOrange, PictureName::None, ""},
    {"Option1", 9, ControlKind::OptionButton, "Frame1", 50, 2520, 2535, 285,
     true, 14, "Диагонал от център", LightOrange, PictureName::None, ""},
    {"Option1", 10, ControlKind::OptionButton, "Frame1", 50, 2760, 2535, 285,
     true, 15, "Диагонал смесено", LightOrange, PictureName::None, ""},
    {"Text1", 0, ControlKind::TextBox, "Tovalesk", 240, 3720, 6495, 1815,
     true, 7, TaskText, std::nullopt, PictureName::None, "Задача"},
    {"Text1", 1, ControlKind::TextBox, "Tovalesk", 960, 4440, 5895, 1815,
     false, 8, Aphorism, std::nullopt, PictureName::None, "Афоризъм"},
    {"Timer1", -1, ControlKind::Timer, "Tovalesk", 0, 0, 0, 0,
     false, -1, "", std::nullopt, PictureName::None, "Таймер"},
};
// clang-format on

inline constexpr int OptionButtonCount = [] {
    int count = 0;
    for (const ControlRow& row : Controls) count += row.Kind == ControlKind::OptionButton ? 1 : 0;
    return count;
}();
static_assert(OptionButtonCount == ModeCount, "one option button for each traversal mode");

// The row of a control by its name and index (-1 outside a control array).
constexpr const ControlRow& ControlNamed(std::string_view name, int index = -1) {
    for (const ControlRow& row : Controls) {
        if (row.Name == name && row.Index == index) return row;
    }
    throw std::out_of_range("no such control in the layout");
}

// The caption of option button `index`.
constexpr std::string_view OptionCaption(int index) { return ControlNamed("Option1", index).Text; }

// The size in pixels of the picture that the second picture box holds: the
// box's outer size less its border. The program's own photographs have it.
struct PictureSize {
    int Width;
    int Height;
};
inline PictureSize DesignPictureSize() {
    const ControlRow& box = ControlNamed("Picture2");
    return {TwipsToPixels(box.Width) - 2 * PictureBoxBorderPixels,
            TwipsToPixels(box.Height) - 2 * PictureBoxBorderPixels};
}

// The extent a traversal over the design's pictures covers, in twips, as the
// tools' help texts write it: "4170x3135".
inline std::string DesignSourceText() {
    const PictureSize picture = DesignPictureSize();
    const TraversalState idle = IdleTraversalState(picture.Width, picture.Height);
    return std::to_string(long(idle.SourceWidth)) + "x" + std::to_string(long(idle.SourceHeight));
}

// The design's pictures in pixels, as the tools' help texts write it: "274 x 205".
inline std::string DesignPictureText() {
    const PictureSize picture = DesignPictureSize();
    return std::to_string(picture.Width) + " x " + std::to_string(picture.Height);
}

}  // namespace tovalesk
