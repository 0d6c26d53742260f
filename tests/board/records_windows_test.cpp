// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of what the program keeps: the statistics with their reset, the review of the
// last hand stepped by the arrow keys, and the Game menu's items that open and save them.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "board/menus/board_menu.h"
#include "board/table/card_art.h"
#include "board/dialogs/hand_review.h"
#include "board/widgets/image_widget.h"
#include "board/menus/records_menu.h"
#include "board/dialogs/statistics_dialog.h"
#include "core/observer_list.h"
#include "core/trick.h"
#include "records/hand_recorder.h"
#include "records/played_game.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "sim/replay_player.h"
#include "storage/scratch_folder.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

// Statistics of two games and three hands, in a file of a scratch folder.
class StatisticsWindow : public testing::Test {
  protected:
    // Written before the keeper below loads it.
    bool Write() {
        Statistics stats;
        stats.CountHand({true, 7, 9, 4, 4});
        stats.CountHand({true, 6, 2, 3, 2});
        stats.CountHand({false, 0, 6, 0, 0});
        stats.CountGame({1767000000, 260, -30, 1}, true);
        stats.CountGame({1767003600, -40, 250, 2}, false);
        return StatisticsFile(Path(), true, {}).Save(stats);
    }
    std::filesystem::path Path() const { return folder_ / kStatisticsFileName; }

    ScratchFolder folder_;
    bool written_ = Write();
    StatisticsFile file_{Path(), true, {}};
    StatisticsKeeper keeper_{file_, [] { return std::int64_t(0); }};
};

TEST_F(StatisticsWindow, ShowsEveryFigureAndTheLastGamesNewestFirst) {
    ASSERT_TRUE(written_);
    StatisticsDialog dialog(keeper_);
    const std::pair<const char*, const char*> figures[] = {
        {"Games played", "2"},
        {"Games won", "1"},
        {"Games lost", "1"},
        {"Win rate", "50%"},
        {"Hands played", "3"},
        {"Bids made", "1"},
        {"Bids set", "1"},
        {"Bid as suggested", "50%"},
        {"Sandbags per hand", "1.00"},
        {"Highest final total", "260"},
        {"Lowest final total", "-40"},
    };
    for (const auto& [name, value] : figures) {
        if (std::string(name) == "Sandbags per hand")  // a decimal, in the user's locale
            EXPECT_EQ(dialog.Value(name), QLocale().toString(1.0, 'f', 2));
        else
            EXPECT_EQ(dialog.Value(name).toStdString(), value) << name;
    }
    QTableWidget* games = dialog.LastGames();
    ASSERT_EQ(games->rowCount(), 2);
    EXPECT_EQ(games->item(0, 1)->text(), "-40");
    EXPECT_EQ(games->item(0, 2)->text(), "250");
    EXPECT_EQ(games->item(0, 3)->text(), "2");
    EXPECT_EQ(games->item(1, 1)->text(), "260");
    EXPECT_FALSE(games->item(1, 0)->text().isEmpty());
}

