// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything lies on the card table, in twips from the top left of the table: one table of
// the single controls and one of the control arrays, read by the code that builds the board and
// by the code that moves cards and frames about. Nothing here creates a widget.

#include <QColor>
#include <array>
#include <string_view>

#include "board/widgets/twips.h"

namespace trickmere::layout {

// The table itself; the window adds its menu bar above it.
inline constexpr int kTableWidth = 10215, kTableHeight = 8295;

inline constexpr int kCardWidth = 1095, kCardHeight = 1455;
inline constexpr int kSmallCardWidth = 555, kSmallCardHeight = 735;
inline constexpr int kBackWidth = 495, kBackHeight = 660;
inline constexpr int kArrowSize = 480;
inline constexpr int kSquareSize = 135;
// A fanned row (the hand, the backs, the trick squares) steps this far per card.
inline constexpr int kHandStep = 240, kFanStep = 120;
// How far a chosen card rises, kept in each hand card's tag.
inline constexpr int kCardRise = 100;

struct ControlPlace {
    std::string_view Name;
    TwipsRect Place;  // a label sized to its text gives only its top left
};

// The single controls.
inline constexpr ControlPlace kControls[] = {
    {"flexScoreCard", {7800, 240, 2415, 8055}},
    {"lblScoreCard", {7800, 0, 0, 0}},
    {"rtfInfo", {0, 6960, 7815, 1335}},
    {"cmdStartGame", {6120, 120, 1575, 375}},
    {"cmdViewAI", {6120, 600, 1575, 375}},
    {"lblLastHand", {120, 120, 0, 0}},
    {"shpLastHandWonLegend", {1200, 180, 135, 135}},
    {"lblLastHandWonLegend", {1320, 120, 0, 0}},
    {"shpLastHandWon", {480, 840, 495, 615}},
    {"lblShouldHavePlayed", {360, 4680, 1020, 0}},
    {"imgShouldHavePlayed", {360, 5160, kCardWidth, kCardHeight}},
    {"shpShouldHavePlayedBG", {360, 5160, kCardWidth, kCardHeight}},
    {"shpSuggestedCard", {1920, 4920, 255, 135}},
    {"shpTurnIndicator", {3600, 3360, 1095, 1695}},
};

consteval TwipsRect Place(std::string_view name) {
    for (const ControlPlace& control : kControls)
        if (control.Name == name)
            return control.Place;
    throw "no such control";  // a compile error: every name used is in the table
}

struct Spot {
    int Left = 0;
    int Top = 0;
};
// Arrays of four, indexed by seat (entry 0 unused).
using SeatSpots = std::array<Spot, 5>;

inline constexpr SeatSpots kPlayedCards = {{{}, {3360, 3240}, {2160, 2400}, {3360, 1680}, {4560, 2400}}};
inline constexpr SeatSpots kLastHand = {{{}, {840, 1440}, {120, 960}, {840, 480}, {1560, 960}}};
inline constexpr SeatSpots kFlowArrows = {{{}, {4560, 3960}, {2760, 3960}, {2760, 1800}, {4560, 1800}}};
inline constexpr SeatSpots kPlayerNames = {{{}, {1920, 4680}, {120, 3000}, {2760, 120}, {5760, 3000}}};
// Each seat's bid and tricks, beside its name. Seat 1's name runs towards its played-card slot,
// so its figures stand on the far side of the slot.
inline constexpr SeatSpots kSeatFigures = {{{}, {4620, 4680}, {1140, 3000}, {3840, 120}, {6780, 3000}}};
// The first of the thirteen in each fanned row: backs of seats 2 to 4, trick squares of 1 to 4.
inline constexpr SeatSpots kBacks = {{{}, {}, {120, 3240}, {2760, 360}, {5760, 3240}}};
inline constexpr SeatSpots kTrickSquares = {{{}, {2880, 6720}, {240, 3960}, {2880, 1080}, {5880, 3960}}};
inline constexpr Spot kHand = {1920, 5160};

// The widest seat 1's name may be: up to the turn frame around its played-card slot (the slot's
// left, less the frame's 3 pixels and a pixel of air).
inline constexpr int kHumanNameWidth = kPlayedCards[1].Left - 4 * kTwipsPerPixel - kPlayerNames[1].Left;

inline constexpr TwipsRect HandCard(int k) {
    return {kHand.Left + kHandStep * (k - 1), kHand.Top, kCardWidth, kCardHeight};
}

// --- Colours ---------------------------------------------------------------------------------
inline const QColor kTableGreen(0, 192, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBackGrey(128, 128, 128);
inline const QColor kMarkerGrey(64, 64, 64);

}  // namespace trickmere::layout
