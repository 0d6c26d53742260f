// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's controller: the game in play and everything around it, stepped from outside. It
// owns the game, says which seat is the user's and which the Learner's or the Expert's, learns
// into the table, keeps the game at every wait for the user (with the choices a card can be
// taken back to) and tells the records of every step. Undo is putting a kept game back;
// resuming is loading one.
//
// Whoever drives it (the board, a test) reads what is awaited, answers it and shows the events
// of each step. The Learner's seats answer at once inside a step; the Expert's answer is
// worked out on copies by ExpertAnswer, so that the driver may think it off its own thread and
// hand the answer back with the generation it was asked at: an answer to a moment that has
// passed (the hand was ended or taken back meanwhile) is dropped.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "control/information_log.h"
#include "core/game.h"
#include "core/game_events.h"
#include "core/observer_list.h"
#include "core/step.h"
#include "expert/computer_level.h"
#include "learning/table_learner.h"
#include "play/computer_player.h"
#include "savegame/game_keeper.h"

namespace trickmere {

class HandRecorder;
class StatisticsKeeper;
struct GameOptions;
struct WinRateTable;

// The Expert's choices follow from what its seat has seen and this seed: the same table plays
// the same way, in this run and in the next.
inline constexpr std::uint64_t kTableExpertSeed = 1;

enum class SeatKind : std::uint8_t { User, Learner, Expert };

class TableController {
  public:
    // How a log entry reads: the board words it in the user's language.
    using LogWording = std::function<std::string(const Game& game, const GameEvent& entry)>;

    TableController(WinRateTable& table, Random rng);
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // --- Wiring ------------------------------------------------------------------------------
    GameKeeper& Keeper() { return keeper_; }
    const GameKeeper& Keeper() const { return keeper_; }
    // The user's statistics and the hands' records; either may be null.
    void SetRecords(StatisticsKeeper* statistics, HandRecorder* recorder);
    StatisticsKeeper* Statistics() const { return statistics_; }
    HandRecorder* Recorder() const { return recorder_; }
    // Follows every game from now on, after the records.
    void AddObserver(GameObserver* observer) {
        if (observer)
            observers_.Add(observer);
    }
    void SetLogWording(LogWording wording) { wording_ = std::move(wording); }
    // Who plays seats 2 to 4 of the user's next game.
    void SetComputerLevel(ComputerLevel level) { level_ = level; }
    ComputerLevel Level() const { return level_; }

    // --- What the driver reads -----------------------------------------------------------------
    const Game& GameNow() const { return game_; }
    const Awaiting& Waiting() const { return awaiting_; }
    bool Running() const { return game_.Running(); }
    SeatKind KindAt(int seat) const { return seats_[seat]; }
    // The wait is the user's: a bid or a card of seat 1.
    bool UserToAnswer() const;
    // The wait is an Expert seat's bid or card.
    bool ExpertToAnswer() const;
    // Changes with every step, undo, resume and end: an answer is for the generation it was asked at.
    std::uint64_t Generation() const { return generation_; }
    const InformationLog& Log() const { return log_; }
    const WinRateTable& Table() const { return table_; }
    // The events of the steps since the last call, in order.
    EventList TakeEvents();
    bool CanUndo() const;

    // --- Commands ------------------------------------------------------------------------------
    // "Start Game": the first hand is dealt before the options are asked for.
    void Deal();
    // The options are chosen: the game begins and plays to its first wait.
    void Begin(const GameOptions& options);
    // Answers the wait and plays on to the next one the driver answers.
    void Answer(const Input& input);
    // The same, for the generation the answer was asked at; false (and nothing done) when that
    // moment has passed.
    bool AnswerAt(std::uint64_t generation, const Input& input);
    // The Expert's answer to the wait, from copies of what it needs: safe to call on any thread.
    std::function<Input()> ExpertAnswer() const;

    // --- The Expert as the user's teacher ------------------------------------------------------
    // What the Expert would answer at the user's bid, card or Blind Nil question, worked out on
    // copies like ExpertAnswer; empty at any other wait.
    std::function<Input()> ExpertAdvice() const;
    // The Expert sits at the table, so that the card shown after the user's as the one that
    // should have been played is the Expert's, not the rule lists'.
    bool ExpertTeaches() const;
    // The Expert's card for the user's card wait at generation. Told before the user plays, it
    // is what the user should have played; told after, it fills in the blank left for it, as
    // long as the user has played no other card and the hand is not over. True when it is used.
    bool Advise(std::uint64_t generation, Card card);
    // "End Game" confirmed.
    void EndGame();
    // Game > Undo: back to the user's previous card choice of the hand.
    void Undo();
    // A game kept by an earlier run plays on from its moment.
    void Resume(const SavedGame& saved);
    // The learned table was emptied: a kept game plays on with it, no card goes back before it.
    void TableCleared();

  private:
    bool AllLearners() const {
        return std::all_of(seats_.begin(), seats_.end(), [](SeatKind k) { return k == SeatKind::Learner; });
    }
    void Step(Input input);
    void Teach(std::uint64_t answeredAt, bool userCard, std::size_t firstNewEvent);
    void Load(const SavePoint& point);
    void SeatTheComputers(bool expert);
    void Keep();
    void Note(std::size_t firstNewEvent);

    WinRateTable& table_;
    TableLearner learner_;
    ComputerPlayer computer_;
    RuleListSuggestions rules_;
    Game game_;
    EventList events_;
    ObserverList observers_;
    StepContext context_;
    Awaiting awaiting_;
    SeatArray<SeatKind> seats_;
    ComputerLevel level_ = ComputerLevel::Learner;
    std::uint64_t generation_ = 0;
    // The Expert's card for the user's wait at adviceAt_, and the user's card still waiting
    // for the Expert's (0: none).
    std::uint64_t adviceAt_ = 0;
    Card advice_;
    std::uint64_t owedAt_ = 0;
    GameKeeper keeper_;
    InformationLog log_;
    LogWording wording_;
    StatisticsKeeper* statistics_ = nullptr;
    HandRecorder* recorder_ = nullptr;
};

// The words of a top spade led, as the log has always read them: "Player Three Jack is
// highest spade".
std::string TopSpadeNote(const Game& game, const GameEvent& entry);
// The log's entry for an event, empty for an event the log does not note.
std::string LogNote(const Game& game, const GameEvent& entry);

}  // namespace trickmere
