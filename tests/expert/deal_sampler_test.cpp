// SPDX-License-Identifier: GPL-3.0-or-later
// The unseen cards dealt to the other seats: always the right number of cards each, never a
// card already seen, never a suit a seat has shown out of, and every deal that fits as
// likely as any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <vector>

#include "core/random.h"
#include "expert/deal_sampler.h"

namespace trickmere::tests {
namespace {

// A sight taken from a real deal: the seats' hands, a number of cards played from each, and
// for each seat some of the suits it really holds none of.
struct RealSight {
    SeatArray<CardSet> Hands;
    TableSight Sight;
};

RealSight RandomSight(Random& rng, int viewer, int tricks, bool withVoids) {
    RealSight real;
    // A deal in which every seat holds a spade, as the game deals.
    for (;;) {
        std::array<int, 52> cards{};
        std::iota(cards.begin(), cards.end(), 0);
        for (int i = 51; i > 0; --i)
            std::swap(cards[std::size_t(i)], cards[std::size_t(rng.Between(0, i))]);
        real.Hands = SeatArray<CardSet>();
        for (int i = 0; i < 52; ++i)
            real.Hands[1 + i / 13] |= CardSet(1) << cards[std::size_t(i)];
        bool spades = true;
        for (int s = 1; s <= 4; ++s)
            spades &= (real.Hands[s] & kSpades) != 0;
        if (spades)
            break;
    }
    TableSight& sight = real.Sight;
    sight.Seat = viewer;
    sight.Own = real.Hands[viewer];
    // Whole tricks plus part of the next: seats 1.. have played one card more.
    const int extra = rng.Between(0, 3);
    for (int s = 1; s <= 4; ++s) {
        const int played = tricks + (s <= extra ? 1 : 0);
        CardSet left = real.Hands[s];
        for (int k = 0; k < played; ++k) {
            int pick = rng.Between(0, CountCards(left) - 1);
            CardSet m = left;
            while (pick-- > 0)
                m &= m - 1;
            const CardSet card = m & -m;
            sight.Played[s] |= card;
            left &= ~card;
        }
        if (withVoids) {
            for (int suit = 0; suit < 4; ++suit)
                if ((left & CardsOfSuit(Suit(suit))) == 0 && rng.Between(0, 1) == 1)
                    sight.Voids[s] |= SuitSet(1u << suit);
        }
    }
    return real;
}

void ExpectFits(const TableSight& sight, const SampledDeal& deal) {
    CardSet seen = sight.Own;
    for (int s = 1; s <= 4; ++s)
        seen |= sight.Played[s];
    CardSet all = 0;
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const CardSet hand = deal[s];
        EXPECT_EQ(all & hand, 0u) << "a card dealt twice";
        all |= hand;
        EXPECT_EQ(CountCards(hand), 13 - CountCards(sight.Played[s]));
        if (s == sight.Seat) {
            EXPECT_EQ(hand, sight.Own & ~sight.Played[s]);
            continue;
        }
        EXPECT_EQ(hand & seen, 0u) << "a card already seen";
        for (int suit = 0; suit < 4; ++suit) {
            if (sight.Voids[s] >> suit & 1) {
                EXPECT_EQ(hand & CardsOfSuit(Suit(suit)), 0u) << "suit " << suit << " shown void";
            }
        }
        if ((sight.Played[s] & kSpades) == 0 && hand != 0) {
            EXPECT_NE(hand & kSpades, 0u) << "every seat was dealt a spade";
        }
    }
    EXPECT_EQ(all | seen, kWholeDeck);
}

TEST(DealSampler, EveryDealFitsWhatTheSeatHasSeen) {
    struct Case {
        int tricks;
        bool voids;
    };
    const Case cases[] = {{0, false}, {0, true}, {3, true}, {7, true}, {11, true}, {12, true}};
    Random rng(7);
    for (const Case& c : cases) {
        for (int round = 0; round < 40; ++round) {
            const int viewer = 1 + round % 4;
            const RealSight real = RandomSight(rng, viewer, c.tricks, c.voids);
            SCOPED_TRACE(testing::Message() << "tricks " << c.tricks << ", round " << round);
            const DealSampler sampler(real.Sight);
            // The real deal fits, so nothing may be set aside.
            EXPECT_EQ(sampler.SetAside(), DealSampler::Relaxed::Nothing);
            Random draws(std::uint64_t(round) + 100);
            for (int d = 0; d < 25; ++d)
                ExpectFits(real.Sight, sampler.Draw(draws));
        }
    }
}

TEST(DealSampler, TheSameSeedDealsTheSameCards) {
    Random rng(3);
    const RealSight real = RandomSight(rng, 2, 4, true);
    const DealSampler sampler(real.Sight);
    Random a(11), b(11);
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(sampler.Draw(a), sampler.Draw(b));
}

// Four unseen cards, two hearts and two clubs, among three seats holding 2, 1 and 1, with
// seat 4 void in hearts and seats 2 and 3 owing no spade: the fitting deals can be counted by
// hand, and each must come up about equally often.
TEST(DealSampler, EachFittingDealIsEquallyLikely) {
    TableSight sight;
    sight.Seat = 1;
    const CardSet hearts = CardsOfSuit(Suit::Hearts) & ~(CardsOfSuit(Suit::Hearts) << 2);  // AH, KH
    const CardSet clubs = CardsOfSuit(Suit::Clubs) & ~(CardsOfSuit(Suit::Clubs) << 2);     // AC, KC
    const CardSet unseen = hearts | clubs;
    // Seat 1 holds its thirteen; the others have played all but 2, 1 and 1 of the rest.
    CardSet rest = kWholeDeck & ~unseen;
    auto take = [&rest](int n, CardSet from) {
        CardSet got = 0;
        for (CardSet m = rest & from; n > 0 && m != 0; m &= m - 1, --n)
            got |= m & -m;
        rest &= ~got;
        return got;
    };
    const std::array<int, 5> holding = {0, 0, 2, 1, 1};
    // Each has played one spade at least, so no seat owes one.
    for (int s = 2; s <= 4; ++s)
        sight.Played[s] = take(1, kSpades);
    sight.Own = take(13, kWholeDeck);
    for (int s = 2; s <= 4; ++s)
        sight.Played[s] |= take(12 - holding[s], kWholeDeck);
    ASSERT_EQ(rest, 0u);
    sight.Voids[4] = SuitBit(Suit::Hearts);

    const DealSampler sampler(sight);
    ASSERT_EQ(sampler.SetAside(), DealSampler::Relaxed::Nothing);
    ASSERT_EQ(sampler.Unseen(), unseen);
    // Seat 4 takes one of the two clubs; seats 2 and 3 share the other three cards, two and
    // one: 2 x 3 = 6 deals.
    std::map<CardSet, int> seen;
    Random rng(5);
    constexpr int kDraws = 6000;
    for (int d = 0; d < kDraws; ++d) {
        const SampledDeal deal = sampler.Draw(rng);
        ExpectFits(sight, deal);
        ++seen[deal[2] | (deal[3] << 1)];  // seat 4's card follows from the other two
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [deal, count] : seen)
        EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 5) << std::hex << deal;
}

// A made-up sight no deal can fit: all three others void in the one suit left unseen. The
// sampler still deals the right number of cards to each.
TEST(DealSampler, ASightNoDealFitsStillDeals) {
    Random rng(9);
    RealSight real = RandomSight(rng, 3, 6, false);
    for (int s = 1; s <= 4; ++s)
        if (s != 3)
            real.Sight.Voids[s] = 0b1111;
    const DealSampler sampler(real.Sight);
    EXPECT_EQ(sampler.SetAside(), DealSampler::Relaxed::Voids);
    Random draws(1);
    const SampledDeal deal = sampler.Draw(draws);
    CardSet all = 0;
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(CountCards(deal[s]), 13 - CountCards(real.Sight.Played[s]));
        all |= deal[s];
    }
    EXPECT_EQ(all, sampler.Unseen() | deal[3]);
}

}  // namespace
}  // namespace trickmere::tests
