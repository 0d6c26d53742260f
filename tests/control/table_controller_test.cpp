// SPDX-License-Identifier: GPL-3.0-or-later
// The table's controller driven as the board drives it, without a window: a game played to its
// end by answering each wait, kept at every wait for the user, taken back card by card, resumed
// in another controller, ended at any moment, and the Expert's answers worked out from copies,
// for its seats and as the user's teacher.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "control/resume_policy.h"
#include "control/table_controller.h"
#include "core/options.h"
#include "expert/computer_players.h"
#include "expert/hint.h"
#include "learning/win_rate_table.h"
#include "support/learned_table.h"

namespace trickmere {
namespace {

GameOptions ShortGame() {
    GameOptions options = GameOptions::DialogDefaults();
    options.EndingScore = 250;
    options.FirstHandBidsItself = false;
    options.TenForTwo = false;
    options.SuggestMove = true;
    return options;
}

// A table with its controller, every kept game recorded, and the user answering as the rule
// lists suggest.
struct Table {
    explicit Table(std::uint64_t seed, WinRateTable start = tests::SomewhatLearnedTable()) : table(start), controller(table, Random(seed)) {
        controller.Keeper().SetWriter([this](const SavedGame* saved) {
            if (saved)
                Saves.push_back(*saved);
            else
                ++Forgotten;
        });
    }

    void Begin(const GameOptions& options = ShortGame()) {
        controller.Deal();
        controller.Begin(options);
    }
    // The answer the board would give to the wait, with the user following the suggestion.
    Input Answer() const {
        const Awaiting& a = controller.Waiting();
        switch (a.What) {
            case Awaiting::Kind::Bid:
                return a.Human ? Input::BidOf(a.RatedBid) : controller.ExpertAnswer()();
            case Awaiting::Kind::Card:
                return a.Human ? Input::CardOf(a.Suggestion.Card) : controller.ExpertAnswer()();
            case Awaiting::Kind::BlindNil:
                return a.Human ? Input::BlindNilOf(false) : controller.ExpertAnswer()();
            case Awaiting::Kind::Pause:
                return Input::PauseElapsed();
            default:
                return Input::Continue();
        }
    }
    // Plays on until the game ends, or until stop says so before an answer.
    void Play(const std::function<bool()>& stop = {}) {
        while (controller.Running() && !(stop && stop())) {
            controller.Answer(Answer());
            const EventList events = controller.TakeEvents();
            Events.insert(Events.end(), events.Events.begin(), events.Events.end());
        }
    }
    int Count(EventKind kind) const {
        return int(std::count_if(Events.begin(), Events.end(), [kind](const GameEvent& e) { return e.Kind == kind; }));
    }

