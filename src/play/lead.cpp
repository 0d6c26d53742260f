// SPDX-License-Identifier: GPL-3.0-or-later
// Leading a trick.
#include "play/choosers.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Choice ChooseLead(const TableState& state, int seat) {
    const SeatHand hand(state, seat);
    Card result;
    bool forced = false;
    bool topSpade = false;
    bool found = false;

    // Lowest club first: the first trick opens with the lowest club, else the lowest side card.
    if (ClubRuleApplies(state)) {
        if (HoldsClub(hand)) {
            result = LowFromShortSuit(hand, SuitBit(Suit::Clubs), found);
            forced = found;
        } else {
            result = LowFromShortSuit(hand, kSpadeSuit, found);
        }
    }

    // Long spades: once spades are broken (or nothing else is left) a spade-heavy hand draws
    // trumps, the master first.
    if (!found && (state.SpadesBroken || hand.OnlySpades()) && hand.Owner().SpadeHeavy)
        topSpade = LeadTopSpade(hand, result, found);

    // Partner void: cash a master where the partner can ruff, else any master, else go low in
    // the partner's void suits so that the partner can ruff.
    if (!found && !PartnerVoids(state, seat).Empty()) {
        const SuitSet partnerVoids = PartnerVoids(state, seat).Set();
        LeadTopCard(hand, partnerVoids, result, found);
        if (!found)
            LeadTopCard(hand, kAllSuits, result, found);
        if (!found)
            result = LowFromShortSuit(hand, partnerVoids, found);
    }

    // No opponent void known: cash a master, else low from the shortest suit.
    if (!found && NextVoids(state, seat).Empty() && PrevVoids(state, seat).Empty()) {
        LeadTopCard(hand, kAllSuits, result, found);
        if (!found)
            result = LowFromShortSuit(hand, kAllSuits, found);
    }

    // Opponents void somewhere: keep out of the suits they can ruff.
    if (!found) {
        const SuitSet voids = OpponentVoids(hand);
        if (CountSuits(voids) == 3) {
            result = LowFromShortSuit(hand, voids, found);
        } else {
            LeadFromSafeSuits(hand, voids, result, found);
            if (!found)
                result = LowFromShortSuit(hand, voids, found);
        }
        if (!found)
            LeadTopCard(hand, kAllSuits, result, found);
        if (!found)
            result = LowFromShortSuit(hand, kAllSuits, found);
    }
    return Choice{result, forced, topSpade};
}

}  // namespace trickmere
