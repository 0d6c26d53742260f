// SPDX-License-Identifier: GPL-3.0-or-later
// Third-hand play: the partner led, and one opponent is still to play.
#include "core/game.h"
#include "play/choosers.h"
#include "play/hand_bits.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Card ChooseThirdHand(const Game& game, int seat, bool& forced) {
    const Player& p = game.Players[std::size_t(seat)];
    const HandBits hand(game, seat);
    SuitBits suits = PlayableSuits(hand);
    SuitBits spade = kSpadeBit;
    const bool spadesLed = hand.Led() == spade;
    const Card& winning = WinningCard(game);
    const bool partnerWinning = game.WinningSeat == p.Partner;
    // The partner's card is winning and nothing still out of the partnership's hands beats it.
    const bool partnerBoss = partnerWinning && IsTopForTeam(game, seat, winning);
    // The fourth seat has not shown out of the led suit.
    const bool fourthSeatSilent = (p.NextVoidSuits & hand.Led()) == 0;
    int result = 0;  // the position of the card to play
    bool found = false;

    // Lowest club first: a held club goes whatever was led; else the lowest side card, or over
    // an opponent's winning spade the lowest spade that beats it, or low under the partner's.
    if (ClubRuleApplies(game)) {
        if (HoldsClub(hand)) {
            result = ForcedLowClub(hand, found, forced);
        } else if (!IsSpade(game, winning)) {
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
            } else if (!IsSpade(game, winning)) {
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
            } else if (IsSpade(game, winning)) {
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
    return PickedCard(hand, result);
}

}  // namespace trickmere
