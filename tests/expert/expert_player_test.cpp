// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert chooses from what its seat has seen and nothing else: the same sight and seed
// give the same card and bid however the unseen cards lie, and its cards are ones it may play.

#include <gtest/gtest.h>

#include <functional>

#include "core/deal.h"
#include "core/game.h"
#include "core/game_observer.h"
#include "core/step.h"
#include "core/tables.h"
#include "expert/contract_bid.h"
#include "expert/deal_sampler.h"
#include "expert/expert_player.h"
#include "expert/hint.h"
#include "expert/seat_sight.h"
#include "learning/table_learner.h"
#include "support/first_hand.h"
#include "support/trained_table.h"
#include "learning/win_rate_table.h"
#include "play/choosers.h"
#include "play/computer_player.h"
#include "play/legal_cards.h"
#include "play/playout.h"
#include "solver/double_dummy.h"

namespace trickmere::tests {
namespace {

// Solving from nine cards as the game does, on few deals.
constexpr ExpertStrength kQuick{24, 40, 9, 4};

const WinRateTable& Trained() {
    static const WinRateTable table = TrainedTable(5);
    return table;
}

// The table as it was bid: every card back in its hand, nothing played.
TableState AsBid(TableState state) {
    for (int s = 1; s <= kSeats; ++s) {
        state.Players[s].Hand = state.Players[s].Dealt;
        state.Players[s].ShownOut = SuitList();
    }
    state.Trick.Fill(Card());
    state.LedSuit.reset();
    state.Gone = 0;
    return state;
}

// The choosers at every seat, with a look at the table at one seat's turn in one trick.
class Watching final : public SeatPlayer {
  public:
    Watching(int trick, int seat, std::function<void(const TableState&, int position)> look)
        : trick_(trick), seat_(seat), look_(std::move(look)) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        if (game.State.TrickNumber == trick_ && seat == seat_)
            look_(game.State, position);
        return ChooseForPosition(game.State, seat, position);
    }
    int ChooseBid(const Game&, int, int ratedBid) override { return ratedBid; }

  private:
    int trick_, seat_;
    std::function<void(const TableState&, int)> look_;
};

// Plays the first hand of a seeded game with the choosers and calls look at seat's turn in
// trick.
void AtTurn(std::uint64_t seed, int trick, int seat,
            const std::function<void(const TableState&, int)>& look) {
    Watching player(trick, seat, look);
    PlayFirstHand(seed, Trained(), player);
}

// The table with the other seats' unplayed cards swapped between them wherever neither seat
// has shown out of the other's suit, and their hands' order drawn afresh: a table seat cannot
// tell from the real one.
TableState Reshuffled(const TableState& state, int seat, Random& rng) {
    TableState other = state;
    auto nth = [](CardSet m, int n) {
        while (n-- > 0)
            m &= m - 1;
        return m & -m;
    };
    for (int swap = 0; swap < 200; ++swap) {
        const int a = rng.Between(1, 4), b = rng.Between(1, 4);
        Player& pa = other.Players[a];
        Player& pb = other.Players[b];
        if (a == b || a == seat || b == seat || !pa.Hand || !pb.Hand)
            continue;
        const CardSet x = nth(pa.Hand, rng.Between(0, CountCards(pa.Hand) - 1));
        const CardSet y = nth(pb.Hand, rng.Between(0, CountCards(pb.Hand) - 1));
        if (HasSuit(pb.ShownOut.Set(), HighestInSuit(x).Suit()) ||
            HasSuit(pa.ShownOut.Set(), HighestInSuit(y).Suit()))
            continue;
        pa.Hand ^= x | y;
        pa.Dealt ^= x | y;
        pb.Hand ^= x | y;
        pb.Dealt ^= x | y;
    }
    for (int s = 1; s <= kSeats; ++s) {
        if (s == seat)
            continue;
        auto& order = other.Players[s].SuitOrder;
        std::swap(order[1], order[std::size_t(rng.Between(1, 3))]);
        other.Players[s].SpadeHeavy = rng.Between(0, 1) == 1;
    }
    return other;
}

TEST(ExpertPlayer, TheCardDependsOnWhatTheSeatHasSeenAlone) {
    struct Case {
        std::uint64_t seed;
        int trick, seat;
    };
    const Case cases[] = {{1, 2, 1}, {2, 3, 2},  {3, 5, 3}, {4, 7, 4},
                          {5, 9, 1}, {6, 11, 2}, {7, 4, 3}, {8, 6, 4}};
    int moved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", trick " << c.trick << ", seat " << c.seat);
        AtTurn(c.seed, c.trick, c.seat, [&](const TableState& state, int position) {
            ExpertPlayer real(Trained(), 99, kQuick);
            const Card chosen = real.ChooseCard(state, c.seat, position);
            const Choice rule = ChooseForPosition(state, c.seat, position);
            EXPECT_TRUE(Contains(LegalCards(state, c.seat, position, rule), chosen))
                << chosen.Code().View() << " may not be played";

            Random rng(c.seed);
            const TableState other = Reshuffled(state, c.seat, rng);
            for (int s = 1; s <= kSeats; ++s)
                moved += other.Players[s].Hand != state.Players[s].Hand;
            ExpertPlayer twin(Trained(), 99, kQuick);
            EXPECT_EQ(twin.ChooseCard(other, c.seat, position).Code().View(), chosen.Code().View());
        });
    }
    // The reshuffles did move cards, or the test proves nothing.
    EXPECT_GT(moved, 8);
}

