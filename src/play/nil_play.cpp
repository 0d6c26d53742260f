// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/nil_play.h"

#include <bit>

#include "core/scoring.h"
#include "core/trick.h"
#include "play/legal_cards.h"

namespace trickmere {

namespace {

constexpr int kHighestNilSpade = 11;  // the jack
constexpr int kMostNilSpades = 3;
constexpr int kLowCard = 6;
constexpr int kHighCard = 11;
// A blind nil is made far less often than it is broken: the last throw of a team far behind
// whose opponents are about to win.
constexpr int kBlindNilDesperate = 200;
constexpr int kBlindNilNearEnd = 100;
// Tricks a team keeps in hand before it gives any away to set a nil.
constexpr int kSetMargin = 2;

int ValueOf(Card card) {
    return 15 - card.RankIndex();  // the ace 14 down to the two 2
}

// Of cards, the one better likes most; of two it likes alike, the first by id.
template <typename Better>
Card Best(CardSet cards, Better better) {
    Card best;
    for (; cards != 0; cards &= cards - 1) {
        const Card card = Card::FromId(std::countr_zero(cards));
        if (best.IsBlank() || better(card, best))
            best = card;
    }
    return best;
}

// The highest by value, a side card before a spade of the same value.
Card Highest(CardSet cards) {
    return Best(cards, [](Card a, Card b) {
        return ValueOf(a) > ValueOf(b) || (ValueOf(a) == ValueOf(b) && b.IsSpade() && !a.IsSpade());
    });
}

// The lowest by value, a side card before a spade of the same value.
Card Lowest(CardSet cards) {
    return Best(cards, [](Card a, Card b) {
        return ValueOf(a) < ValueOf(b) || (ValueOf(a) == ValueOf(b) && b.IsSpade() && !a.IsSpade());
    });
}

CardSet LegalNow(const TableState& state, int seat, int position) {
    return LegalCards(state, seat, position, Choice{});
}

// The cards of cards that would win the trick in progress as it stands.
CardSet Winners(const TableState& state, CardSet cards, int position) {
    if (position == 1)
        return cards;
    const Card winning = state.Trick[state.WinningSeat];
    CardSet winners = 0;
    for (CardSet m = cards; m != 0; m &= m - 1) {
        const Card card = Card::FromId(std::countr_zero(m));
        if (BeatsWinning(*state.LedSuit, card, winning))
            winners |= SetOf(card);
    }
    return winners;
}

// seat plays after other in the trick in progress (other has not played yet).
bool StillToPlay(const TableState& state, int other) {
    return state.Trick[other].IsBlank();
}

std::optional<Card> Some(Card card) {
    return card.IsBlank() ? std::nullopt : std::optional<Card>(card);
}

}  // namespace

bool NilHandSuits(const Player& player) {
    const CardSet spades = player.Hand & kSpades;
    if (CountCards(spades) > kMostNilSpades)
        return false;
    if (spades != 0 && ValueOf(HighestInSuit(spades)) > kHighestNilSpade)
        return false;
    for (int s = 1; s < kSuitCount; ++s) {
        int high = 0, low = 0;
        for (CardSet m = player.Hand & CardsOfSuit(Suit(s)); m != 0; m &= m - 1) {
            const int value = ValueOf(Card::FromId(std::countr_zero(m)));
            if (value >= kHighCard)
                high += value == 14 ? 2 : 1;
            else if (value <= kLowCard)
                ++low;
        }
        if (high > low)
            return false;
    }
    return true;
}

bool LearnerBidsNil(const TableState& state, int seat, int ratedBid) {
    return NilAllowed(state) && state.Players[PartnerOf(seat)].Nil == NilBid::None && ratedBid <= 1 &&
           NilHandSuits(state.Players[seat]);
}

int LearnerBid(const TableState& state, int seat, int ratedBid) {
    if (!NilAllowed(state))
        return ratedBid;
    if (LearnerBidsNil(state, seat, ratedBid))
        return 0;
    return ratedBid < 1 ? 1 : ratedBid;
}

bool LearnerBidsBlindNil(const TableState& state, int seat) {
    if (!BlindNilAllowed(state, seat) || state.Players[PartnerOf(seat)].Nil != NilBid::None)
        return false;
    const int team = TeamOf(seat);
    const int own = state.TeamScores[team].Total, theirs = state.TeamScores[3 - team].Total;
    return theirs - own >= kBlindNilDesperate && theirs >= state.Options.EndingScore - kBlindNilNearEnd;
}

std::optional<Card> DuckAsNil(const TableState& state, int seat, int position) {
    if (!NilStanding(state, seat))
        return std::nullopt;
    const CardSet legal = LegalNow(state, seat, position);
    if (position == 1)
        return Some(Lowest(legal));
    const CardSet winners = Winners(state, legal, position);
    if (const CardSet safe = legal & ~winners)
        return Some(Highest(safe));
    return Some(position == kSeats ? Highest(legal) : Lowest(legal));
}

std::optional<Card> CoverPartnersNil(const TableState& state, int seat, int position) {
    const int partner = PartnerOf(seat);
    if (!NilStanding(state, partner) || NilStanding(state, seat))
        return std::nullopt;
    const CardSet legal = LegalNow(state, seat, position);
    if (position == 1) {
        // A suit the nil bidder is out of lets it throw its worst card.
        const CardSet intoVoid = legal & CardsOfSuits(state.Players[partner].ShownOut.Set()) & kSideSuits;
        if (intoVoid != 0)
            return Some(Lowest(intoVoid));
        return Some(Highest(legal));
    }
    const CardSet winners = Winners(state, legal, position);
    if (StillToPlay(state, partner)) {
        if (winners != 0)
            return Some(Highest(winners));
        return std::nullopt;
    }
    if (state.WinningSeat == partner && winners != 0)
        return Some(Lowest(winners));
    return std::nullopt;
}

bool ContractSafe(const TableState& state, int seat) {
    int contract = 0, taken = 0;
    for (const int s : {seat, PartnerOf(seat)}) {
        const Player& p = state.Players[s];
        if (p.Nil != NilBid::None)
            continue;
        contract += p.Bid;
        taken += p.Tricks;
    }
    const int left = kHandSize - state.TrickNumber + 1;
    return contract - taken <= left - kSetMargin;
}

std::optional<Card> SetOpponentsNil(const TableState& state, int seat, int position) {
    int target = 0;
    for (const int s : {NextSeatOf(seat), PrevSeatOf(seat)})
        if (NilStanding(state, s) && target == 0)
            target = s;
    if (target == 0 || !ContractSafe(state, seat))
        return std::nullopt;
    const CardSet legal = LegalNow(state, seat, position);
    if (position == 1) {
        const CardSet held = legal & ~CardsOfSuits(state.Players[target].ShownOut.Set());
        return held != 0 ? Some(Lowest(held)) : std::nullopt;
    }
    if (StillToPlay(state, target)) {
        // Low, and no ruff: the nil bidder must find a card under ours.
        const CardSet followers = legal & CardsOfSuit(*state.LedSuit);
        const CardSet side = legal & kSideSuits;
        return Some(Lowest(followers != 0 ? followers : side != 0 ? side : legal));
    }
    if (state.WinningSeat == target) {
        if (const CardSet under = legal & ~Winners(state, legal, position))
            return Some(Highest(under));
    }
    return std::nullopt;
}

namespace {

// The nil roles before the rule lists, for a hand with a nil. Kept out of line: inlined into
// ChooseCardWithNils it makes every card, nil or not, save registers and repack the chosen
// card, while out of line the way without a nil is a single jump to the rule lists (about a
// twentieth of a training hand).
[[gnu::noinline]] Choice ChooseWithNilRoles(const TableState& state, int seat, int position) {
    const Choice rule = ChooseForPosition(state, seat, position);
    if (rule.Forced)
        return rule;
    for (auto role : {DuckAsNil, CoverPartnersNil, SetOpponentsNil}) {
        if (const std::optional<Card> card = role(state, seat, position))
            return Choice{*card, false, false};
    }
    return rule;
}

}  // namespace

Choice ChooseCardWithNils(const TableState& state, int seat, int position) {
    // Without a nil, as in nearly every hand of training, the rule lists' choice is the card.
    if (!AnyNil(state))
        return ChooseForPosition(state, seat, position);
    return ChooseWithNilRoles(state, seat, position);
}

}  // namespace trickmere
