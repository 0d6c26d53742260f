// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/table_controller.h"

#include "core/deal.h"
#include "core/options.h"
#include "core/tables.h"
#include "expert/computer_players.h"
#include "expert/hint.h"
#include "learning/win_rate_table.h"
#include "records/hand_recorder.h"
#include "records/statistics_keeper.h"

namespace trickmere {

std::string TopSpadeNote(const Game& game, const GameEvent& entry) {
    return game.Names[entry.Seat] + " " + std::string(entry.Card.Rank().Name) + " is highest spade";
}

std::string LogNote(const Game& game, const GameEvent& entry) {
    switch (entry.Kind) {
        case EventKind::TopSpadeLed:
            return TopSpadeNote(game, entry);
        case EventKind::NilEnded:
            return game.Names[entry.Seat] + (entry.Flag ? " made " : " broke ") + (entry.Index ? "Blind Nil" : "Nil");
        default:
            return {};
    }
}

TableController::TableController(WinRateTable& table, Random rng)
    : table_(table),
      learner_(table),
      game_(rng),
      context_{learner_, &rules_, &observers_, &events_},
      wording_(LogNote) {
    seats_.Fill(SeatKind::Learner);
    seats_[1] = SeatKind::User;
    // What the board does when its window loads: fresh tables, interactive play, a new game next.
    InitTables(game_);
    game_.State.Interactive = true;
}

void TableController::SetRecords(StatisticsKeeper* statistics, HandRecorder* recorder) {
    // The records hear every step before whoever is added later (the table's autosave).
    statistics_ = statistics;
    recorder_ = recorder;
    if (statistics)
        observers_.Add(statistics);
    if (recorder)
        observers_.Add(recorder);
}

namespace {

// A wait a seat answers: a bid, a card, or whether it bids Blind Nil.
bool AskedOfASeat(const Awaiting& a) {
    return a.What == Awaiting::Kind::Bid || a.What == Awaiting::Kind::Card || a.What == Awaiting::Kind::BlindNil;
}

}  // namespace

bool TableController::UserToAnswer() const {
    return AskedOfASeat(awaiting_) && awaiting_.Human;
}

bool TableController::ExpertToAnswer() const {
    return AskedOfASeat(awaiting_) && !awaiting_.Human && seats_[awaiting_.Seat] == SeatKind::Expert;
}

EventList TableController::TakeEvents() {
    EventList taken = std::move(events_);
    events_.Clear();
    return taken;
}

bool TableController::CanUndo() const {
    return game_.State.Interactive && awaiting_.What == Awaiting::Kind::Card && awaiting_.Human &&
           keeper_.CanTakeBack();
}

// --- Commands ----------------------------------------------------------------------------------

void TableController::Deal() {
    if (Running())
        return;
    NewDeal(game_, context_);
    ++generation_;
}

void TableController::Begin(const GameOptions& options) {
    if (Running())
        return;
    game_.State.Options = options;
    game_.HumanName = options.HumanName;
    game_.Names[1] = options.HumanName;
    seats_[1] = options.HumanPlays ? SeatKind::User : SeatKind::Learner;
    // Training always plays the Learner, whose table it fills; the Expert sits beside the user
    // only when asked for.
    SeatTheComputers(options.HumanPlays && level_ == ComputerLevel::Expert);
    game_.LastTrick.Fill(Card());
    game_.LastTrickWinner = 0;
    game_.ShouldHavePlayed = Card();
    // A training game is never kept; nor is anything from before this game.
    keeper_.Forget();
    owedAt_ = adviceAt_ = 0;
    Step(Input::Begin());
}

void TableController::SeatTheComputers(bool expert) {
    game_.ExpertSeats = expert;
    for (int s = 2; s <= kSeats; ++s)
        seats_[s] = expert ? SeatKind::Expert : SeatKind::Learner;
    if (recorder_)
        recorder_->SetExpertPlayers(expert ? std::optional<std::uint64_t>(kTableExpertSeed) : std::nullopt);
}

void TableController::Answer(const Input& input) {
    if (Running())
        Step(input);
}

bool TableController::AnswerAt(std::uint64_t generation, const Input& input) {
    if (generation != generation_ || !Running())
        return false;
    Step(input);
    return true;
}

std::function<Input()> TableController::ExpertAnswer() const {
    if (!ExpertToAnswer())
        return {};
    // Copies of the game and the rates: the table learns on while nothing else is asked of it,
    // but an undo or a cleared table may replace it under a thinking Expert.
    return [game = game_, rates = table_, a = awaiting_]() {
        ExpertPlayer expert(rates, ExpertSeatSeed(kTableExpertSeed, a.Seat), TableStrength());
        if (a.What == Awaiting::Kind::Bid)
            return Input::BidOf(expert.ChooseBid(game, a.Seat, a.RatedBid));
        if (a.What == Awaiting::Kind::BlindNil)
            return Input::BlindNilOf(expert.ChooseBlindNil(game, a.Seat));
        return Input::CardOf(expert.ChooseCard(game, a.Seat, a.Position));
    };
}

std::function<Input()> TableController::ExpertAdvice() const {
    if (!UserToAnswer())
        return {};
    return [state = game_.State, rates = table_, a = awaiting_]() {
        const std::uint64_t seed = ExpertSeatSeed(kTableExpertSeed, a.Seat);
        if (a.What == Awaiting::Kind::Bid)
            return Input::BidOf(HintBid(state, a.Seat, rates, seed, TableStrength()));
        if (a.What == Awaiting::Kind::BlindNil)
            return Input::BlindNilOf(HintBlindNil(state, a.Seat, rates, seed, TableStrength()));
        return Input::CardOf(HintCard(state, a.Seat, rates, seed, TableStrength()));
    };
}

bool TableController::ExpertTeaches() const {
    return game_.ExpertSeats && seats_[1] == SeatKind::User && game_.State.Interactive;
}

bool TableController::Advise(std::uint64_t generation, Card card) {
    if (!ExpertTeaches() || card.IsBlank())
        return false;
    if (generation == generation_ && UserToAnswer() && awaiting_.What == Awaiting::Kind::Card) {
        adviceAt_ = generation;
        advice_ = card;
        return true;
    }
    if (generation != owedAt_ || !Running())
        return false;
    owedAt_ = 0;
    game_.ShouldHavePlayed = card;
    return true;
}

void TableController::EndGame() {
    if (Running())
        Step(Input::EndGame());
}

void TableController::Undo() {
    if (!CanUndo())
        return;
    Load(keeper_.TakeBack());
    Step(Input::Ask());
}

void TableController::Resume(const SavedGame& saved) {
    if (Running())
        return;
    keeper_.Resume(saved);
    Load(saved.Now);
    seats_[1] = SeatKind::User;
    SeatTheComputers(game_.ExpertSeats);
    Step(Input::Ask());
}

void TableController::TableCleared() {
    keeper_.TableCleared(table_);
}

// --- Steps -------------------------------------------------------------------------------------

void TableController::Step(Input input) {
    const std::size_t first = events_.Events.size();
    const std::uint64_t answeredAt = generation_;
    const bool userCard = input.What == Input::Kind::Card && UserToAnswer() && awaiting_.What == Awaiting::Kind::Card;
    for (;;) {
        awaiting_ = Advance(game_, input, context_);
        // A training hand shows none of its cards and its seats are all the Learner: its tricks
        // are played in one call, not a round trip through the wait at every card.
        if (awaiting_.What == Awaiting::Kind::Card && !game_.State.Interactive && AllLearners())
            awaiting_ = PlayTricksOut(game_, context_, {{&computer_, &computer_, &computer_, &computer_}});
        if (!AskedOfASeat(awaiting_) || awaiting_.Human || seats_[awaiting_.Seat] != SeatKind::Learner)
            break;
        const int seat = awaiting_.Seat;
        input = awaiting_.What == Awaiting::Kind::Bid        ? Input::BidOf(computer_.ChooseBid(game_, seat, awaiting_.RatedBid))
                : awaiting_.What == Awaiting::Kind::BlindNil ? Input::BlindNilOf(computer_.ChooseBlindNil(game_, seat))
                                                             : Input::CardOf(computer_.ChooseCard(game_, seat, awaiting_.Position));
    }
    ++generation_;
    Teach(answeredAt, userCard, first);
    Note(first);
    if (awaiting_.What == Awaiting::Kind::GameOver)
        keeper_.Forget();  // over or ended: nothing is left to resume
    else
        Keep();
}

// With the Expert at the table the card the user should have played is its card: the one it
// gave for the wait just answered, or, while it is still thinking, a blank it fills in later.
// A hand's end clears the card, and nothing owed is filled in after it.
void TableController::Teach(std::uint64_t answeredAt, bool userCard, std::size_t firstNewEvent) {
    for (std::size_t i = firstNewEvent; i < events_.Events.size(); ++i) {
        GameEvent& e = events_.Events[i];
        if (e.Kind == EventKind::HandPicturesCleared) {
            owedAt_ = 0;
        } else if (e.Kind == EventKind::ShouldHavePlayed && userCard && ExpertTeaches()) {
            const bool known = adviceAt_ == answeredAt && !advice_.IsBlank();
            game_.ShouldHavePlayed = known ? advice_ : Card();
            e.Card = game_.ShouldHavePlayed;
            owedAt_ = known ? 0 : answeredAt;
        }
    }
    adviceAt_ = 0;
    advice_ = Card();
}

// The log's entries of the step, as the board shows them.
void TableController::Note(std::size_t firstNewEvent) {
    for (std::size_t i = firstNewEvent; i < events_.Events.size(); ++i)
        if (NotedInLog(events_.Events[i].Kind))
            log_.Append(wording_(game_, events_.Events[i]));
}

// The game waits for the user, in the pause after a trick, or between hands: it is kept as it
// stands, and a card choice can be gone back to. Between hands, because the hand's end has been
// recorded and counted: the game is not to play it again.
void TableController::Keep() {
    const bool userWait = UserToAnswer();
    const bool kept = userWait || awaiting_.What == Awaiting::Kind::Pause || awaiting_.What == Awaiting::Kind::HandOver;
    if (!game_.State.Interactive || !kept)
        return;
    SavePoint point(game_, table_);
    point.LogLength = log_.Length();
    point.LogTail = log_.Tail();
    if (recorder_) {
        point.Records.Record = recorder_->InPlay();
        point.Records.LastHand = recorder_->LastHand();
    }
    if (statistics_)
        point.Records.Bid = statistics_->BidInPlay();
    keeper_.Waiting(std::move(point), userWait && awaiting_.What == Awaiting::Kind::Card);
}

void TableController::Load(const SavePoint& point) {
    game_ = point.GameAt;
    owedAt_ = adviceAt_ = 0;
    table_ = point.Table;
    // A card taken back cuts the log back to its moment; a game read from its file starts from
    // the newest part it kept.
    if (point.LogTail.empty() && point.LogLength <= log_.Length())
        log_.CutBackTo(point.LogLength);
    else
        log_.Restore(point.LogLength, point.LogTail);
    // The hand is recorded and counted on as it was then: a resumed hand is written whole, and
    // the tricks taken back are played again into the record. A kept game of an older format
    // knows no last hand: the one of this run stays.
    if (recorder_) {
        recorder_->SetInPlay(point.Records.Record);
        if (point.Records.LastHand && point.Records.LastHand != recorder_->LastHand())
            recorder_->SetLastHand(point.Records.LastHand);
    }
    if (statistics_)
        statistics_->SetBidInPlay(point.Records.Bid);
}

}  // namespace trickmere