    WinRateTable table;
    TableController controller;
    std::vector<SavedGame> Saves;
    std::vector<GameEvent> Events;
    int Forgotten = 0;
};

TEST(TableController, AGameIsPlayedToItsEndAndKeptAtEveryWaitForTheUser) {
    Table t(7);
    t.Begin();
    ASSERT_TRUE(t.controller.Running());
    t.Play();
    EXPECT_FALSE(t.controller.Running());
    EXPECT_EQ(t.controller.Waiting().What, Awaiting::Kind::GameOver);
    EXPECT_GE(t.Count(EventKind::Victory), 1);
    EXPECT_EQ(t.Count(EventKind::GameFinished), 1);
    // Kept at each bid, card and pause of the user's game, and forgotten at its end.
    ASSERT_FALSE(t.Saves.empty());
    for (const SavedGame& saved : t.Saves) {
        const Stage at = saved.Now.GameAt.Step.At;
        EXPECT_TRUE(at == Stage::Bid || at == Stage::Card || at == Stage::Pause || at == Stage::HandOver);
    }
    EXPECT_GE(t.Forgotten, 1);
    EXPECT_FALSE(t.controller.Keeper().Kept());
    // The log holds a note for each top spade led, as the events told them.
    std::string log;
    for (const GameEvent& e : t.Events)
        if (e.Kind == EventKind::TopSpadeLed)
            log += TopSpadeNote(t.controller.GameNow(), e) + ", ";
    EXPECT_EQ(t.controller.Log().Text().size(), log.size());
}

// Under the nil rules each nil is told as its hand is scored, made or broken, and the log notes
// it after the hand's top spades, in the order the events came.
TEST(TableController, EachNilMadeOrBrokenIsToldAndLogged) {
    GameOptions options = ShortGame();
    options.Nil = options.BlindNil = true;
    int nils = 0;
    for (std::uint64_t seed = 1; seed <= 12 && nils == 0; ++seed) {
        Table t(seed);
        t.Begin(options);
        t.Play();
        std::string log;
        for (const GameEvent& e : t.Events) {
            if (e.Kind == EventKind::NilEnded)
                ++nils;
            if (std::string note = LogNote(t.controller.GameNow(), e); !note.empty())
                log += note + ", ";
        }
        EXPECT_EQ(t.controller.Log().Text(), log) << seed;
    }
    EXPECT_GT(nils, 0);
    GameEvent made;
    made.Kind = EventKind::NilEnded;
    made.Seat = 2;
    made.Flag = true;
    GameEvent broken = made;
    broken.Flag = false;
    broken.Index = 1;
    Table t(1);
    const std::string name = t.controller.GameNow().Names[2];
    EXPECT_EQ(LogNote(t.controller.GameNow(), made), name + " made Nil");
    EXPECT_EQ(LogNote(t.controller.GameNow(), broken), name + " broke Blind Nil");
}

TEST(TableController, TheSameSeedPlaysTheSameGameAndACopyPlaysOnAsTheOriginal) {
    Table a(11), b(11);
    a.Begin();
    b.Begin();
    int answers = 0;
    a.Play([&] { return ++answers == 60; });
    // The game at that moment, in a controller of its own, plays on exactly as the first.
    Table c(999);
    c.controller.Resume(a.Saves.back());
    a.Play();
    b.Play();
    c.Play();
    EXPECT_EQ(a.controller.GameNow(), b.controller.GameNow());
    EXPECT_EQ(c.controller.GameNow(), a.controller.GameNow());
    EXPECT_EQ(c.table, a.table);
}

TEST(TableController, UndoGoesBackToTheUsersEarlierCardWithTheTableAndPlaysOnTheSame) {
    Table a(5), b(5);
    a.Begin();
    b.Begin();
    // Three of the user's cards into the first hand.
    int cards = 0;
    b.Play([&] {
        const bool userCard = b.controller.UserToAnswer() && b.controller.Waiting().What == Awaiting::Kind::Card;
        return userCard && cards++ == 3;
    });
    ASSERT_TRUE(b.controller.CanUndo());
    const Game now = b.controller.GameNow();
    const std::size_t kept = b.Saves.size();
    b.controller.Undo();
    // The previous choice, with what the table had learned then.
    const SavedGame& earlier = b.Saves.back();
    EXPECT_NE(b.controller.GameNow(), now);
    EXPECT_EQ(b.controller.Waiting().What, Awaiting::Kind::Card);
    EXPECT_TRUE(b.controller.Waiting().Human);
    EXPECT_EQ(earlier.Now.GameAt, b.controller.GameNow());
    EXPECT_EQ(b.table, earlier.Now.Table);
    EXPECT_GT(b.Saves.size(), kept);
    // Back to the hand's first card, and no further.
    while (b.controller.CanUndo())
        b.controller.Undo();
    EXPECT_EQ(b.controller.GameNow().State.Players[1].Hand, b.controller.GameNow().State.Players[1].Dealt);
    b.Play();
    a.Play();
    EXPECT_EQ(b.controller.GameNow(), a.controller.GameNow());
    EXPECT_EQ(b.table, a.table);
}

TEST(TableController, EndGameAtAnyWaitEndsTheGameAndForgetsIt) {
    for (int answers : {0, 1, 5, 30, 200}) {
        SCOPED_TRACE(answers);
        Table t(3);
        t.Begin();
        int n = 0;
        t.Play([&] { return n++ == answers; });
        const std::uint64_t before = t.controller.Generation();
        t.controller.EndGame();
        const EventList events = t.controller.TakeEvents();
        EXPECT_FALSE(t.controller.Running());
        EXPECT_FALSE(t.controller.Keeper().Kept());
        EXPECT_NE(t.controller.Generation(), before);
        ASSERT_FALSE(events.Events.empty());
        EXPECT_EQ(events.Events.back().Kind, EventKind::GameFinished);
        // The next game begins afresh.
        t.Begin();
        EXPECT_TRUE(t.controller.Running());
        EXPECT_TRUE(t.controller.GameNow().State.FirstHand);
    }
}

TEST(TableController, TheExpertAnswersFromCopiesAndALateAnswerIsDropped) {
    Table t(9);
    t.controller.SetComputerLevel(ComputerLevel::Expert);
    t.Begin();
    // The user bids first; then the Expert seats are asked.
    ASSERT_TRUE(t.controller.UserToAnswer());
    t.controller.Answer(Input::BidOf(t.controller.Waiting().RatedBid));
    ASSERT_TRUE(t.controller.ExpertToAnswer());
    const auto think = t.controller.ExpertAnswer();
    const Input answer = think();
    // Asked again, the same answer: it reads only its own copies.
    EXPECT_EQ(think().Bid, answer.Bid);
    const std::uint64_t askedAt = t.controller.Generation();
    EXPECT_TRUE(t.controller.AnswerAt(askedAt, answer));
    // An answer for a moment that has passed changes nothing.
    const Game now = t.controller.GameNow();
    EXPECT_FALSE(t.controller.AnswerAt(askedAt, answer));
    EXPECT_EQ(t.controller.GameNow(), now);
    t.Play();
    EXPECT_FALSE(t.controller.Running());
    EXPECT_TRUE(t.Saves.front().Now.GameAt.ExpertSeats);
}

TEST(TableController, TrainingIsNeverKeptAndPlaysAHandAnAnswer) {
    Table t(4);
    GameOptions options = GameOptions::DialogDefaults();
    options.HumanPlays = false;
    t.Begin(options);
    for (int hand = 0; hand < 20; ++hand) {
        ASSERT_EQ(t.controller.Waiting().What, Awaiting::Kind::HandOver);
        t.controller.Answer(Input::Continue());
    }
    EXPECT_TRUE(t.Saves.empty());
    EXPECT_GT(t.table(1).Plays, 40);
    t.controller.EndGame();
    EXPECT_FALSE(t.controller.Running());
}

TEST(ResumePolicy, OnlyAGameInPlayOfTheUserIsPlayedOnWithTheTableThatKnowsMost) {
    Table t(2);
    t.Begin();
    t.Play([&] { return t.Saves.size() >= 3; });
    const SavedGame saved = t.Saves.back();

    const ResumeChoice same = ChooseResume(saved, saved.Now.Table);
    ASSERT_TRUE(same.Game);
    EXPECT_EQ(*same.Game, saved);

    // The file learned something the game never saw: its table stays, nothing is taken back.
    WinRateTable ahead = saved.Now.Table;
    ahead(1).Plays += 100;
    const ResumeChoice trained = ChooseResume(saved, ahead);
    ASSERT_TRUE(trained.Game);
    EXPECT_EQ(trained.Game->Now.Table, ahead);
    EXPECT_TRUE(trained.Game->TakeBack.empty());

    SavedGame training = saved;
    training.Now.GameAt.State.Interactive = false;
    SavedGame idle = saved;
    idle.Now.GameAt.Step = StepPosition{};
    for (const SavedGame& bad : {training, idle}) {
        const ResumeChoice choice = ChooseResume(bad, saved.Now.Table);
        EXPECT_FALSE(choice.Game);
        EXPECT_TRUE(choice.Damaged);
    }
    EXPECT_FALSE(ChooseResume(std::nullopt, saved.Now.Table).Damaged);
}

}  // namespace
}  // namespace trickmere