// The honesty check of the test above as a count, for any way of choosing a card: the turns
// at which the card changed when the hidden hands were re-dealt.
int ChangesWithHiddenHands(const std::function<Card(const TableState&, int seat, int position)>& choose) {
    int changed = 0;
    for (std::uint64_t seed = 60; seed < 76; ++seed) {
        const int trick = 6 + int(seed % 7), seat = 1 + int(seed % 4);
        AtTurn(seed, trick, seat, [&](const TableState& state, int position) {
            Random rng(seed);
            const TableState other = Reshuffled(state, seat, rng);
            changed += choose(state, seat, position) != choose(other, seat, position);
        });
    }
    return changed;
}

// Late in the hand, where the Expert solves its sampled deals, it still reads nothing hidden;
// a player that solves the real deal instead, which the check must catch, does not pass.
TEST(ExpertPlayer, SolvingSampledDealsStaysHonestAndTheCheckCatchesALeak) {
    EXPECT_EQ(ChangesWithHiddenHands([](const TableState& state, int seat, int position) {
                  ExpertPlayer expert(Trained(), 99, ExpertStrength{24, 40, kHandSize, 12});
                  return expert.ChooseCard(state, seat, position);
              }),
              0);
    EXPECT_GT(ChangesWithHiddenHands([](const TableState& state, int, int) {
                  // The leak: the real hands, solved.
                  DoubleDummy solver(14);
                  const auto tricks = solver.CardTricks(state);
                  int best = -1;
                  for (int id = 0; id < kDeckSize; ++id)
                      if (tricks[std::size_t(id)] >= 0 && (best < 0 || tricks[std::size_t(id)] > tricks[std::size_t(best)]))
                          best = id;
                  return Card::FromId(best);
              }),
              0);
}

// Deals fitted to the cards played are drawn from the order of the cards, which every seat
// saw, and the seat's own sight: the same card however the hidden cards lie.
TEST(ExpertPlayer, FittingTheDealsToThePlayStaysHonest) {
    ExpertStrength fitting = kQuick;
    fitting.CardDealsFitPlay = true;
    EXPECT_EQ(ChangesWithHiddenHands([&](const TableState& state, int seat, int position) {
                  ExpertPlayer expert(Trained(), 99, fitting);
                  return expert.ChooseCard(state, seat, position);
              }),
              0);
}

