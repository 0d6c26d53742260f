// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/hand_record.h"

#include <cstdio>
#include <utility>

#include "core/game.h"
#include "learning/win_rate_table.h"

namespace trickmere {

HandRecord RecordDeal(const Game& game, const WinRateTable& table) {
    const TableState& state = game.State;
    HandRecord record;
    record.Suits = state.Suits;
    for (int k = 1; k <= kStatEntries; ++k)
        record.Rates[std::size_t(k)] = table(k).Rate;
    for (int seat = 1; seat <= kSeats; ++seat)
        record.Hands[seat] = HandInOrder(state.Players[seat]);
    return record;
}

void RecordTrick(HandRecord& record, const Game& game) {
    const TableState& state = game.State;
    // Kept by its number, not in the order heard: a trick played again after the user took
    // cards back replaces the one taken back, and the tricks after it are to be played again.
    const int number = state.TrickNumber;
    if (number < 1 || number > kHandSize)
        return;
    if (number == 1) {
        record.Leader = state.Leader;
        record.LowestClubFirst = state.Options.LowestClubFirst;
        // Kept only under the house rules: without them a record is what it always was.
        const RuleOptions& o = state.Options;
        record.HouseRules = o.Nil || o.BlindNil || o.BagPenalty || o.BidFromLeader;
        if (record.HouseRules) {
            record.Sandbags = o.PlayWithSandbags;
            record.Nil = o.Nil;
            record.BlindNil = o.BlindNil;
            record.BagPenalty = o.BagPenalty;
            record.BidFromLeader = o.BidFromLeader;
            for (int seat = 1; seat <= kSeats; ++seat)
                record.Nils[seat] = state.Players[seat].Nil;
            for (int t = 1; t <= 2; ++t) {
                record.Totals[t] = state.TeamScores[t].Total;
                record.Bags[t] = o.BagPenalty ? state.TeamScores[t].Bags : 0;
            }
        }
    }
    record.TricksPlayed = number;
    TrickRecord& trick = record.Tricks[number];
    trick.Leader = state.Leader;
    trick.Cards = state.Trick;
    trick.Winner = state.WinningSeat;
}

int TricksAfter(const HandRecord& record, int seat, int t) {
    int won = 0;
    for (int i = 1; i <= t && i <= record.TricksPlayed; ++i)
        won += record.Tricks[i].Winner == seat ? 1 : 0;
    return won;
}

std::string ReplayText(const HandRecord& record) {
    std::string text = "# Trickmere: hand " + std::to_string(record.HandNumber) + " of its game";
    if (record.Bid) {
        text += "; bids";
        for (int seat = 1; seat <= kSeats; ++seat)
            text += ' ' + (record.Nils[seat] == NilBid::Blind ? std::string("blind-nil")
                           : record.Nils[seat] == NilBid::Nil ? std::string("nil")
                                                              : std::to_string(record.Bids[seat]));
    } else {
        text += ", played without bidding";
    }
    if (record.ExpertPlayers) {
        // The Expert weighs what the replay format does not carry (the scores, the options;
        // the bids are given below), so its cards are given as seat 1's are: the replay plays
        // the same hand.
        text += "\n# Computer players: Expert (seed " + std::to_string(record.ExpertSeed) + ")";
        text += "\n# The deal as it was dealt, and every seat's cards as they were played.\n";
    } else {
        text += "\n# Computer players: Learner";
        text += "\n# The deal as it was dealt, and seat 1's cards as they were played.\n";
    }
    text += "suits";
    for (int n = 1; n <= kSuitCount; ++n)
        text += std::string(" ") + LetterOf(record.Suits[n]);
    text += "\nleader " + std::to_string(record.Leader);
    text += std::string("\nlowest-club-first ") + (record.LowestClubFirst ? "1" : "0");
    text += "\nrates";
    char number[32];
    for (int k = 1; k <= kStatEntries; ++k) {
        // Nine significant digits tell every single-precision number from its neighbours.
        std::snprintf(number, sizeof number, " %.9g", double(record.Rates[std::size_t(k)]));
        text += number;
    }
    if (record.HouseRules) {
        text += "\nrules";
        for (const auto& [on, word] : {std::pair{record.Sandbags, "sandbags"}, std::pair{record.Nil, "nil"},
                                       std::pair{record.BlindNil, "blind-nil"},
                                       std::pair{record.BagPenalty, "bag-penalty"},
                                       std::pair{record.BidFromLeader, "bid-from-leader"}})
            if (on)
                text += std::string(" ") + word;
        text += "\ntotals " + std::to_string(record.Totals[1]) + ' ' + std::to_string(record.Totals[2]) + ' ' +
                std::to_string(record.Bags[1]) + ' ' + std::to_string(record.Bags[2]);
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        text += "\nhand " + std::to_string(seat);
        for (const Card card : record.Hands[seat])
            text += ' ' + std::string(card.Code().View());
    }
    // Every bid is given, as the cards are: a bid may have weighed what a deal does not carry
    // (the Expert's weighs the scores), and a nil changes the play of every seat. A hand played
    // without bidding says so, or its replay would bid it.
    if (!record.Bid) {
        text += "\nunbid";
    } else {
        for (int seat = 1; seat <= kSeats; ++seat) {
            const NilBid nil = record.Nils[seat];
            text += "\nbid " + std::to_string(seat) + ' ' +
                    (nil == NilBid::Blind ? std::string("blind-nil")
                     : nil == NilBid::Nil ? std::string("nil")
                                          : std::to_string(record.Bids[seat]));
        }
    }
    for (int seat = 1; seat <= (record.ExpertPlayers ? kSeats : 1); ++seat) {
        text += "\nplays " + std::to_string(seat);
        for (int t = 1; t <= record.TricksPlayed; ++t)
            text += ' ' + std::string(record.Tricks[t].Cards[seat].Code().View());
    }
    text += "\ngo\n";
    return text;
}

}  // namespace trickmere
