// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/options.h"

#include "core/tables.h"

namespace trickmere {

GameOptions GameOptions::DialogDefaults() {
    GameOptions o;
    o.EndingScore = 500;
    o.HumanName = std::string(SeatName(1));
    o.SuggestBid = true;
    o.SuggestMove = false;
    o.LowestClubFirst = true;
    o.FirstHandBidsItself = true;
    o.TenForTwo = true;
    o.PlayWithSandbags = true;
    o.HumanPlays = true;  // "Check this to allow computer to get smarter" starts off
    o.ShowStatistics = false;
    return o;
}

}  // namespace trickmere
