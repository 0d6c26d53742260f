// Leading a trick.
#include "core/game.h"
#include "play/choosers.h"
#include "play/picks.h"
#include "play/queries.h"

namespace trickmere {

Card ChooseLead(const Game& game, int seat, bool& forced) {
    const Player& p = game.Players[std::size_t(seat)];
    Card result;
    bool found = false;

    // Lowest club first: the first trick opens with the lowest club, else the lowest side card.
    if (ClubRuleApplies(game)) {
        if (HoldsSuits(game, seat, "C")) {
            result = ForcedLowClub(game, seat, found, forced);
        } else {
            result = LowFromShortSuit(game, seat, SpadeSet(game), found);
        }
    }

    // Long spades: once spades are broken (or nothing else is left) a spade-heavy hand draws
    // trumps, the master first.
    if (!found && (game.SpadesBroken || p.OnlySpades) && p.SpadeHeavy)
        LeadTopSpade(game, seat, result, found);

    // Partner void: cash a master where the partner can ruff, else any master, else go low in
    // the partner's void suits so that the partner can ruff.
    if (!found && !p.PartnerVoids.empty()) {
        LeadTopCard(game, seat, p.PartnerVoids, result, found);
        if (!found)
            LeadTopCard(game, seat, AllSuits(game), result, found);
        if (!found)
            result = LowFromShortSuit(game, seat, p.PartnerVoids, found);
    }

    // No opponent void known: cash a master, else low from the shortest suit.
    if (!found && p.NextVoids.empty() && p.PrevVoids.empty()) {
        LeadTopCard(game, seat, AllSuits(game), result, found);
        if (!found)
            result = LowFromShortSuit(game, seat, AllSuits(game), found);
    }

    // Opponents void somewhere: keep out of the suits they can ruff.
    if (!found) {
        const std::string voids = OpponentVoids(game, seat);
        if (voids.size() == 3) {
            result = LowFromShortSuit(game, seat, voids, found);
        } else {
            LeadFromSafeSuits(game, seat, voids, result, found);
            if (!found)
                result = LowFromShortSuit(game, seat, voids, found);
        }
        if (!found)
            LeadTopCard(game, seat, AllSuits(game), result, found);
        if (!found)
            result = LowFromShortSuit(game, seat, AllSuits(game), found);
    }
    return result;
}

}  // namespace trickmere
