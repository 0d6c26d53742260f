// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/expert_player.h"

#include <array>
#include <bit>

#include "core/game.h"
#include "expert/deal_sampler.h"
#include "expert/hand_outcome.h"
#include "expert/playout.h"
#include "learning/bidding.h"
#include "play/choosers.h"
#include "play/play_card.h"

namespace trickmere {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    // splitmix64's finaliser over the running hash and the next value.
    std::uint64_t z = h ^ (value + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The generator of one decision: the player's seed and everything the seat has seen.
Random DecisionRandom(std::uint64_t seed, const TableSight& sight, int position) {
    std::uint64_t h = Mix(seed, std::uint64_t(sight.Seat) << 8 | std::uint64_t(position));
    h = Mix(h, sight.Own);
    for (int s = 1; s <= kSeats; ++s)
        h = Mix(Mix(h, sight.Played[std::size_t(s)]), sight.Voids[std::size_t(s)]);
    return Random(h);
}

HandRules RulesOf(const Game& game) {
    HandRules rules;
    rules.Sandbags = game.Options.PlayWithSandbags;
    rules.FirstHand = game.FirstHand;
    rules.Unbid = game.FirstHand && game.Options.FirstHandBidsItself;
    rules.TenForTwo = game.Options.TenForTwo;
    rules.EndingScore = game.Options.EndingScore;
    return rules;
}

GameTotals TotalsOf(const Game& game, int seat) {
    const int team = game.Players[std::size_t(seat)].Team == 2 ? 2 : 1;
    return {game.TeamScores[std::size_t(team)].Total, game.TeamScores[std::size_t(3 - team)].Total};
}

// What the hand played out on table came to for seat's team.
double WorthOf(const Game& table, int seat, const HandRules& rules, const GameTotals& totals) {
    const Player& me = table.Players[std::size_t(seat)];
    const Player& partner = table.Players[me.Partner];
    const Player& next = table.Players[me.NextSeat];
    const Player& prev = table.Players[me.PrevSeat];
    const int ownTricks = me.Tricks + partner.Tricks;
    return HandWorth(me.Bid + partner.Bid, ownTricks, next.Bid + prev.Bid, kHandSize - ownTricks, rules,
                     totals);
}

// The legal cards worth trying: of cards of one suit with nothing between them but the
// seat's own cards and cards gone in earlier tricks, only the lowest, since any of them
// takes the same tricks.
std::uint16_t DistinctPositions(const Game& game, int seat, std::uint16_t legal) {
    const Player& p = game.Players[std::size_t(seat)];
    CardMask mine = 0, gone = 0;
    for (int k = 1; k <= kHandSize; ++k)
        if (!p.Hand[std::size_t(k)].Played)
            mine |= StatBit(p.Hand[std::size_t(k)].StatIndex);
    for (int n = 1; n <= kDeckSize; ++n)
        if (game.Deck[std::size_t(n)].Played && !game.Deck[std::size_t(n)].InTrick)
            gone |= StatBit(game.Deck[std::size_t(n)].StatIndex);
    std::uint16_t kept = legal;
    // A sorted hand runs high to low within a suit: compare each card with the next one.
    for (int k = 1; k < kHandSize; ++k) {
        if (!(legal >> k & 1))
            continue;
        const Card& card = p.Hand[std::size_t(k)];
        for (int j = k + 1; j <= kHandSize; ++j) {
            if (!(legal >> j & 1))
                continue;
            const Card& lower = p.Hand[std::size_t(j)];
            if (lower.Suit.Letter != card.Suit.Letter)
                break;
            const CardMask high = StatBit(card.StatIndex), low = StatBit(lower.StatIndex);
            const CardMask between = (low - 1) & ~((high << 1) - 1);
            if ((between & ~(mine | gone)) == 0)
                kept &= std::uint16_t(~(1u << k));
            break;
        }
    }
    return kept;
}

}  // namespace

std::uint16_t LegalPositions(const Game& game, int seat, int position) {
    const Player& p = game.Players[std::size_t(seat)];
    const char led = position > 1 && game.LedSuit.size() == 1 ? game.LedSuit[0] : 0;
    bool holdsLed = false;
    for (int k = 1; k <= kHandSize; ++k)
        holdsLed |= !p.Hand[std::size_t(k)].Played && led != 0 && p.Hand[std::size_t(k)].Suit.Letter == led;
    const bool spadesHeldBack = position == 1 && !game.SpadesBroken && !HasOnlySpades(game, seat);
    std::uint16_t legal = 0;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& card = p.Hand[std::size_t(k)];
        if (card.Played || card.IsBlank())
            continue;
        if (holdsLed && card.Suit.Letter != led)
            continue;
        if (spadesHeldBack && card.Suit.Letter == game.Trump())
            continue;
        legal |= std::uint16_t(1u << k);
    }
    return legal;
}