TEST_F(StatisticsWindow, ResetAsksFirstAndNoIsTheDefault) {
    StatisticsDialog dialog(keeper_);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const Statistics before = keeper_.Stats();

    // Enter takes the default answer, which keeps everything.
    QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
    QMessageBox* question = dialog.ResetQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
    QTest::keyClick(question, Qt::Key_Return);
    QTest::qWait(0);
    EXPECT_EQ(dialog.ResetQuestion(), nullptr);
    EXPECT_EQ(keeper_.Stats(), before);
    EXPECT_EQ(dialog.Value("Games played"), "2");

    QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
    ASSERT_NE(dialog.ResetQuestion(), nullptr);
    QTest::mouseClick(dialog.ResetQuestion()->button(QMessageBox::Yes), Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(keeper_.Stats(), Statistics{});
    EXPECT_EQ(dialog.Value("Games played"), "0");
    EXPECT_EQ(dialog.Value("Win rate"), "-");
    EXPECT_EQ(dialog.LastGames()->rowCount(), 0);
    EXPECT_EQ(StatisticsFile(Path(), false, {}).Load(), Statistics{});
}

// The first hand of a played game, recorded.
HandRecord PlayedHand(std::uint64_t seed) {
    WinRateTable table;
    RuleOptions options = InteractiveOptions();
    options.FirstHandBidsItself = false;
    PlayedGame played(table, options, seed);
    HandRecorder recorder(table, std::nullopt, [] { return std::int64_t(0); }, {});
    std::optional<HandRecord> first;
    recorder.SetHandKept([&] {
        if (!first)
            first = recorder.LastHand();
    });
    played.Play(&recorder);
    return *first;
}

SeatArray<QString> Names() {
    return {{"Player One", "Player Two", "Player Three", "Player Four"}};
}

TEST(HandReview, StepsThroughTheThirteenTricksWithTheArrowKeys) {
    const HandRecord hand = PlayedHand(41);
    CardArt art;
    HandReviewWindow review(art);
    review.SetHand(hand, Names());
    review.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));

    // What trick t must show.
    auto check = [&](int t) {
        SCOPED_TRACE("trick " + std::to_string(t));
        ASSERT_EQ(review.Trick(), t);
        const TrickRecord& trick = hand.Tricks[t];
        EXPECT_EQ(review.Heading(),
                  QStringLiteral("Trick %1 of 13, led by %2").arg(t).arg(Names()[trick.Leader]));
        for (int seat = 1; seat <= kSeats; ++seat) {
            EXPECT_EQ(review.CardImage(seat)->Picture().toImage(),
                      art.Face(trick.Cards[seat].Code().View()).toImage());
            EXPECT_EQ(review.IsMarkedWinner(seat), seat == trick.Winner);
            EXPECT_EQ(review.Scores()->item(seat - 1, 1)->text(), QString::number(hand.Bids[seat]));
            EXPECT_EQ(review.Scores()->item(seat - 1, 2)->text(),
                      QString::number(TricksAfter(hand, seat, t)));
        }
    };
    check(1);
    QTest::keyClick(&review, Qt::Key_Left);  // nothing before the first
    check(1);
    for (int t = 2; t <= 13; ++t) {
        QTest::keyClick(&review, Qt::Key_Right);
        check(t);
    }
    QTest::keyClick(&review, Qt::Key_Right);  // nothing after the last
    check(13);
    int total = 0;
    for (int seat = 1; seat <= kSeats; ++seat)
        total += review.Scores()->item(seat - 1, 2)->text().toInt();
    EXPECT_EQ(total, 13);
    QTest::keyClick(&review, Qt::Key_Left);
    check(12);
    QTest::keyClick(&review, Qt::Key_Home);
    check(1);
    QTest::keyClick(&review, Qt::Key_End);
    check(13);
    QTest::mouseClick(review.findChild<QPushButton*>("cmdPrevious"), Qt::LeftButton);
    check(12);
}

// In the seeded hand the user's three of hearts at trick 3 gives away a trick that the
// opponents' ace of diamonds then takes; the team took one trick above its par.
TEST(HandReview, NamesTheCardsThatCostATrickAndThePar) {
    const HandRecord hand = PlayedHand(41);
    ASSERT_EQ(hand.Tricks[3].Cards[1], CardOfCode("3H"));
    CardArt art;
    HandReviewWindow review(art);
    review.SetHand(hand, Names());
    review.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.CostsShown(); }, 60000));
    EXPECT_EQ(review.ParText(), "Tricks your team took: 6; par with every card known: 5.");
    for (int t = 1; t <= 13; ++t) {
        SCOPED_TRACE("trick " + std::to_string(t));
        QTest::keyClick(&review, t == 1 ? Qt::Key_Home : Qt::Key_Right);
        ASSERT_EQ(review.Trick(), t);
        EXPECT_EQ(review.CostText(),
                  t == 3 ? QString("The Three of Hearts cost a trick: the Ace of Diamonds takes it.") : QString());
    }
    // Another hand weighed afresh: nothing of the one before stays on show.
    review.SetHand(PlayedHand(42), Names());
    EXPECT_FALSE(review.CostsShown());
    EXPECT_TRUE(review.ParText().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.CostsShown(); }, 60000));
    EXPECT_FALSE(review.ParText().isEmpty());
}

