// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the user has done over every interactive game: games won and lost, hands, the team's
// bids made and set, how often the user's bid was the suggested one, sandbags, the final
// totals, and the last games one by one. Training games never count.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/player.h"

namespace trickmere {

struct GameSummary {
    std::int64_t Finished = 0;  // seconds since 1970 (UTC)
    int TeamOne = 0;            // final totals
    int TeamTwo = 0;
    int Hands = 0;

    bool operator==(const GameSummary&) const = default;
};

// A scored hand, from the user's side: Team One's bid (none for a first hand played without
// bidding) and tricks, and the user's own bid beside its suggestion.
struct HandOutcome {
    bool Bid = false;
    int TeamBid = 0;
    int TeamTricks = 0;
    int UserBid = 0;
    int SuggestedBid = 0;
    // Under the house rules: the user's nil or blind nil and whether it was made, the tricks
    // Team One's nil bidders took (which never count toward its bid), the bag penalties the
    // hand cost it.
    NilBid UserNil = NilBid::None;
    bool UserNilMade = false;
    int NilTricks = 0;
    int BagPenalties = 0;
};

struct Statistics {
    static constexpr std::size_t kLastGames = 100;

    int GamesWon = 0;
    int GamesLost = 0;
    int Hands = 0;
    int BidsMade = 0;  // Team One took at least the tricks it bid
    int BidsSet = 0;
    int BidsAsSuggested = 0;          // the user bid the suggestion
    int Sandbags = 0;                 // Team One's tricks over its bids
    // The house rules: the user's nils and blind nils bid and made, Team One's bag penalties.
    int NilsBid = 0;
    int NilsMade = 0;
    int BlindNilsBid = 0;
    int BlindNilsMade = 0;
    int BagPenalties = 0;
    std::optional<int> HighestTotal;  // Team One's final totals
    std::optional<int> LowestTotal;
    std::deque<GameSummary> LastGames;  // oldest first

    bool operator==(const Statistics&) const = default;

    // Every count stops at the largest int rather than wrapping, and so do these sums.
    int GamesPlayed() const;
    int BidHands() const;

    void CountHand(const HandOutcome& hand);
    // A game the game-end test ended; won when Team One's victory was told.
    void CountGame(const GameSummary& game, bool won);
};

// The fraction part / whole, nothing for a whole of 0.
std::optional<double> Ratio(int part, int whole);

// The stored form: a small text of our own, one value a line, headed by its name and version
// and ended by "end", so that a file cut short is told from a whole one.
std::string EncodeStatistics(const Statistics& stats);
// Nothing when the text is not a whole statistics file of this version or the one before (whose
// house-rule counts read as 0).
std::optional<Statistics> DecodeStatistics(const std::string& text);

}  // namespace trickmere