ExpertPlayer::ExpertPlayer(const WinRateTable& rates, std::uint64_t seed, ExpertStrength strength)
    : rates_(rates), seed_(seed), strength_(strength) {
    bidSamples_.reserve(std::size_t(strength_.BidDeals));
}

Card ExpertPlayer::ChooseCard(const Game& game, int seat, int position, bool& forced) {
    // The first trick's club rule holds for every seat alike.
    bool ruled = false;
    const Card rule = ChooseForPosition(game, seat, position, ruled);
    if (ruled) {
        forced = true;
        return rule;
    }
    const std::uint16_t candidates = DistinctPositions(game, seat, LegalPositions(game, seat, position));
    if (std::popcount(candidates) <= 1)
        return candidates ? game.Players[std::size_t(seat)].Hand[std::size_t(std::countr_zero(candidates))]
                          : rule;

    const TableSight sight = SightOf(game, seat);
    const DealSampler sampler(sight);
    Random rng = DecisionRandom(seed_, sight, position);
    seen_.CopyFrom(game);
    BlankOtherHands(game, seat, seen_.Table());
    const HandRules rules = RulesOf(game);
    const GameTotals totals = TotalsOf(game, seat);

    std::array<double, kHandSize + 1> worth{};
    for (int d = 0; d < strength_.CardDeals; ++d) {
        sample_.CopyFrom(seen_.Table());
        FillOtherHands(sample_.Table(), seat, sampler.Draw(rng), rates_, rng);
        for (std::uint16_t m = candidates; m != 0; m &= std::uint16_t(m - 1)) {
            const int k = std::countr_zero(m);
            work_.CopyFrom(sample_.Table());
            Game& table = work_.Table();
            PlayInTrick(table, seat, table.Players[std::size_t(seat)].Hand[std::size_t(k)], position);
            PlayOutFrom(table, NextSeatOf(seat), position + 1);
            worth[std::size_t(k)] += WorthOf(table, seat, rules, totals);
        }
    }
    int best = 0;
    for (std::uint16_t m = candidates; m != 0; m &= std::uint16_t(m - 1)) {
        const int k = std::countr_zero(m);
        if (best == 0 || worth[std::size_t(k)] > worth[std::size_t(best)])
            best = k;
    }
    return game.Players[std::size_t(seat)].Hand[std::size_t(best)];
}

int ExpertPlayer::ChooseBid(const Game& game, int seat) {
    const TableSight sight = SightOf(game, seat);
    const DealSampler sampler(sight);
    Random rng = DecisionRandom(seed_, sight, 0);
    seen_.CopyFrom(game);
    BlankOtherHands(game, seat, seen_.Table());
    {
        // The hand as it will start: nothing played, nothing taken.
        Game& table = seen_.Table();
        table.TrickNumber = 1;
        table.Trick.fill(Card{});
        table.LedSuit.clear();
        table.SpadesBroken = false;
        for (int s = 1; s <= kSeats; ++s)
            table.Players[std::size_t(s)].Tricks = 0;
    }
    const Player& me = game.Players[std::size_t(seat)];
    bidSamples_.clear();
    for (int d = 0; d < strength_.BidDeals; ++d) {
        sample_.CopyFrom(seen_.Table());
        Game& table = sample_.Table();
        FillOtherHands(table, seat, sampler.Draw(rng), rates_, rng);
        BidSample sample;
        sample.PartnerBid = RateHand(table, rates_, me.Partner);
        sample.TheirBid = RateHand(table, rates_, me.NextSeat) + RateHand(table, rates_, me.PrevSeat);
        PlayOutHand(table);
        sample.OwnTricks = table.Players[std::size_t(seat)].Tricks + table.Players[me.Partner].Tricks;
        bidSamples_.push_back(sample);
    }
    HandRules rules = RulesOf(game);
    rules.Unbid = false;
    return BestBid(bidSamples_, rules, TotalsOf(game, seat));
}

}  // namespace trickmere