TEST(HandReview, ShowsTheCardsInTheDecksColours) {
    const HandRecord hand = PlayedHand(41);
    CardArt art;
    HandReviewWindow review(art);
    review.SetHand(hand, Names());
    for (int seat = 1; seat <= kSeats; ++seat)
        EXPECT_EQ(review.CardImage(seat)->Shown().cacheKey(), review.CardImage(seat)->Picture().cacheKey());
    art.SetDeckColours(DeckColours::Four);
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Card card = hand.Tricks[1].Cards[seat];
        EXPECT_EQ(review.CardImage(seat)->Shown().toImage(),
                  CardArt::PaintFace(card.Code().View(), 1.0, DeckColours::Four).toImage())
            << card.Code().View();
    }
}

TEST(HandReview, AHandPlayedWithoutBiddingShowsNoBids) {
    HandRecord hand = PlayedHand(42);
    hand.Bid = false;
    CardArt art;
    HandReviewWindow review(art);
    review.SetHand(hand, Names());
    for (int seat = 1; seat <= kSeats; ++seat)
        EXPECT_EQ(review.Scores()->item(seat - 1, 1)->text(), "-");
}

// A nil reads as what it is in the bid column, with the hand's verdict once it is in: broken by
// the seat's first trick, made with the last trick taken by others, open while the hand was
// not played out. The column makes room for the words; without a nil it is as it was.
TEST(HandReview, ShowsEachNilAndWhatTheHandMadeOfIt) {
    const HandRecord played = PlayedHand(41);
    // The seat that took the first trick, and the record with every trick it took given to the
    // next seat instead, so that it took none.
    const int taker = played.Tricks[1].Winner;
    HandRecord none = played;
    for (int t = 1; t <= kHandSize; ++t)
        if (none.Tricks[t].Winner == taker)
            none.Tricks[t].Winner = taker % kSeats + 1;
    struct Case {
        const char* What;
        const HandRecord* Record;
        NilBid Nil;
        int TricksPlayed;
        const char* Shown;
    } cases[] = {
        {"broken", &played, NilBid::Nil, kHandSize, "Nil, broken"},
        {"broken at the first trick of a hand cut short", &played, NilBid::Nil, 1, "Nil, broken"},
        {"blind, made", &none, NilBid::Blind, kHandSize, "Blind Nil, made"},
        {"not yet ended", &none, NilBid::Nil, 5, "Nil"},
    };
    CardArt art;
    HandReviewWindow plain(art);
    plain.SetHand(played, Names());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        HandRecord hand = *c.Record;
        hand.HouseRules = hand.Nil = true;
        hand.BlindNil = c.Nil == NilBid::Blind;
        hand.Bids[taker] = 0;
        hand.Nils[taker] = c.Nil;
        hand.TricksPlayed = c.TricksPlayed;
        HandReviewWindow review(art);
        review.SetHand(hand, Names());
        QTest::keyClick(&review, Qt::Key_End);
        for (int seat = 1; seat <= kSeats; ++seat)
            EXPECT_EQ(review.Scores()->item(seat - 1, 1)->text(),
                      seat == taker ? QString::fromLatin1(c.Shown) : QString::number(hand.Bids[seat]))
                << seat;
        const QTableWidgetItem* bid = review.Scores()->item(taker - 1, 1);
        EXPECT_GE(review.Scores()->columnWidth(1), QFontMetrics(bid->font()).horizontalAdvance(bid->text()));
    }
    EXPECT_EQ(plain.Scores()->columnWidth(1), HandReviewWindow(art).Scores()->columnWidth(1));
}

