// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's words for what the engine hands up as values: seats, cards, the log's entries,
// the victory and the files' problems. Every text here goes through the translation of the
// user's language; the engine's own string table stays the replay format's and the
// simulator's fixed English.

#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "core/cards.h"
#include "core/game_events.h"
#include "core/seats.h"
#include "storage/file_problem.h"

namespace trickmere {

struct Game;

class Words {
    Q_DECLARE_TR_FUNCTIONS(Words)

  public:
    // "Player One" ... "Player Four".
    static QString SeatName(int seat);
    // The seat's name in this game: the name the user typed at seat 1, else SeatName.
    static QString SeatName(const Game& game, int seat);
    // "Team One", "Team Two".
    static QString TeamName(int team);
    // Rank index 1 (Ace) ... 13 (Two).
    static QString RankName(int rankIndex);
    // The rank's short mark on the analyzer's axis: "A", "K", "Q", "J", "T", "9" ... "2".
    static QString RankLetter(int rankIndex);
    // "Spades", "Clubs", "Hearts", "Diamonds".
    static QString SuitName(Suit suit);
    // "Ten of Hearts".
    static QString CardName(Card card);

    // The board's start button reads one or the other; the menu tells a game in play by it.
    static QString StartGameCaption();
    static QString EndGameCaption();

    // An entry of the information log (a top spade led, a nil made or broken), with the seats
    // named as in game; empty for an event the log does not note.
    static QString LogText(const GameEvent& entry, const Game& game);
    // A nil's end as the log and the score card tell it: "Player Three made Nil".
    static QString NilText(const QString& name, bool blind, bool made);

    // What was bid before seat's bid, in the order of the bidding: "Player Three bid 3, Player
    // Four bid Nil"; a blind nil counts as bid before every other bid. Empty before the first bid.
    static QString BidsBefore(const Game& game, int seat);

    struct Message {
        QString Title;
        QString Text;
    };
    // The victory box; Team One's text greets the user by the name typed in the options.
    // team: 1 or 2, as the Victory event's Seat gives it.
    static Message VictoryMessage(int team, const QString& humanName);

    // A problem with one of the files the game keeps: which, what happened, why, and what the
    // game does about it.
    static QString FileProblemText(const FileProblem& problem);
    // Why a file could not be used, as the clause inside FileProblemText's brackets.
    static QString ReasonText(const FileError& error);
};

// The log's entries as the table's controller writes them (Words::LogText, in UTF-8). A top
// spade led reads the same each time for a seat's name and the rank, and training notes one
// every few hands, so each such entry is worded once and kept.
class LogWording {
  public:
    std::string operator()(const Game& game, const GameEvent& entry);

  private:
    struct Worded {
        std::string Name;
        std::string Text;
    };
    // By seat and rank index, both counted from 1.
    std::array<std::array<std::optional<Worded>, kRankCount + 1>, kSeats + 1> topSpades_;
};

}  // namespace trickmere
