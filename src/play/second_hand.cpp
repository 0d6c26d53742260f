// SPDX-License-Identifier: GPL-3.0-or-later
// Second-hand play: right after the leader, with the leader's partner still to play.
#include "core/game.h"
#include "play/choosers.h"
#include "play/hand_bits.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Card ChooseSecondHand(const Game& game, int seat, bool& forced) {
    const Player& p = game.Players[std::size_t(seat)];
    const HandBits hand(game, seat);
    SuitBits suits = PlayableSuits(hand);
    SuitBits spade = kSpadeBit;
    const bool spadesLed = hand.Led() == spade;
    // The next seat, the leader's partner, has not shown out of the led suit.
    const bool nextSeatFollows = (p.NextVoidSuits & hand.Led()) == 0;
    int result = 0;  // the position of the card to play
    bool found = false;

    // Lowest club first: a held club goes whatever was led; else the lowest side card, or
    // over a winning spade the lowest spade that beats it.
    if (ClubRuleApplies(game)) {
        if (HoldsClub(hand)) {
            result = ForcedLowClub(hand, found, forced);
        } else if (!IsSpade(game, WinningCard(game))) {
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
    return PickedCard(hand, result);
}

}  // namespace trickmere