// The menu's items on a plain window with a Game menu, as the board has one.
class RecordsMenuTest : public testing::Test {
  protected:
    RecordsMenuTest() {
        statistics_ = game_.addAction("Statistics");
        saveHandAs_ = game_.addAction("Save Hand As...");
        review_ = game_.addAction("Review Last Hand");
        menu_.emplace(window_, RecordsMenu::Items{statistics_, saveHandAs_, review_}, Names);
    }
    // An item chosen: answered once the menu has been dealt with.
    static void Choose(QAction* item) {
        item->trigger();
        QCoreApplication::processEvents();
    }

    ScratchFolder folder_;
    QWidget window_;
    QMenu game_;
    QAction* statistics_ = nullptr;
    QAction* saveHandAs_ = nullptr;
    QAction* review_ = nullptr;
    WinRateTable table_;
    HandRecorder recorder_{table_, std::nullopt, [] { return std::int64_t(1740824102); }, {}};
    std::optional<RecordsMenu> menu_;
};

TEST_F(RecordsMenuTest, TheHandItemsWaitForAHandAndSaveItsRecord) {
    EXPECT_FALSE(statistics_->isEnabled());
    menu_->SetRecords(nullptr, &recorder_);
    EXPECT_FALSE(saveHandAs_->isEnabled());
    EXPECT_FALSE(review_->isEnabled());

    PlayedGame played(table_, InteractiveOptions(), 43);
    recorder_.SetHandKept([&] { menu_->HandKept(); });
    played.Play(&recorder_);
    EXPECT_TRUE(saveHandAs_->isEnabled());
    EXPECT_TRUE(review_->isEnabled());

    QString suggested;
    const std::filesystem::path chosen = folder_ / "report.txt";
    menu_->SetPathChooser([&](QWidget*, const QString& s) {
        suggested = s;
        return QString::fromStdString(chosen.string());
    });
    Choose(saveHandAs_);
    EXPECT_TRUE(suggested.endsWith(".txt")) << suggested.toStdString();
    EXPECT_EQ(ReadBytes(chosen), ReplayText(*recorder_.LastHand()));

    // Cancelled: nothing written.
    menu_->SetPathChooser([](QWidget*, const QString&) { return QString(); });
    std::filesystem::remove(chosen);
    Choose(saveHandAs_);
    EXPECT_FALSE(std::filesystem::exists(chosen));

    // A folder that is not there: told in a box, nothing written.
    EXPECT_FALSE(menu_->SaveLastHand(QString::fromStdString((folder_ / "none" / "x.txt").string())));
    QMessageBox* box = window_.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("could not be saved"));
    box->close();

    Choose(review_);
    ASSERT_NE(menu_->Review(), nullptr);
    EXPECT_TRUE(menu_->Review()->isVisible());
    EXPECT_EQ(menu_->Review()->Trick(), 1);
    menu_->Review()->close();
}