// The solved deals are drawn before they are shared between threads: the same card whatever
// the number of threads.
TEST(ExpertPlayer, TheSameCardWhateverTheThreads) {
    for (std::uint64_t seed = 80; seed < 88; ++seed) {
        const int trick = 7 + int(seed % 6), seat = 1 + int(seed % 4);
        AtTurn(seed, trick, seat, [&](const TableState& state, int position) {
            ExpertPlayer one(Trained(), 3, ExpertStrength{24, 40, kHandSize, 16, 1});
            ExpertPlayer three(Trained(), 3, ExpertStrength{24, 40, kHandSize, 16, 3});
            EXPECT_EQ(one.ChooseCard(state, seat, position), three.ChooseCard(state, seat, position))
                << "seed " << seed;
            // Held to few positions a solve, some deals are played out instead: which ones
            // depends on the deals alone.
            ExpertStrength held{24, 40, kHandSize, 16, 1};
            held.SolveNodes = 400;
            ExpertPlayer heldOne(Trained(), 3, held);
            held.Threads = 3;
            ExpertPlayer heldThree(Trained(), 3, held);
            EXPECT_EQ(heldOne.ChooseCard(state, seat, position), heldThree.ChooseCard(state, seat, position))
                << "seed " << seed << ", held";
        });
    }
}

// The solver counts a team's tricks, which is not what a nil bidder wants: with a nil bid in
// the hand the Expert that solves plays as the one that plays the hands out, and without it
// the two differ somewhere, so the positions do reach the solver.
TEST(ExpertPlayer, ANilInTheHandIsPlayedOutNotSolved) {
    int differ = 0;
    for (std::uint64_t seed = 60; seed < 72; ++seed) {
        const int trick = 4 + int(seed % 8), seat = 1 + int(seed % 4);
        AtTurn(seed, trick, seat, [&](const TableState& state, int position) {
            for (const int nilSeat : {0, seat, PartnerOf(seat), NextSeatOf(seat)}) {
                TableState table = state;
                if (nilSeat != 0) {
                    table.Options.Nil = true;
                    table.Players[nilSeat].Bid = 0;
                    table.Players[nilSeat].Nil = NilBid::Nil;
                }
                ExpertPlayer solving(Trained(), 4, ExpertStrength{24, 40, kHandSize, 8});
                ExpertPlayer playing(Trained(), 4, ExpertStrength{24, 40, 0});
                const Card solved = solving.ChooseCard(table, seat, position);
                const Card played = playing.ChooseCard(table, seat, position);
                if (nilSeat != 0)
                    EXPECT_EQ(solved, played) << "seed " << seed << ", nil at seat " << nilSeat;
                else
                    differ += solved != played ? 1 : 0;
            }
        });
    }
    EXPECT_GT(differ, 0);
}

// The Hint is the Expert's own choice, a legal card, whatever else the Expert was asked first.
TEST(ExpertHint, IsTheExpertsCardAndBid) {
    for (std::uint64_t seed = 90; seed < 96; ++seed) {
        const int trick = 1 + int(seed % 13);
        AtTurn(seed, trick, 1, [&](const TableState& state, int position) {
            ExpertPlayer expert(Trained(), 7, kQuick);
            expert.ChooseCard(state, 1, position);
            const Card card = HintCard(state, 1, Trained(), 7, kQuick);
            EXPECT_EQ(card, expert.ChooseCard(state, 1, position));
            EXPECT_TRUE(Contains(LegalCards(state, 1, position, ChooseForPosition(state, 1, position)), card));
            // The bid asked of the table as it was bid.
            const TableState bidding = AsBid(state);
            const int bid = expert.ChooseBid(bidding, 1);
            EXPECT_EQ(HintBid(bidding, 1, Trained(), 7, kQuick), bid);
            // Asked in the middle of the hand, the bid is the one made before its first card.
            EXPECT_EQ(HintBid(state, 1, Trained(), 7, kQuick), bid);
        });
    }
}

