#include "play/picks.h"

#include <array>
#include <cstdio>

#include "core/game.h"
#include "core/game_view.h"
#include "play/queries.h"

namespace trickmere {

namespace {

const Player& SeatOf(const Game& game, int seat) {
    return game.Players[std::size_t(seat)];
}

// suits == SpadeSet(game), without building the set.
bool IsSpadeSet(const Game& game, std::string_view suits) {
    return suits.size() == 1 && suits[0] == game.Trump();
}

// Where the following picks start: the whole hand for spades or a spades-only hand.
int FollowScanStart(const Game& game, int seat, std::string_view suits) {
    const Player& p = SeatOf(game, seat);
    return (IsSpadeSet(game, suits) || p.OnlySpades) ? 1 : p.FirstNonSpade;
}

// Tracks the lowest card seen; ties go to the card seen later.
class Lowest {
  public:
    explicit Lowest(const Game& game) : bestValue_(game.Ranks[1].Value) {}
    void Offer(const Card& card) { OfferIf(true, card); }
    // Offer(card) when eligible, written as selects: the scans call it for every card, and
    // which cards are eligible or lower is too irregular for branches to guess.
    void OfferIf(bool eligible, const Card& card) {
        const bool take = eligible & (card.Rank.Value <= bestValue_);
        best_ = take ? &card : best_;
        bestValue_ = take ? card.Rank.Value : bestValue_;
    }
    // Copies the lowest card into out and sets found, if any card was offered.
    bool Take(Card& out, bool& found) const {
        if (!best_)
            return false;
        out = *best_;
        found = true;
        return true;
    }

  private:
    const Card* best_ = nullptr;
    int bestValue_;
};

// A short list of hand cards kept in hand order (at most one hand's worth).
class CardList {
  public:
    void Add(const Card& card) {
        cards_[std::size_t(size_++)] = &card;
        if (!HasSuit(Suits(), card.Suit.Letter))
            suits_[std::size_t(suitCount_++)] = card.Suit.Letter;
    }
    bool Empty() const { return size_ == 0; }
    // The suits of the cards on the list (order is irrelevant to ChooseSuit).
    std::string_view Suits() const { return std::string_view(suits_.data(), std::size_t(suitCount_)); }
    // The last card on the list of suit.
    const Card* LastOf(std::string_view suit) const {
        const SuitMatcher match(suit);
        const Card* last = nullptr;
        for (int i = 0; i < size_; ++i)
            if (match.Matches(cards_[std::size_t(i)]->Suit.Letter))
                last = cards_[std::size_t(i)];
        return last;
    }