namespace trickmere {
namespace {

// The log keeps whole entries in what a kept moment keeps of it, and a card taken back cuts it
// back to the length its moment had.
TEST(InformationLog, ItsNewestPartStartsAtAnEntryAndItCutsBackToALength) {
    InformationLog log;
    EXPECT_EQ(log.Tail(10), "");
    log.Append("one");  // "one, "
    log.Append("two");  // "one, two, "
    EXPECT_EQ(log.Length(), 10u);
    struct Case {
        std::size_t max;
        const char* tail;
    } cases[] = {{100, "one, two, "}, {10, "one, two, "}, {9, "two, "}, {5, "two, "}, {4, ""}, {1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(log.Tail(c.max), c.tail) << c.max;
    log.Append("three");
    log.CutBackTo(10);
    EXPECT_EQ(log.Text(), "one, two, ");
    log.CutBackTo(20);  // ahead of it: nothing to cut
    EXPECT_EQ(log.Text(), "one, two, ");
    // A game read back knows only the newest part of a longer log.
    log.Restore(4000, "two, ");
    EXPECT_EQ(log.Length(), 4000u);
    log.CutBackTo(3998);
    EXPECT_EQ(log.Text(), "two");
    log.CutBackTo(10);
    EXPECT_EQ(log.Text(), "");
}

// --- The Expert as the user's teacher ------------------------------------------------------------

bool AtUsersCard(const TableController& c) {
    return c.Waiting().What == Awaiting::Kind::Card && c.Waiting().Human;
}

// The card shown as the one that should have been played is the Expert's when it sits at the
// table, whether its answer comes before the user's card or after it; with the Learner it is the
// rule lists', and the Expert is never asked.
TEST(TableController, WithTheExpertSeatedShouldHavePlayedIsTheExpertsCard) {
    enum class When { Before, After, AfterTheHand };
    struct Case {
        const char* name;
        ComputerLevel level;
        When when;
    } cases[] = {{"learner", ComputerLevel::Learner, When::Before},
                 {"expert known before", ComputerLevel::Expert, When::Before},
                 {"expert known after", ComputerLevel::Expert, When::After},
                 {"expert after the hand", ComputerLevel::Expert, When::AfterTheHand}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(41);
        t.controller.SetComputerLevel(c.level);
        t.Begin();
        // A turn where the two disagree, or the cases could not tell them apart.
        t.Play([&] {
            return AtUsersCard(t.controller) &&
                   t.controller.ExpertAdvice()().Chosen.Card != t.controller.Waiting().Suggestion.Card;
        });
        ASSERT_TRUE(AtUsersCard(t.controller));
        TableController& table = t.controller;
        const bool expert = c.level == ComputerLevel::Expert;
        EXPECT_EQ(table.ExpertTeaches(), expert);
        const Card ruleLists = table.Waiting().Suggestion.Card;
        const Card advice = table.ExpertAdvice()().Chosen.Card;
        // The same card as the Expert's hint for the table as it stands.
        EXPECT_EQ(advice, HintCard(table.GameNow().State, 1, t.table, ExpertSeatSeed(kTableExpertSeed, 1)));
        const std::uint64_t askedAt = table.Generation();
        if (c.when == When::Before) {
            EXPECT_EQ(table.Advise(askedAt, advice), expert);
        }
        // A card other than both, so that neither can pass for the other.
        Card played = ruleLists;
        for (int id = 0; id < kDeckSize; ++id)
            if (const Card card = Card::FromId(id);
                Contains(table.Waiting().Legal, card) && card != ruleLists && card != advice)
                played = card;
        table.Answer(Input::CardOf(played));
        const EventList events = table.TakeEvents();
        const auto shown = std::find_if(events.Events.begin(), events.Events.end(),
                                        [](const GameEvent& e) { return e.Kind == EventKind::ShouldHavePlayed; });
        ASSERT_NE(shown, events.Events.end());
        const Card expected = !expert ? ruleLists : c.when == When::Before ? advice : Card();
        EXPECT_EQ(shown->Card, expected);
        EXPECT_EQ(table.GameNow().ShouldHavePlayed, expected);
        if (c.when == When::Before)
            continue;
        if (c.when == When::AfterTheHand) {
            const int cleared = t.Count(EventKind::HandPicturesCleared);
            t.Play([&] { return t.Count(EventKind::HandPicturesCleared) > cleared; });
        }
        const bool filled = c.when == When::After;
        EXPECT_EQ(table.Advise(askedAt, advice), filled);
        EXPECT_EQ(table.GameNow().ShouldHavePlayed, filled ? advice : Card());
        // Owed once: a second answer to the same moment changes nothing.
        EXPECT_FALSE(table.Advise(askedAt, advice));
    }
}

}  // namespace
}  // namespace trickmere