TEST(ExpertPlayer, DealsFromARealTableFitWhatTheSeatHasSeen) {
    for (std::uint64_t seed = 40; seed < 52; ++seed) {
        const int trick = 2 + int(seed % 11), seat = 1 + int(seed % 4);
        AtTurn(seed, trick, seat, [&](const TableState& state, int) {
            const TableState seen = AsSeenBy(state, seat);
            const DealSampler sampler(SightOf(seen, seat));
            Random rng(seed);
            for (int d = 0; d < 20; ++d) {
                TableState sample = seen;
                FillOtherHands(sample, seat, sampler.Draw(rng), Trained(), rng);
                for (int s = 1; s <= kSeats; ++s) {
                    const Player& real = state.Players[s];
                    const Player& dealt = sample.Players[s];
                    SCOPED_TRACE(testing::Message() << "seed " << seed << ", seat " << s);
                    EXPECT_EQ(CountCards(dealt.Hand), CountCards(real.Hand));
                    EXPECT_EQ(dealt.Dealt & ~dealt.Hand, real.Dealt & ~real.Hand) << "the cards it played";
                    EXPECT_EQ(dealt.Hand & state.Gone, 0u) << "a card gone in an earlier trick";
                    for (const Card card : state.Trick)
                        EXPECT_FALSE(Contains(dealt.Hand, card)) << "a card in the trick";
                    EXPECT_EQ(SuitsIn(dealt.Hand) & real.ShownOut.Set(), 0) << "a suit it showed out of";
                    if (s == seat) {
                        EXPECT_EQ(dealt.Hand, real.Hand);
                    }
                }
            }
        });
    }
}

TEST(ExpertPlayer, TheBidDependsOnTheSeatsOwnCardsAlone) {
    for (std::uint64_t seed : {21u, 22u, 23u}) {
        AtTurn(seed, 1, 1, [&](const TableState& state, int) {
            const TableState bidding = AsBid(state);
            ExpertPlayer real(Trained(), 5, kQuick);
            const int bid = real.ChooseBid(bidding, 2);
            EXPECT_GE(bid, 0);
            EXPECT_LE(bid, 13);

            Random rng(seed);
            ExpertPlayer twin(Trained(), 5, kQuick);
            EXPECT_EQ(twin.ChooseBid(Reshuffled(bidding, 2, rng), 2), bid) << "seed " << seed;
        });
    }
}

// The bids of a table as it was bid, each seat's bid replaced by bids[seat] where given (-1
// keeps it).
TableState WithBids(TableState state, const SeatArray<int>& bids) {
    for (int s = 1; s <= kSeats; ++s)
        if (bids[s] >= 0)
            state.Players[s].Bid = std::uint8_t(bids[s]);
    return state;
}

