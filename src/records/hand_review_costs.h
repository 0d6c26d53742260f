// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded hand weighed against double-dummy play for one seat: what the review of the last
// hand shows beside each trick. Plain values; the board words them.

#include <vector>

#include "core/cards.h"
#include "records/hand_record.h"

namespace trickmere {

struct ReviewedCard {
    int Trick = 0;  // 1..13
    Card Played;
    int Cost = 0;  // the tricks it cost the seat's side, above 0
    Card TakenBy;  // the card that then takes the trick the side lost
};

struct HandReviewCosts {
    int Par = 0;   // the seat's side's tricks with every seat playing its best from the first card
    int Took = 0;  // the side's tricks in the tricks played
    std::vector<ReviewedCard> Cards;  // the seat's cards that cost its side, in the order played
};

// Solves every position of the hand: slow for a whole deal, so callers keep it off the user's
// thread.
HandReviewCosts ReviewCostsOf(const HandRecord& record, int seat);

}  // namespace trickmere
