// The eleven traversal modes as data: where each rectangle sits, and which
// family's sizes, continuation test and advance the mode uses.
#pragma once

#include <array>
#include <cstddef>

namespace tovalesk {

// The rule for the sizes, the continuation test and the advance.
enum class ModeFamily {
    Vertical,    // full width, RevealHeight high; on while h < 50 + H/2; h += 50
    Horizontal,  // RevealWidth wide, full height; on while w < 100 + W/2; w += 100
    Corners,     // w by h; on while w < W or h < H; w += 100, h += 75
    Centre,      // w by h; on while w < W/2 or h < H/2; w += 100, h += 75
};

// Where a rectangle's left (top) edge sits along an extent S with the
// rectangle's own size c along it.
enum class Anchor {
    Origin,        // 0
    FarEdge,       // S - c: against the right (bottom) edge
    Middle,        // S / 2: starting at the midline
    BeforeMiddle,  // S / 2 - c: ending at the midline
};

struct Placement {
    Anchor Left;
    Anchor Top;
};

struct ModeRule {
    ModeFamily Family;
    std::size_t RectCount;
    std::array<Placement, 4> Rects;  // in painting order
};

// The continuation test of a family: a traversal goes on while any of its
// comparisons holds, counter < addend + extent / divisor, with the bound
// worked out in single precision. Both comparisons are always made.
enum class Counter { RevealWidth, RevealHeight };

struct BoundRule {
    Counter Of;
    float Addend;
    float Divisor;
};

struct ContinuationRule {
    std::size_t Count;
    std::array<BoundRule, 2> Bounds;
};

// One row per family, in the order of ModeFamily.
inline constexpr ContinuationRule ContinuationRules[] = {
    /* Vertical   */ {1, {{{Counter::RevealHeight, 50.0F, 2.0F}}}},
    /* Horizontal */ {1, {{{Counter::RevealWidth, 100.0F, 2.0F}}}},
    /* Corners    */ {2, {{{Counter::RevealWidth, 0.0F, 1.0F}, {Counter::RevealHeight, 0.0F, 1.0F}}}},
    /* Centre     */ {2, {{{Counter::RevealWidth, 0.0F, 2.0F}, {Counter::RevealHeight, 0.0F, 2.0F}}}},
};
static_assert(std::size(ContinuationRules) == 4, "one continuation rule for each family");

inline constexpr int ModeCount = 11;

using enum Anchor;
// Rectangles in the order they are painted, one row per mode.
inline constexpr ModeRule ModeRules[] = {
    /* 0 Вертикално-Среда    */ {ModeFamily::Vertical, 2, {{{Origin, Origin}, {Origin, FarEdge}}}},
    /* 1 Среда-Вертикално    */ {ModeFamily::Vertical, 2, {{{Origin, Middle}, {Origin, BeforeMiddle}}}},
    /* 2 Вертикално-2        */ {ModeFamily::Vertical, 2, {{{Origin, FarEdge}, {Origin, BeforeMiddle}}}},
    /* 3 Хоризонтално-Среда  */ {ModeFamily::Horizontal, 2, {{{Origin, Origin}, {FarEdge, Origin}}}},
    /* 4 Среда-Хоризонтално  */ {ModeFamily::Horizontal, 2, {{{Middle, Origin}, {BeforeMiddle, Origin}}}},
    /* 5 Хоризонтално-2      */ {ModeFamily::Horizontal, 2, {{{FarEdge, Origin}, {BeforeMiddle, Origin}}}},
    /* 6 Диагонал ЛДДГ       */ {ModeFamily::Corners, 2, {{{Origin, FarEdge}, {FarEdge, Origin}}}},
    /* 7 Диагонал ЛГДД       */ {ModeFamily::Corners, 2, {{{Origin, Origin}, {FarEdge, FarEdge}}}},
    /* 8 Диагонал към център */
    {ModeFamily::Centre, 4, {{{Origin, FarEdge}, {FarEdge, FarEdge}, {Origin, Origin}, {FarEdge, Origin}}}},
    /* 9 Диагонал от център  */
    {ModeFamily::Centre,
     4,
     {{{BeforeMiddle, Middle}, {Middle, Middle}, {BeforeMiddle, BeforeMiddle}, {Middle, BeforeMiddle}}}},
    /* 10 Диагонал смесено   */
    {ModeFamily::Centre, 4, {{{Origin, FarEdge}, {Middle, Middle}, {BeforeMiddle, BeforeMiddle}, {FarEdge, Origin}}}},
};
static_assert(std::size(ModeRules) == ModeCount, "one rule for each of the eleven option buttons");

constexpr bool IsTraversalMode(int mode) { return mode >= 0 && mode < ModeCount; }

}  // namespace tovalesk
