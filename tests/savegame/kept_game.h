// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded interactive game played to its end by the computer in every seat, seat 1 taking
// the part of the user: at each moment the real game would wait for the user (the bid, each
// card, the pause after each trick) it keeps a save point, as the board does, with what its
// hand recorder and statistics keeper hold of the hand. A game resumed from any of them must
// end exactly as the game that was never stopped, and write the same records and statistics.

#include <fstream>
#include <string>
#include <vector>

#include "storage/scratch_folder.h"

#include "core/deal.h"
#include "core/game.h"
#include "core/game_events.h"
#include "core/observer_list.h"
#include "core/step.h"
#include "core/tables.h"
#include "learning/table_learner.h"
#include "learning/win_rate_table.h"
#include "play/computer_player.h"
#include "records/hand_record.h"
#include "records/hand_recorder.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "savegame/save_point.h"

namespace trickmere::tests {

enum class Wait { Bid, Card, Pause };

inline const char* WaitName(Wait wait) {
    switch (wait) {
        case Wait::Bid:
            return "bid";
        case Wait::Card:
            return "card";
        case Wait::Pause:
            return "pause";
    }
    return "?";
}

struct KeptPoint {
    Wait Kind;
    SavePoint Point;
    int HandsKept;     // hands recorded before this wait
    Statistics Stats;  // as saved after the last hand scored
};

// Plays a game on a table of its own and keeps a point at every wait when asked to.
class KeptGame {
  public:
    // stats: what the statistics file holds as the game starts.
    explicit KeptGame(std::uint64_t seed, RuleOptions options = DefaultOptions(),
                      const Statistics& stats = {})
        : game(Random(seed)),
          statsWritten_(WriteStats(stats)),
          learner_(table),
          context_{learner_, &rules_, &observers_, &events_} {
        observers_.Add(&statistics);
        observers_.Add(&recorder);
        recorder.SetHandKept([this] { Records.push_back(ReplayText(*recorder.LastHand())); });
        InitTables(game);
        NewDeal(game, context_);
        game.State.Options = options;
        game.State.Interactive = true;
        game.HumanName = game.Names[1] = "Tester";
    }

    static RuleOptions DefaultOptions() {
        RuleOptions options;
        options.EndingScore = 250;
        options.HumanPlays = true;
        options.PlayWithSandbags = true;
        return options;
    }

    // "Start Game", and the game played to its end.
    void Play() { PlayOn(Input::Begin()); }
    // Plays on from a kept point, as a new run of the program does: asks what is awaited.
    void Resume(const SavePoint& point) {
        game = point.GameAt;
        table = point.Table;
        recorder.SetInPlay(point.Records.Record);
        recorder.SetLastHand(point.Records.LastHand);
        statistics.SetBidInPlay(point.Records.Bid);
        PlayOn(Input::Ask());
    }

    Game game;
    WinRateTable table;
    bool Keep = true;
    std::vector<KeptPoint> Points;
    // The text of every hand recorded, oldest first; the hands folder's own writing is the
    // board's test, which keeps these tests clear of the disk.
    std::vector<std::string> Records;

  private:
    // The file the keeper below starts from, never written by it.
    bool WriteStats(const Statistics& stats) {
        std::ofstream(statisticsFile_.Path(), std::ios::binary) << EncodeStatistics(stats);
        return true;
    }
    ScratchFolder folder_;
    StatisticsFile statisticsFile_{folder_ / kStatisticsFileName, false, nullptr};
    bool statsWritten_;  // before the keeper below loads them

  public:
    HandRecorder recorder{table, std::nullopt, [] { return std::int64_t(1767000000); }, nullptr};
    StatisticsKeeper statistics{statisticsFile_, [] { return std::int64_t(1767000000); }};

    // --- The waits -------------------------------------------------------------------------
    // The user's bid is the one its hand rates, its card the suggestion.
    void PlayOn(Input input) {
        for (;;) {
            const Awaiting a = Advance(game, input, context_);
            events_.Clear();
            switch (a.What) {
                case Awaiting::Kind::GameOver:
                    return;
                case Awaiting::Kind::Bid:
                    if (a.Human && Keep)
                        KeepPoint(Wait::Bid);
                    input = Input::BidOf(a.Human ? a.RatedBid : computer_.ChooseBid(game, a.Seat, a.RatedBid));
                    break;
                case Awaiting::Kind::Card:
                    if (a.Human && Keep)
                        KeepPoint(Wait::Card);
                    input = Input::CardOf(a.Human ? a.Suggestion : computer_.ChooseCard(game, a.Seat, a.Position));
                    break;
                case Awaiting::Kind::Pause:
                    if (Keep)
                        KeepPoint(Wait::Pause);
                    input = Input::PauseElapsed();
                    break;
                case Awaiting::Kind::HandOver:
                    input = Input::Continue();
                    break;
                case Awaiting::Kind::BlindNil:
                    input = Input::BlindNilOf(!a.Human && computer_.ChooseBlindNil(game, a.Seat));
                    break;
            }
        }
    }

  private:
    // The game as it stands at the wait, with what the recorder and the keeper hold of its hand.
    void KeepPoint(Wait kind) {
        SavePoint point(game, table);
        point.Records = {recorder.InPlay(), statistics.BidInPlay(), recorder.LastHand()};
        Points.push_back({kind, std::move(point), int(Records.size()), statistics.Stats()});
    }

    TableLearner learner_;
    ComputerPlayer computer_;
    RuleListSuggestions rules_;
    ObserverList observers_;
    EventList events_;
    StepContext context_;
};

}  // namespace trickmere::tests
