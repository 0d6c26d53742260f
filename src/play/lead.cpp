// SPDX-License-Identifier: GPL-3.0-or-later
// Leading a trick.
#include "core/game.h"
#include "play/choosers.h"
#include "play/hand_bits.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Card ChooseLead(const Game& game, int seat, bool& forced) {
    const Player& p = game.Players[std::size_t(seat)];
    const HandBits hand(game, seat);
    int result = 0;  // the position of the card to play
    bool found = false;

    // Lowest club first: the first trick opens with the lowest club, else the lowest side card.
    if (ClubRuleApplies(game)) {
        if (HoldsClub(hand)) {
            result = ForcedLowClub(hand, found, forced);
        } else {
            result = LowFromShortSuit(hand, kSpadeBit, found);
        }
    }

    // Long spades: once spades are broken (or nothing else is left) a spade-heavy hand draws
    // trumps, the master first.
    if (!found && (game.SpadesBroken || p.OnlySpades) && p.SpadeHeavy)
        LeadTopSpade(hand, result, found);

    // Partner void: cash a master where the partner can ruff, else any master, else go low in
    // the partner's void suits so that the partner can ruff.
    if (!found && !p.PartnerVoids.empty()) {
        const SuitBits partnerVoids = p.PartnerVoidSuits;
        LeadTopCard(hand, partnerVoids, result, found);
        if (!found)
            LeadTopCard(hand, kAllSuitBits, result, found);
        if (!found)
            result = LowFromShortSuit(hand, partnerVoids, found);
    }

    // No opponent void known: cash a master, else low from the shortest suit.
    if (!found && p.NextVoids.empty() && p.PrevVoids.empty()) {
        LeadTopCard(hand, kAllSuitBits, result, found);
        if (!found)
            result = LowFromShortSuit(hand, kAllSuitBits, found);
    }

    // Opponents void somewhere: keep out of the suits they can ruff.
    if (!found) {
        const SuitBits voids = OpponentVoids(hand);
        if (CountSuits(voids) == 3) {
            result = LowFromShortSuit(hand, voids, found);
        } else {
            LeadFromSafeSuits(hand, voids, result, found);
            if (!found)
                result = LowFromShortSuit(hand, voids, found);
        }
        if (!found)
            LeadTopCard(hand, kAllSuitBits, result, found);
        if (!found)
            result = LowFromShortSuit(hand, kAllSuitBits, found);
    }
    return PickedCard(hand, result);
}

}  // namespace trickmere
