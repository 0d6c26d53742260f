// SPDX-License-Identifier: GPL-3.0-or-later
// Fourth-hand play: last to the trick, so a trick the partner is winning is already won.
#include "play/choosers.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Choice ChooseFourthHand(const TableState& state, int seat) {
    const SeatHand hand(state, seat);
    SuitSet suits = PlayableSuits(hand);
    SuitSet spade = kSpadeSuit;
    const Card winning = hand.Winning();
    const bool partnerWinning = state.WinningSeat == PartnerOf(seat);
    Card result;
    bool forced = false;
    bool found = false;

    // Lowest club first: a held club goes whatever was led; else the lowest side card against
    // an opponent's side card, low under the partner, or the lowest spade over an opponent's.
    if (ClubRuleApplies(state)) {
        if (HoldsClub(hand)) {
            result = LowFromShortSuit(hand, SuitBit(Suit::Clubs), found);
            forced = found;
        } else if (!winning.IsSpade() && !partnerWinning) {
            result = LowFromShortSuit(hand, spade, found);
        } else if (partnerWinning) {
            PlayLowest(hand, suits, result, found);
        } else {
            LowestAbove(hand, spade, result, found);
        }
    }

    if (!found && suits == hand.Led()) {
        // Following: low under the partner; else the cheapest card that wins, unless ruffed.
        if (partnerWinning) {
            PlayLowest(hand, suits, result, found);
        } else if (!winning.IsSpade()) {
            LowestAbove(hand, suits, result, found);
        }
        if (!found)
            PlayLowest(hand, suits, result, found);
    } else if (!found) {
        // Void: discard under the partner; else overruff or ruff with the lowest spade that wins.
        if (hand.Led() != spade && CanTrump(hand)) {
            if (partnerWinning) {
                PlayLowest(hand, suits, result, found);
            } else if (winning.IsSpade()) {
                LowestSpadeAbove(hand, spade, result, found);
            } else {
                PlayLowest(hand, spade, result, found);
            }
        }
        // No spade to win with: under the partner discard; else any side card of higher value
        // (only values are compared, so this may be another suit's card that cannot win).
        if (!found) {
            if (partnerWinning) {
                PlayLowest(hand, suits, result, found);
            } else if (!winning.IsSpade()) {
                LowestAbove(hand, suits, result, found);
            }
        }
        // Otherwise the cheapest discard.
        if (!found)
            PlayLowest(hand, suits, result, found);
    }
    return Choice{result, forced, false};
}

}  // namespace trickmere
