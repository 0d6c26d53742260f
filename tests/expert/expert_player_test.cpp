// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert chooses from what its seat has seen and nothing else: the same sight and seed
// give the same card however the unseen cards lie, and its cards and bids are ones it may
// play and bid.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/card_index.h"
#include "core/deal.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/game_view.h"
#include "core/tables.h"
#include "expert/expert_player.h"
#include "expert/seat_sight.h"
#include "expert/seated_computers.h"
#include "learning/bidding.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"
#include "play/choosers.h"
#include "play/play_card.h"

namespace trickmere::tests {
namespace {

constexpr ExpertStrength kQuick{24, 40};

const WinRateTable& Trained() {
    static const WinRateTable table = [] {
        WinRateTable t;
        TrainingRun run(t, 5);
        run.Play(3000);
        return t;
    }();
    return table;
}

// The choosers at every seat, with a look at the table at one seat's turn in one trick.
class Watching : public Intelligence {
  public:
    Watching(WinRateTable& table, int trick, int seat, std::function<void(const Game&, int position)> look)
        : table_(table), trick_(trick), seat_(seat), look_(std::move(look)) {}

    Card ChooseCard(Game& game, int seat, int position, bool& forced) override {
        if (game.TrickNumber == trick_ && seat == seat_)
            look_(game, position);
        return ChooseForPosition(game, seat, position, forced);
    }
    void PlayCard(Game& game, int seat, const Card& card) override {
        trickmere::PlayCard(game, seat, card, game.LedSuit, game.TrickNumber);
    }
    bool CheckSpadeHeavy(const Game& game, int seat) override {
        return trickmere::CheckSpadeHeavy(game, table_, seat);
    }
    void CollectBids(Game& game) override {
        for (int s = 1; s <= kSeats; ++s)
            game.Players[std::size_t(s)].Bid = RateHand(game, table_, s);
    }
    void UpdateWinRates(Game& game) override { trickmere::UpdateWinRates(game, table_); }

  private:
    WinRateTable& table_;
    int trick_, seat_;
    std::function<void(const Game&, int)> look_;
};

// Plays a seeded hand with the choosers and calls look at seat's turn in trick.
void AtTurn(std::uint64_t seed, int trick, int seat, const std::function<void(const Game&, int)>& look) {
    WinRateTable table = Trained();
    Watching ai(table, trick, seat, look);
    SilentView view;
    Game game(view, ai, Random(seed));
    InitTables(game);
    game.Options = GameOptions::DialogDefaults();
    game.Options.HumanPlays = false;
    game.Options.FirstHandBidsItself = false;
    game.NewGame = true;
    NewDeal(game);
    for (int t = 1; t <= kHandSize; ++t)
        PlayTrick(game);
}

// The other seats' unplayed cards of game, with cards swapped between them wherever neither
// seat has shown out of the other's suit: a deal the seat cannot tell from the real one.
SampledDeal Reshuffled(const Game& game, int seat, Random& rng) {
    const TableSight sight = SightOf(game, seat);
    SampledDeal deal{};
    for (int s = 1; s <= kSeats; ++s)
        for (int k = 1; k <= kHandSize; ++k)
            if (const Card& c = game.Players[std::size_t(s)].Hand[std::size_t(k)]; !c.Played)
                deal[std::size_t(s)] |= StatBit(c.StatIndex);
    auto nth = [](CardMask m, int n) {
        while (n-- > 0)
            m &= m - 1;
        return m & -m;
    };
    for (int swap = 0; swap < 200; ++swap) {
        const int a = rng.Between(1, 4), b = rng.Between(1, 4);
        if (a == b || a == seat || b == seat || !deal[std::size_t(a)] || !deal[std::size_t(b)])
            continue;
        const CardMask x = nth(deal[std::size_t(a)], rng.Between(0, CardCount(deal[std::size_t(a)]) - 1));
        const CardMask y = nth(deal[std::size_t(b)], rng.Between(0, CardCount(deal[std::size_t(b)]) - 1));
        const int xs = std::countr_zero(x) / 13, ys = std::countr_zero(y) / 13;
        if ((sight.Voids[std::size_t(b)] >> xs & 1) || (sight.Voids[std::size_t(a)] >> ys & 1))
            continue;
        deal[std::size_t(a)] ^= x | y;
        deal[std::size_t(b)] ^= x | y;
    }
    return deal;
}

TEST(ExpertPlayer, TheCardDependsOnWhatTheSeatHasSeenAlone) {
    struct Case {
        std::uint64_t seed;
        int trick, seat;
    };
    const Case cases[] = {{1, 2, 1}, {2, 3, 2},  {3, 5, 3}, {4, 7, 4},
                          {5, 9, 1}, {6, 11, 2}, {7, 4, 3}, {8, 6, 4}};
    int differentDeals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", trick " << c.trick << ", seat " << c.seat);
        AtTurn(c.seed, c.trick, c.seat, [&](const Game& game, int position) {
            ExpertPlayer real(Trained(), 99, kQuick);
            bool forced = false;
            const Card chosen = real.ChooseCard(game, c.seat, position, forced);
            const std::uint16_t legal = LegalPositions(game, c.seat, position);
            EXPECT_TRUE(forced || (legal >> chosen.HandPos & 1))
                << chosen.Code.View() << " may not be played";

            ScratchTable other;
            other.CopyFrom(game);
            Random rng(c.seed);
            const SampledDeal deal = Reshuffled(game, c.seat, rng);
            FillOtherHands(other.Table(), c.seat, deal, Trained(), rng);
            for (int s = 1; s <= kSeats; ++s)
                differentDeals +=
                    other.Table().Players[std::size_t(s)].Held != game.Players[std::size_t(s)].Held;
            ExpertPlayer twin(Trained(), 99, kQuick);
            bool twinForced = false;
            EXPECT_EQ(twin.ChooseCard(other.Table(), c.seat, position, twinForced).Code.View(),
                      chosen.Code.View());
        });
    }
    // The reshuffles did move cards, or the test proves nothing.
    EXPECT_GT(differentDeals, 8);
}

