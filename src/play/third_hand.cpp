// SPDX-License-Identifier: GPL-3.0-or-later
// Third-hand play: the partner led, and one opponent is still to play.
#include "play/choosers.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Choice ChooseThirdHand(const TableState& state, int seat) {
    const SeatHand hand(state, seat);
    SuitSet suits = PlayableSuits(hand);
    SuitSet spade = kSpadeSuit;
    const bool spadesLed = hand.Led() == spade;
    const Card winning = hand.Winning();
    const bool partnerWinning = state.WinningSeat == PartnerOf(seat);
    // The partner's card is winning and nothing still out of the partnership's hands beats it.
    const bool partnerBoss = partnerWinning && IsTopForTeam(hand, winning);
    // The fourth seat has not shown out of the led suit.
    const bool fourthSeatSilent = (NextVoids(state, seat).Set() & hand.Led()) == 0;
    Card result;
    bool forced = false;
    bool found = false;

    // Lowest club first: a held club goes whatever was led; else the lowest side card, or over
    // an opponent's winning spade the lowest spade that beats it, or low under the partner's.
    if (ClubRuleApplies(state)) {
        if (HoldsClub(hand)) {
            result = LowFromShortSuit(hand, SuitBit(Suit::Clubs), found);
            forced = found;
        } else if (!winning.IsSpade()) {
            result = LowFromShortSuit(hand, spade, found);
        } else if (!partnerWinning) {
            LowestAbove(hand, spade, result, found);
        } else {
            PlayLowest(hand, suits, result, found);
        }
    }

    const bool canFollow = suits == hand.Led();
    if (!found && canFollow && !spadesLed) {
        // Following a side suit: low under a partner who is boss; the master while nobody has
        // ruffed; otherwise low.
        if (fourthSeatSilent) {
            if (partnerBoss) {
                PlayLowest(hand, suits, result, found);
            } else if (!winning.IsSpade()) {
                TopOrLowest(hand, suits, result, found);
            }
        }
        if (!found)
            PlayLowest(hand, suits, result, found);
    } else if (!found && canFollow) {
        // Following spades: a spade that is top for the partnership, else the lowest.
        TopForTeamOrLowest(hand, suits, result, found);
    } else if (!found && !spadesLed) {
        // Void in a side suit: discard under a boss partner, overruff an opponent's ruff with
        // the lowest spade that does it, or ruff low.
        if (fourthSeatSilent && CanTrump(hand)) {
            if (partnerBoss) {
                PlayLowest(hand, suits, result, found);
            } else if (winning.IsSpade()) {
                LowestSpadeAbove(hand, spade, result, found);
            } else {
                PlayLowest(hand, spade, result, found);
            }
        }
        if (!found)
            PlayLowest(hand, suits, result, found);
    } else if (!found) {
        // Void in spades: discard under a boss partner, else throw a card that is top for the
        // partnership, else the lowest.
        if (partnerBoss) {
            PlayLowest(hand, suits, result, found);
        } else {
            TopForTeamOrLowest(hand, suits, result, found);
        }
    }
    return Choice{result, forced, false};
}

}  // namespace trickmere
