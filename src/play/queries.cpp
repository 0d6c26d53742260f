// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/queries.h"

#include <array>
#include <cstdint>

#include "core/game.h"

namespace trickmere {

namespace {

const Player& SeatOf(const Game& game, int seat) {
    return game.Players[std::size_t(seat)];
}

// The deck entry of the card of the same suit ranked r (1 ace ... 13 two).
const Card& DeckCard(const Game& game, const Card& card, int r) {
    return game.Deck[std::size_t((card.Suit.Number - 1) * 13 + r)];
}

bool GoneEarlier(const Card& deckCard) {
    return deckCard.Played && !deckCard.InTrick;
}

// One-based place of letter in text, 0 when absent. A plain loop: a library search costs more
// than it saves on thirteen letters.
int PlaceOf(std::string_view text, char letter) {
    if (letter == 0)
        return 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == letter)
            return int(i) + 1;
    return 0;
}

}  // namespace

// Built in a local buffer and copied once: both fit the small-string buffer.
std::string RankLetters(const Game& game) {
    char letters[13];
    for (int i = 1; i <= 13; ++i)
        letters[i - 1] = game.Ranks[std::size_t(i)].Letter;
    return std::string(letters, 13);
}

std::string AllSuits(const Game& game) {
    const char letters[4] = {game.Suits[1].Letter, game.Suits[2].Letter, game.Suits[3].Letter,
                             game.Suits[4].Letter};
    return std::string(letters, 4);
}

std::string SpadeSet(const Game& game) {
    return std::string(1, game.Trump());
}

std::string HeldRanks(const Game& game, int seat, char suit) {
    std::string ranks;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        if (!c.Played && c.Suit.Letter == suit)
            ranks.push_back(c.Rank.Letter);
    }
    return ranks;
}

std::string PlayableSuits(const Game& game, int seat) {
    return PlayableSuits(HandBits(game, seat)) == kAllSuitBits ? AllSuits(game) : game.LedSuit;
}

bool CanTrump(const Game& game, int seat) {
    return CanTrump(HandBits(game, seat));
}

bool HoldsSuits(const Game& game, int seat, std::string_view suits) {
    // Built card by card in hand order; with the one-letter sets the choosers pass, this is
    // simply "holds a card of that suit".
    std::string held;
    for (int k = 1; k <= kHandSize; ++k) {
        const Card& c = SeatOf(game, seat).Hand[std::size_t(k)];
        if (!c.Played && HasSuit(suits, c.Suit.Letter) && !HasSuit(held, c.Suit.Letter))
            held.push_back(c.Suit.Letter);
    }
    return held == suits;
}

std::string OpponentVoids(const Game& game, int seat) {
    const Player& p = SeatOf(game, seat);
    return SuitUnion(p.PrevVoids, p.NextVoids);
}

bool IsTopForTeam(const Game& game, int seat, const Card& card) {
    if (card.Rank.Index == 1)
        return !RunsDownToPartner(game, seat, card);
    const int partner = SeatOf(game, seat).Partner;
    for (int r = 1; r < card.Rank.Index; ++r) {
        const Card& higher = DeckCard(game, card, r);
        if (!GoneEarlier(higher) && higher.PlayedBy != partner)
            return false;
    }
    return true;
}

bool RunsDownToPartner(const Game& game, int seat, const Card& card) {
    // Both strings fit the small-string buffer, so neither allocates.
    const std::string held = HeldRanks(game, seat, card.Suit.Letter);
    if (held.empty())
        return false;
    const std::string letters = RankLetters(game);
    const int p = PlaceOf(letters, card.Rank.Letter);
    if (p == 0)
        return false;
    const Card& partnerCard = game.Trick[SeatOf(game, seat).Partner];
    const int q = partnerCard.IsBlank() ? 0 : PlaceOf(letters, partnerCard.Rank.Letter);
    // Unsigned byte arithmetic: with the partner yet to play (q = 0) this asks for 255 letters,
    // that is the whole suit.
    const std::size_t n = std::uint8_t(q - p);
    return std::string_view(held).substr(0, n) == std::string_view(letters).substr(std::size_t(p - 1), n);
}

std::string ChooseSuit(const Game& game, int seat, std::string_view suits, bool shortest) {
    const int suit = ChooseSuit(HandBits(game, seat), SuitBitsOf(game, suits), shortest);
    return suit == 0 ? std::string() : std::string(1, game.Suits[std::size_t(suit)].Letter);
}

SuitBits PlayableSuits(const HandBits& hand) {
    return hand.Follows() ? hand.Led() : kAllSuitBits;
}

bool CanTrump(const HandBits& hand) {
    return hand.Led() != kSpadeBit && !hand.Follows() && hand.Held(kSpadeBit) != 0;
}

SuitBits OpponentVoids(const HandBits& hand) {
    const Player& p = hand.Owner();
    return SuitBits(p.PrevVoidSuits | p.NextVoidSuits);
}

int ChooseSuit(const HandBits& hand, SuitBits suits, bool shortest) {
    const Game& game = hand.GameOf();
    // Spades count only once nothing else is left; then every suit does, whatever suits says.
    const SuitBits qualifying =
        hand.Owner().OnlySpades ? kAllSuitBits : SuitBits((suits == 0 ? kAllSuitBits : suits) & ~kSpadeBit);
    std::array<int, 4 + 1> count{};
    std::array<int, 4 + 1> lowest{};  // hand order runs high to low, so the last card is the lowest
    for (int n = 1; n <= 4; ++n) {
        const Positions held = (qualifying & SuitBit(n)) ? hand.HeldOf(n) : Positions(0);
        count[std::size_t(n)] = CountPositions(held);
        lowest[std::size_t(n)] = held ? LastPosition(held) : 0;
    }

    if (shortest) {
        // A lone master is worth more kept; only the shortest of the other suits compete.
        int fewest = 0;
        for (int n = 1; n <= 4; ++n) {
            if (count[std::size_t(n)] > 0 && IsTopCard(game, hand.At(lowest[std::size_t(n)])))
                count[std::size_t(n)] = 0;
            if (count[std::size_t(n)] > 0 && (fewest == 0 || count[std::size_t(n)] < fewest))
                fewest = count[std::size_t(n)];
        }
        for (int n = 1; n <= 4; ++n)
            if (count[std::size_t(n)] != fewest)
                count[std::size_t(n)] = 0;
    }

    // Lowest card wins; "not higher" lets the later suit of the table take a tie.
    int best = 0;
    int bestValue = game.Ranks[1].Value;
    for (int n = 1; n <= 4; ++n) {
        if (count[std::size_t(n)] > 0 && hand.Value(lowest[std::size_t(n)]) <= bestValue) {
            best = n;
            bestValue = hand.Value(lowest[std::size_t(n)]);
        }
    }
    return best;
}

}  // namespace trickmere