TEST(ExpertPlayer, TheBidDependsOnTheSeatsOwnCardsAlone) {
    for (std::uint64_t seed : {21u, 22u, 23u}) {
        AtTurn(seed, 1, 1, [&](const Game& game, int) {
            // The table as it was bid: every card back in its hand.
            ScratchTable bidding;
            bidding.CopyFrom(game);
            Game& table = bidding.Table();
            for (int n = 1; n <= kDeckSize; ++n)
                table.Deck[std::size_t(n)].Played = table.Deck[std::size_t(n)].InTrick = false;
            for (int s = 1; s <= kSeats; ++s) {
                Player& p = table.Players[std::size_t(s)];
                for (int k = 1; k <= kHandSize; ++k)
                    p.Hand[std::size_t(k)].Played = false;
                p.OnlySpades = false;
                IndexHand(p);
            }
            table.Trick.fill(Card{});
            table.LedSuit.clear();
            IndexDeck(table);
            table.SpadesBroken = false;
            ExpertPlayer real(Trained(), 5, kQuick);
            const int bid = real.ChooseBid(table, 2);
            EXPECT_GE(bid, 0);
            EXPECT_LE(bid, 13);

            ScratchTable other;
            other.CopyFrom(table);
            Random rng(seed);
            FillOtherHands(other.Table(), 2, Reshuffled(table, 2, rng), Trained(), rng);
            ExpertPlayer twin(Trained(), 5, kQuick);
            EXPECT_EQ(twin.ChooseBid(other.Table(), 2), bid) << "seed " << seed;
        });
    }
}

// Every seat an Expert, every card checked before it is played.
class CheckedExperts : public SeatedComputers {
  public:
    using SeatedComputers::SeatedComputers;

    Card ChooseCard(Game& game, int seat, int position, bool& forced) override {
        const Card card = SeatedComputers::ChooseCard(game, seat, position, forced);
        const Card& held = game.Players[std::size_t(seat)].Hand[std::size_t(card.HandPos)];
        EXPECT_TRUE(held.Code == card.Code && !held.Played) << card.Code.View() << " is not in the hand";
        // Trick 1's club rule may hold a seat to a club on another suit's lead.
        if (!forced) {
            EXPECT_TRUE(LegalPositions(game, seat, position) >> card.HandPos & 1)
                << "trick " << int(game.TrickNumber) << ", seat " << seat << ": " << card.Code.View();
        }
        ++cards;
        return card;
    }

    int cards = 0;
};

TEST(ExpertPlayer, PlaysWholeGamesByTheRules) {
    for (std::uint64_t seed : {31u, 32u}) {
        WinRateTable table = Trained();
        const ComputerLevel x = ComputerLevel::Expert;
        CheckedExperts experts(table, {x, x, x, x, x}, seed, ExpertStrength{4, 6});
        SilentView view;
        Game game(view, experts, Random(seed));
        InitTables(game);
        game.Options = GameOptions::DialogDefaults();
        game.Options.HumanPlays = true;
        game.Interactive = true;
        game.NewGame = true;
        NewDeal(game);
        PlayGame(game);
        EXPECT_EQ(experts.cards % 52, 0);
        EXPECT_EQ(experts.cards / 52, experts.HandsPlayed());
        EXPECT_GT(experts.HandsPlayed(), 1);
    }
}

}  // namespace
}  // namespace trickmere::tests
