// SPDX-License-Identifier: GPL-3.0-or-later
// Second-hand play: right after the leader, with the leader's partner still to play.
#include "play/choosers.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Choice ChooseSecondHand(const TableState& state, int seat) {
    const SeatHand hand(state, seat);
    SuitSet suits = PlayableSuits(hand);
    SuitSet spade = kSpadeSuit;
    const bool spadesLed = hand.Led() == spade;
    // The next seat, the leader's partner, has not shown out of the led suit.
    const bool nextSeatFollows = (NextVoids(state, seat).Set() & hand.Led()) == 0;
    Card result;
    bool forced = false;
    bool found = false;

    // Lowest club first: a held club goes whatever was led; else the lowest side card, or
    // over a winning spade the lowest spade that beats it.
    if (ClubRuleApplies(state)) {
        if (HoldsClub(hand)) {
            result = LowFromShortSuit(hand, SuitBit(Suit::Clubs), found);
            forced = found;
        } else if (!hand.Winning().IsSpade()) {
            result = LowFromShortSuit(hand, spade, found);
        } else {
            LowestAbove(hand, spade, result, found);
        }
    }

    if (!found && suits == hand.Led()) {
        if (!spadesLed) {
            // Following a side suit: the master if the next seat may still follow, else low.
            if (nextSeatFollows)
                FirstTopCard(hand, suits, result, found);
            if (!found)
                PlayLowest(hand, suits, result, found);
        } else {
            // Following spades: the master spade, else the lowest.
            TopOrLowest(hand, suits, result, found);
        }
    } else if (!found) {
        if (!spadesLed) {
            // Void in a side suit: ruff low unless the next seat can overruff, else discard.
            if (nextSeatFollows && CanTrump(hand))
                PlayLowest(hand, spade, result, found);
            if (!found)
                PlayLowest(hand, suits, result, found);
        } else {
            // Void in spades: nothing to top it with, so discard.
            TopOrLowest(hand, spade, result, found);
            if (!found)
                PlayLowest(hand, suits, result, found);
        }
    }
    return Choice{result, forced, false};
}

}  // namespace trickmere