// A whole game on the real board, clicked by the driver: every hand leaves a record in the
// hands folder that replays to the cards the board played and the rates it learned, and the
// game is counted once.
TEST(BoardRecords, AGameOnTheBoardLeavesReplayableRecordsAndIsCounted) {
    ScratchFolder folder;
    WinRateTable table;
    // Rates without counts, dropped again at every deal: the replay starts from rates alone.
    for (int k = 1; k <= kStatEntries; ++k)
        table(k).Rate = float((k * 7) % 13) / 13.0f;
    struct ForgetCounts final : GameObserver {
        WinRateTable& table;
        explicit ForgetCounts(WinRateTable& t) : table(t) {}
        void HandDealt(const Game&) override {
            for (int k = 1; k <= kStatEntries; ++k)
                table(k).Wins = table(k).Plays = 0;
        }
    } forget(table);
    struct Played {
        std::string plays;  // "play" and "won" lines, as the replay prints them
        std::string rates;
    };
    std::vector<Played> played(1);
    struct Watch final : GameObserver {
        std::vector<Played>& hands;
        WinRateTable& table;
        Watch(std::vector<Played>& h, WinRateTable& t) : hands(h), table(t) {}
        void CardPlayed(const Game& game, int seat, Card card) override {
            const TableState& s = game.State;
            hands.back().plays += "play " + std::to_string(s.TrickNumber) + ' ' + std::to_string(seat) + ' ' +
                                  std::string(card.Code().View()) + '\n';
            if (CardsInTrick(s) == kSeats)
                hands.back().plays +=
                    "won " + std::to_string(s.TrickNumber) + ' ' + std::to_string(s.WinningSeat) + '\n';
        }
        bool HandCompleted(const Game&) override {
            char number[32];
            hands.back().rates = "rates";
            for (int k = 1; k <= kStatEntries; ++k) {
                std::snprintf(number, sizeof number, " %.9g", double(table(k).Rate));
                hands.back().rates += number;
            }
            hands.back().rates += '\n';
            hands.emplace_back();
            return true;
        }
    } watch(played, table);

    StatisticsFile file(folder / kStatisticsFileName, true, {});
    StatisticsKeeper keeper(file, [] { return std::int64_t(1767225600); });
    HandRecorder recorder(table, HandsFolder(folder / "hands"), [] { return std::int64_t(1767225600); }, {});
    ObserverList observers;
    observers.Add(&forget);
    observers.Add(&watch);

    GameBoard board(table, Random(9));
    board.SetDelayFactor(0);
    board.SetGameObserver(&observers);
    board.SetRecords(&keeper, &recorder);
    EXPECT_TRUE(board.Menu().statistics->isEnabled());
    EXPECT_FALSE(board.Menu().reviewLastHand->isEnabled());
    board.show();
    TableDriver driver(board);
    ASSERT_TRUE(driver.PlayAGame());
    played.pop_back();  // the deal after the last hand

    const auto files = HandsFolder(folder / "hands").Files();
    ASSERT_EQ(files.size(), played.size());
    ASSERT_GE(files.size(), 2u);
    for (std::size_t h = 0; h < files.size(); ++h) {
        SCOPED_TRACE("hand " + std::to_string(h + 1));
        std::ostringstream out, err;
        ASSERT_EQ(sim::ReplayFile(files[h].c_str(), out, err), 0) << err.str();
        std::istringstream lines(out.str());
        std::string plays, rates;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("play ", 0) == 0 || line.rfind("won ", 0) == 0)
                plays += line + '\n';
            else if (line.rfind("rates ", 0) == 0)
                rates = line + '\n';
        }
        EXPECT_EQ(plays, played[h].plays);
        EXPECT_EQ(rates, played[h].rates);
    }
    EXPECT_EQ(keeper.Stats().GamesPlayed(), 1);
    EXPECT_EQ(keeper.Stats().Hands, int(files.size()));
    EXPECT_EQ(keeper.Stats().LastGames.back().Hands, int(files.size()));
    EXPECT_EQ(StatisticsFile(folder / kStatisticsFileName, false, {}).Load(), keeper.Stats());

    // The Game menu's items: Ctrl+R reviews the last hand, Statistics shows the game counted.
    EXPECT_TRUE(board.Menu().saveHandAs->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    // The last box of the game took the activation with it.
    board.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
    QWidget* focus = board.focusWidget();
    QTest::keyClick(focus && focus->window() == &board ? focus : &board, Qt::Key_R, Qt::ControlModifier);
    QCoreApplication::processEvents();
    HandReviewWindow* review = board.Records().Review();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_TRUE(review->Heading().startsWith("Trick 1 of 13, led by "));
    board.Menu().statistics->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(board.Records().Statistics(), nullptr);
    EXPECT_EQ(board.Records().Statistics()->Value("Games played"), "1");
}

}  // namespace
}  // namespace trickmere::tests
