// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game options, asked for at the start of every game and never stored.

#include <cstdint>
#include <string>

namespace trickmere {

struct GameOptions {
    std::int16_t EndingScore = 0;
    std::string HumanName;
    bool SuggestBid = false;
    bool SuggestMove = false;
    bool PlayWithSandbags = false;
    bool HumanPlays = false;
    bool LowestClubFirst = false;
    bool FirstHandBidsItself = false;
    bool TenForTwo = false;
    bool ShowStatistics = false;

    // What the options dialog shows every time it opens.
    static GameOptions DialogDefaults();
};

inline constexpr int kMaxHumanNameLength = 25;
inline constexpr int kEndingScores[] = {250, 500, 750, 1000};

}  // namespace trickmere