  private:
    std::array<const Card*, kHandSize> cards_;
    int size_ = 0;
    // A card without a suit letter adds a letter each time, so room for a whole hand.
    std::array<char, kHandSize> suits_;
    int suitCount_ = 0;
};

// Sets found, then takes the last card on list of the suit in which the seat's lowest card
// among the list's suits is lowest.
void TakeFromBestSuit(const Game& game, int seat, const CardList& list, Card& out, bool& found) {
    found = true;
    const std::string suit = ChooseSuit(game, seat, list.Suits(), false);
    if (const Card* card = list.LastOf(suit))
        out = *card;
}

// The lowest unplayed card of suits from position first on.
void LowestFrom(const Game& game, int seat, int first, std::string_view suits, Card& out, bool& found) {
    const SuitMatcher match(suits);
    Lowest lowest(game);
    for (int k = first; k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        lowest.OfferIf((!c.Played) & match.Matches(c.Suit.Letter), c);
    }
    lowest.Take(out, found);
}

// The lowest unplayed card of suits between first and last whose value beats the winning card.
void LowestAboveIn(const Game& game, int seat, int first, int last, std::string_view suits, Card& out,
                   bool& found) {
    const int winning = WinningCard(game).Rank.Value;
    const SuitMatcher match(suits);
    Lowest lowest(game);
    for (int k = first; k <= last; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        lowest.OfferIf((!c.Played) & match.Matches(c.Suit.Letter) & (c.Rank.Value > winning), c);
    }
    lowest.Take(out, found);
}

template <typename IsTop>
void TopElseLowest(const Game& game, int seat, std::string_view suits, IsTop isTop, Card& out, bool& found) {
    const SuitMatcher match(suits);
    Lowest lowest(game);
    for (int k = FollowScanStart(game, seat, suits); k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        if (c.Played | !match.Matches(c.Suit.Letter))
            continue;
        if (isTop(c)) {
            out = c;
            found = true;
            return;
        }
        lowest.Offer(c);
    }
    lowest.Take(out, found);
}

void LogHighestSpade(const Game& game, int seat, const Card& spade) {
    // Written on every such lead, in training too, so it is built without touching the heap.
    const std::string& name = SeatOf(game, seat).Name;
    char text[160];
    const int n = std::snprintf(text, sizeof text, "%.*s %.*s is highest spade", int(name.size()),
                                name.data(), int(spade.Rank.Name.size()), spade.Rank.Name.data());
    if (n >= 0 && std::size_t(n) < sizeof text) {
        game.View.LogInfo(std::string_view(text, std::size_t(n)));
    } else {
        game.View.LogInfo(name + " " + std::string(spade.Rank.Name) + " is highest spade");
    }
}

}  // namespace

Card LowFromShortSuit(const Game& game, int seat, std::string_view suits, bool& found) {
    std::string suit = ChooseSuit(game, seat, suits, true);
    if (suit.empty())
        suit = AllSuits(game);
    Card card;
    LowestFrom(game, seat, ScanStart(game, seat), suit, card, found);
    return card;
}

void LeadTopCard(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    const SuitMatcher match(suits);
    CardList tops;
    for (int k = ScanStart(game, seat); k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        if (((!c.Played) & match.Matches(c.Suit.Letter)) && IsTopCard(game, c))
            tops.Add(c);
    }
    if (tops.Empty())
        return;
    TakeFromBestSuit(game, seat, tops, out, found);
}

void LeadFromSafeSuits(const Game& game, int seat, std::string_view unsafe, Card& out, bool& found) {
    CardList winners;
    CardList lows;
    int lowValue = game.Ranks[1].Value;
    const SuitMatcher isUnsafe(unsafe);
    for (int k = ScanStart(game, seat); k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        if (c.Played | isUnsafe.Matches(c.Suit.Letter))
            continue;
        if (IsTopCard(game, c))
            winners.Add(c);
        if (c.Rank.Value <= lowValue) {
            lows.Add(c);
            lowValue = c.Rank.Value;
        }
    }
    if (!winners.Empty()) {
        TakeFromBestSuit(game, seat, winners, out, found);
    } else if (!lows.Empty()) {
        TakeFromBestSuit(game, seat, lows, out, found);
    }
}

void LeadTopSpade(const Game& game, int seat, Card& out, bool& found) {
    const Player& p = SeatOf(game, seat);
    Lowest lowest(game);
    for (int k = 1; k < p.FirstNonSpade; ++k) {
        const Card& c = p.Hand[std::size_t(k)];
        if (c.Played)
            continue;
        if (IsTopCard(game, c)) {
            LogHighestSpade(game, seat, c);
            out = c;
            found = true;
            return;
        }
        lowest.Offer(c);
    }
    lowest.Take(out, found);
}

void FirstTopCard(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    const SuitMatcher match(suits);
    for (int k = FollowScanStart(game, seat, suits); k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        if (((!c.Played) & match.Matches(c.Suit.Letter)) && IsTopCard(game, c)) {
            out = c;
            found = true;
            return;
        }
    }
}

void TopOrLowest(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    TopElseLowest(
        game, seat, suits, [&](const Card& c) { return IsTopCard(game, c); }, out, found);
}

void TopForTeamOrLowest(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    TopElseLowest(
        game, seat, suits, [&](const Card& c) { return IsTopForTeam(game, seat, c); }, out, found);
}

void LowestAbove(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    LowestAboveIn(game, seat, FollowScanStart(game, seat, suits), kHandSize, suits, out, found);
}

void LowestSpadeAbove(const Game& game, int seat, std::string_view suits, Card& out, bool& found) {
    LowestAboveIn(game, seat, 1, SeatOf(game, seat).FirstNonSpade - 1, suits, out, found);
}

void PlayLowest(const Game& game, int seat, std::string& suits, Card& out, bool& found) {
    const Player& p = SeatOf(game, seat);
    int first = 1;
    if (!IsSpadeSet(game, suits) && !p.OnlySpades) {
        first = p.FirstNonSpade;
        // Discarding: keep to the one suit whose lowest card is the cheapest to give up.
        if (suits != game.LedSuit)
            suits = ChooseSuit(game, seat, suits, false);
    }
    LowestFrom(game, seat, first, suits, out, found);
}

bool ClubRuleApplies(const Game& game) {
    return game.TrickNumber == 1 && game.Options.LowestClubFirst;
}

Card ForcedLowClub(const Game& game, int seat, bool& found, bool& forced) {
    const Card club = LowFromShortSuit(game, seat, "C", found);
    if (found)
        forced = true;
    return club;
}

}  // namespace trickmere