// A bid made before the seat's tells it what the bidder holds: bids change with it, and
// opponents that bid high hold the tricks the seat would otherwise count on (a partner's
// strength may help or hinder). A bid not yet made (what a later seat still holds from the
// hand before) tells nothing.
TEST(ExpertPlayer, TheBidsMadeBeforeItsOwnShapeTheBid) {
    struct Case {
        const char* what;
        int seat;
        SeatArray<int> low, high;  // the bids changed, -1 for the others
        bool moves;                // some bids change
        bool lower;                // the high bids give lower bids in all
    };
    const Case cases[] = {
        {"the partner's bid", 4, {{-1, 0, -1, -1}}, {{-1, 10, -1, -1}}, true, false},
        {"the opponents' bids", 4, {{1, -1, 1, -1}}, {{8, -1, 8, -1}}, true, true},
        {"bids not yet made", 1, {{-1, 0, 0, 0}}, {{-1, 10, 10, 10}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int lowSum = 0, highSum = 0, changed = 0;
        for (std::uint64_t seed = 21; seed < 41; ++seed)
            AtTurn(seed, 1, 1, [&](const TableState& state, int) {
                const TableState bidding = AsBid(state);
                ExpertPlayer expert(Trained(), 5, ExpertStrength{24, 200});
                const int low = expert.ChooseBid(WithBids(bidding, c.low), c.seat);
                const int high = expert.ChooseBid(WithBids(bidding, c.high), c.seat);
                lowSum += low;
                highSum += high;
                changed += low != high;
            });
        EXPECT_EQ(changed > 0, c.moves) << changed << " changed";
        if (c.lower) {
            EXPECT_LT(highSum, lowSum);
        }
    }
}

// The honesty check of the bid: the bids that changed when the hidden hands were re-dealt,
// at every seat, each seeing the bids before its own.
int BidChangesWithHiddenHands(const std::function<int(const TableState&, int seat)>& choose) {
    int changed = 0;
    for (std::uint64_t seed = 60; seed < 68; ++seed)
        AtTurn(seed, 1, 1, [&](const TableState& state, int) {
            const TableState bidding = AsBid(state);
            for (int seat = 1; seat <= kSeats; ++seat) {
                Random rng(seed * 4 + std::uint64_t(seat));
                changed += choose(bidding, seat) != choose(Reshuffled(bidding, seat, rng), seat);
            }
        });
    return changed;
}

// The Expert's bid reads nothing hidden; a bid reckoned the same way on the real deal, which
// the check must catch, does not pass.
TEST(ExpertPlayer, TheBidStaysHonestAndTheCheckCatchesALeak) {
    EXPECT_EQ(BidChangesWithHiddenHands([](const TableState& state, int seat) {
                  ExpertPlayer expert(Trained(), 11, kQuick);
                  return expert.ChooseBid(state, seat);
              }),
              0);
    EXPECT_GT(BidChangesWithHiddenHands([](const TableState& state, int seat) {
                  // The leak: the seat's tricks with every hand as it really lies.
                  TableState real = state;
                  PlayOutHand(real);
                  const int tricks[] = {real.Players[seat].Tricks};
                  return OwnTricksBid(tricks, HandRules{}, 0);
              }),
              0);
}

// Every seat an Expert, every card checked before it is played.
class CheckedExpert final : public SeatPlayer, public GameObserver {
  public:
    CheckedExpert(const WinRateTable& rates, std::uint64_t seed)
        : expert_(rates, seed, ExpertStrength{4, 6, 9, 2}) {}

    Choice ChooseCard(const Game& game, int seat, int position) override {
        const Choice card = expert_.ChooseCard(game, seat, position);
        const Choice rule = ChooseForPosition(game.State, seat, position);
        EXPECT_TRUE(Contains(LegalCards(game.State, seat, position, rule), card.Card))
            << "trick " << int(game.State.TrickNumber) << ", seat " << seat;
        ++cards;
        return card;
    }
    int ChooseBid(const Game& game, int seat, int ratedBid) override {
        const int bid = expert_.ChooseBid(game, seat, ratedBid);
        EXPECT_TRUE(bid >= 0 && bid <= 13) << bid;
        return bid;
    }
    bool HandCompleted(const Game&) override {
        ++hands;
        return true;
    }

    int cards = 0;
    int hands = 0;

  private:
    ExpertPlayer expert_;
};

TEST(ExpertPlayer, PlaysWholeGamesByTheRules) {
    // Games that go past their first hand, which is played unbid and may end the game at once
    // (ten for two): the Expert's bids are checked too.
    for (std::uint64_t seed : {31u, 33u}) {
        WinRateTable table = Trained();
        TableLearner learner(table);
        CheckedExpert expert(table, seed);
        StepContext context{learner, nullptr, &expert};
        Game game{Random(seed)};
        InitTables(game);
        game.State.Options = GameOptions::DialogDefaults();
        game.State.Interactive = true;
        NewDeal(game, context);
        PlayToEnd(game, context, {{&expert, &expert, &expert, &expert}}, Input::Begin(), [](const EventList&) {});
        EXPECT_EQ(expert.cards, 52 * expert.hands);
        EXPECT_GT(expert.hands, 1) << "seed " << seed;
    }
}

}  // namespace
}  // namespace trickmere::tests
