// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's play under the nil rules, on positions where the right card is plain: the
// nil decision, the nil bidder ducking, its partner covering and the opponents setting it.
// Trick 2 of the hand; suits S C H D.

#include <gtest/gtest.h>

#include <functional>

#include "core/scoring.h"
#include "core/trick.h"
#include "play/nil_play.h"
#include "play/play_table.h"

namespace trickmere::tests {
namespace {

// The nil rule on, seat nil (a bid of 0) and every other seat bidding bid.
PlayTable& NilAt(PlayTable& t, int seat, int bid = 3) {
    t.G().Options.Nil = true;
    for (int s = 1; s <= kSeats; ++s) {
        // A nil is held in two fields, a bid of 0 and the seat's NilBid, and the two are set to
        // agree. A bid of 0 alone need not be a nil: with the rule off it is an ordinary bid.
        t.G().Players[s].Bid = std::uint8_t(s == seat ? 0 : bid);
        t.G().Players[s].Nil = s == seat ? NilBid::Nil : NilBid::None;
    }
    return t;
}

struct Position {
    const char* what;
    std::function<void(PlayTable&)> setUp;
    int seat;
    const char* expected;
};

void Check(const std::vector<Position>& cases) {
    for (const Position& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable t;
        c.setUp(t);
        // The place in the trick comes from the cards already laid, so setUp must stop just before
        // seat's turn. Trick(2, "5H") leaves one card down and seat 3 plays second; with no Trick
        // call the seat leads, at position 1.
        const int position = CardsInTrick(t.G()) + 1;
        EXPECT_EQ(CodeOf(ChooseCardWithNils(t.G(), c.seat, position).Card), c.expected);
    }
}

// Two rows share 5S KH 9H, with both hearts over the cards played. As fourth hand the seat takes
// the trick whatever it plays, so KH goes; as second hand a later seat may still beat 9H, so the
// lower heart goes.
TEST(NilPlay, TheNilBidderDucks) {
    Check({
        {"follows with its highest card under the winner",
         [](PlayTable& t) { NilAt(t, 2).Hand(2, "5S KH TH 8H 3H").Trick(1, "9H"); }, 2, "8H"},
        {"under a ruff every card of the suit is safe: the highest goes",
         [](PlayTable& t) { NilAt(t, 3).Hand(3, "5S AH KH 4H").Trick(1, "9H 2S"); }, 3, "AH"},
        {"void: throws its highest card, never the spade that would win",
         [](PlayTable& t) { NilAt(t, 2).Hand(2, "5S AD 4D KC").Trick(1, "9H"); }, 2, "AD"},
        {"every card wins as fourth hand: the trick is lost, so the highest",
         [](PlayTable& t) { NilAt(t, 4).Hand(4, "5S KH 9H").Trick(1, "2H 3H 4H"); }, 4, "KH"},
        {"every card wins with seats still to play: the lowest, for one to go over",
         [](PlayTable& t) { NilAt(t, 2).Hand(2, "5S KH 9H").Trick(1, "2H"); }, 2, "9H"},
        {"leads its lowest card", [](PlayTable& t) { NilAt(t, 1).Hand(1, "5S KH 9H 4D 7C"); }, 1, "4D"},
        {"a nil already broken plays as always",
         [](PlayTable& t) {
             NilAt(t, 2).Hand(2, "5S KH TH 8H 3H").Trick(1, "9H");
             // The hand and the lead are those of the first row, which expects 8H. The one trick
             // taken is the whole difference, and it turns the choice to 3H.
             t.G().Players[2].Tricks = 1;
         },
         2, "3H"},
    });
}

// Seat 1 bids nil and seat 3, its partner, covers. What counts is who is winning: over seat 1's TH
// the JH is enough, but once seat 2's KH has beaten TH there is nothing left to protect in that
// trick.
TEST(NilPlay, ThePartnerCovers) {
    Check({
        {"the nil bidder still to play: wins as high as it can",
         [](PlayTable& t) { NilAt(t, 1).Hand(3, "4S AH TH 3H").Trick(2, "5H"); }, 3, "AH"},
        {"the nil bidder's card winning: goes over it as cheaply as it can",
         [](PlayTable& t) { NilAt(t, 1).Hand(3, "4S AH QH JH 3H").Trick(1, "TH 2H"); }, 3, "JH"},
        {"the nil bidder's card winning and no heart: ruffs low",
         [](PlayTable& t) { NilAt(t, 1).Hand(3, "9S 4S 5D").Trick(1, "TH 2H"); }, 3, "4S"},
        {"the nil bidder beaten already: plays as always",
         [](PlayTable& t) { NilAt(t, 1).Hand(3, "4S AH QH 3H").Trick(1, "TH KH"); }, 3, "AH"},
        {"leads low into a suit the nil bidder is out of",
         [](PlayTable& t) { NilAt(t, 1).Voids(3, "", "", "D").Hand(3, "4S AH 3H 8D 2D"); }, 3, "2D"},
        {"else leads its highest card", [](PlayTable& t) { NilAt(t, 1).Hand(3, "4S KH 3H 8D 2D"); }, 3, "KH"},
    });
}

// In the first row seat 1 has seen seat 2 fail in hearts, so 2H is passed over and 5C led. In the
// contract row the bid of 6 goes to seats 1, 2 and 3, so partners 1 and 3 have bid 12 of the 13
// tricks; the same cards with bids of 3 give 2H.
TEST(NilPlay, TheOpponentsSetIt) {
    Check({
        {"lead low in a suit the nil bidder may still hold",
         [](PlayTable& t) { NilAt(t, 2).Voids(1, "H", "", "").Hand(1, "AS 2H KC 5C QD 9D"); }, 1, "5C"},
        {"never go over the nil bidder's winning card",
         [](PlayTable& t) { NilAt(t, 2).Hand(3, "4S AH 8H 5H").Trick(1, "2H 9H"); }, 3, "8H"},
        {"before the nil bidder: low, where the rule lists would take the trick",
         [](PlayTable& t) { NilAt(t, 4).Hand(3, "4S AH 9H 2H").Trick(1, "3H 4H"); }, 3, "2H"},
        {"before the nil bidder and void: no ruff",
         [](PlayTable& t) { NilAt(t, 4).Hand(3, "4S 2S 8D").Trick(1, "3H 4H"); }, 3, "8D"},
        {"with its own contract in danger it plays as always",
         [](PlayTable& t) { NilAt(t, 4, 6).Hand(3, "4S AH 9H 2H").Trick(1, "3H 4H"); }, 3, "AH"},
        {"the team's own nil comes first: a nil bidder beside an opposing one ducks",
         [](PlayTable& t) {
             NilAt(t, 4).Hand(1, "5S KH 9H 4D 7C");
             // NilAt has just given seat 1 a bid of 3, so both fields are changed after that call,
             // not before it.
             t.G().Players[1].Bid = 0;
             t.G().Players[1].Nil = NilBid::Nil;
         },
         1, "4D"},
    });
}

// Without a nil at the table the choosers' own card, every time.
TEST(NilPlay, NoNilNoChange) {
    PlayTable t;
    t.Hand(3, "4S AH 9H 2H").Trick(1, "3H 4H");
    EXPECT_EQ(CodeOf(ChooseCardWithNils(t.G(), 3, 3).Card), CodeOf(ChooseForPosition(t.G(), 3, 3).Card));
    // The option alone must not change the play. No seat has a nil, so AH stays, where the same
    // cards with seat 4 nil give 2H.
    t.G().Options.Nil = true;
    EXPECT_EQ(CodeOf(ChooseCardWithNils(t.G(), 3, 3).Card), "AH");
}

TEST(NilPlay, TheNilDecision) {
    // Two rows differ in a single heart: AH 9H 5H is refused and AH 5H 2H accepted, so the 9 does
    // not count as a low card beside the ace.
    struct Case {
        const char* what;
        const char* hand;
        int rated;
        bool partnerNil, nilRule;
        bool nil;
        // The bid is 0 for a nil and otherwise the rating, except that a rating of 0 becomes 1
        // while the nil rule is on.
        int bid;
    } cases[] = {
        {"a low hand that suits", "7S 3S 9H 5H 2H 8C 4C 3C TD 6D 5D 3D 2D", 1, false, true, true, 0},
        {"rated 2: too strong", "7S 3S 9H 5H 2H 8C 4C 3C TD 6D 5D 3D 2D", 2, false, true, false, 2},
        {"a spade above the jack", "QS 3S 9H 5H 2H 8C 4C 3C TD 6D 5D 3D 2D", 1, false, true, false, 1},
        {"four spades", "7S 5S 3S 2S 5H 2H 8C 4C 3C 6D 5D 3D 2D", 1, false, true, false, 1},
        {"an ace without two low cards beside it", "7S 3S AH 9H 5H 8C 4C 3C TD 6D 5D 3D 2D", 1, false, true,
         false, 1},
        {"an ace with two low cards", "7S 3S AH 5H 2H 8C 4C 3C TD 6D 5D 3D 2D", 1, false, true, true, 0},
        {"the partner already bid nil", "7S 3S 9H 5H 2H 8C 4C 3C TD 6D 5D 3D 2D", 1, true, true, false, 1},
        {"rated 0 but no nil: bids 1, since 0 would be a nil", "JS 3S AH 9H 5H 8C 4C 3C TD 6D 5D 3D 2D", 0, false,
         true, false, 1},
        {"the nil rule off: the rated bid, 0 too", "7S 3S 9H 5H 2H 8C 4C 3C TD 6D 5D 3D 2D", 0, false, false,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable t;
        t.G().Options.Nil = c.nilRule;
        t.Hand(1, c.hand);
        t.G().Players[3].Nil = c.partnerNil ? NilBid::Nil : NilBid::None;
        EXPECT_EQ(LearnerBidsNil(t.G(), 1, c.rated), c.nil);
        EXPECT_EQ(LearnerBid(t.G(), 1, c.rated), c.bid);
    }
}

TEST(NilPlay, TheBlindNilDecision) {
    struct Case {
        const char* what;
        int own, theirs;
        bool partnerBlind;
        bool blind;
    } cases[] = {
        {"200 behind with the opponents near the end", 200, 400, false, true},
        {"200 behind, far from the end", 100, 300, false, false},
        {"100 behind with the opponents near the end", 310, 410, false, false},
        {"99 behind: not allowed", 311, 410, false, false},
        {"beside a partner's blind nil", 200, 400, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No hand is dealt: the answer has to come from the scores and the partner's bid.
        PlayTable t;
        t.G().Options.BlindNil = true;
        // Fixes what near the end means: at 400 the opponents need 100 more, at 300 they need 200,
        // and the same gap of 200 gives a blind nil only in the first case.
        t.G().Options.EndingScore = 500;
        t.G().TeamScores[1].Total = std::int16_t(c.own);
        t.G().TeamScores[2].Total = std::int16_t(c.theirs);
        t.G().Players[3].Nil = c.partnerBlind ? NilBid::Blind : NilBid::None;
        EXPECT_EQ(LearnerBidsBlindNil(t.G(), 1), c.blind);
    }
}

}  // namespace
}  // namespace trickmere::tests
