// SPDX-License-Identifier: GPL-3.0-or-later
// The analyzer as the board opens it: "View AI" over the board, training with "Show statistics"
// beside the board, refreshed as the hands are played.

#include <gtest/gtest.h>

#include "board/analyzer/ai_analyzer.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

// Opens the analyzer through the board's own controls and checks what it blocks, how it closes and
// how it keeps up with play. A TableDriver works the board, and its Watch callback lets a test
// look in and act while a game is going on. The first two tests meet the analyzer as the active
// modal window, the third as a plain window beside the board, so this search goes through all
// top-level widgets. Null means that no analyzer is visible, which the tests take as the sign that
// it has closed.
AIAnalyzer* OpenAnalyzer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* analyzer = qobject_cast<AIAnalyzer*>(w); analyzer && analyzer->isVisible())
            return analyzer;
    return nullptr;
}

class BoardAnalyzer : public testing::Test {
  protected:
    // The board takes the table and the driver takes the board, so the members must stay declared
    // in that order.
    BoardAnalyzer() : board(table, Random(9)), driver(board) {
        board.SetDelayFactor(0.0);
        board.show();
    }
    QPushButton* Button(const char* name) { return board.findChild<QPushButton*>(name); }
    WinRateTable table;
    GameBoard board;
    TableDriver driver;
};

TEST_F(BoardAnalyzer, ViewAIOpensTheAnalyzerOverTheBoardUntilItIsClosed) {
    // The second round shows that closing the analyzer leaves the board able to open it again.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(Button("cmdViewAI"), Qt::LeftButton);
        AIAnalyzer* analyzer = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            return (analyzer = qobject_cast<AIAnalyzer*>(QApplication::activeModalWidget())) != nullptr;
        }));
        // The game's controls take no input while it is open.
        EXPECT_FALSE(board.Table()->isEnabled());
        analyzer->close();
        EXPECT_TRUE(WaitFor([&] { return !OpenAnalyzer() && !board.OpenDialog(); }));
        EXPECT_TRUE(board.Table()->isEnabled());
    }
}

TEST_F(BoardAnalyzer, ClosingTheBoardWhileTheAnalyzerIsOpenDuringATurnEndsEverything) {
    int closes = 0;
    board.SetCloseHandler([&] { ++closes; });
    bool opened = false;
    driver.Watch = [&](GameBoard& b) {
        if (!b.WaitingForCard() || opened)
            return opened;
        // Set before the click is queued, so that a further call of Watch cannot queue another.
        opened = true;
        // Queued on the event loop, so the click comes after Watch has returned and not from
        // within it.
        QTimer::singleShot(0, &b, [&] { QTest::mouseClick(Button("cmdViewAI"), Qt::LeftButton); });
        return true;
    };
    driver.Start();
    QTest::mouseClick(Button("cmdStartGame"), Qt::LeftButton);
    // Over the board at the user's turn; then the board is closed under it.
    ASSERT_TRUE(WaitFor([&] { return qobject_cast<AIAnalyzer*>(QApplication::activeModalWidget()) != nullptr; }));
    board.close();
    EXPECT_TRUE(WaitFor([&] { return board.Closing() && !OpenAnalyzer(); }));
    driver.Stop();
    EXPECT_TRUE(opened);
    // Two things are open when the board closes, the analyzer and the turn, yet the handler must
    // run just once.
    EXPECT_EQ(closes, 1);
}

TEST_F(BoardAnalyzer, TrainingWithStatisticsShowsTheAnalyzerAndRefreshesItEveryHand) {
    driver.OnOptions = [](OptionsDialog& dialog) {
        dialog.findChild<QCheckBox*>("chkBuildAI")->setChecked(true);
        dialog.findChild<QCheckBox*>("chkShowStats")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdStart"), Qt::LeftButton);
    };
    std::vector<float> rounds;
    bool ended = false;
    driver.Watch = [&](GameBoard& b) {
        if (ended || !b.GameState().Running())
            return false;
        AIAnalyzer* analyzer = OpenAnalyzer();
        EXPECT_NE(analyzer, nullptr);
        if (!analyzer)
            return true;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // beside the board, not over it
        // Watch may run several times within one hand, so a count is noted only when it differs
        // from the last one.
        if (rounds.empty() || analyzer->RoundsAnalyzed() != rounds.back())
            rounds.push_back(analyzer->RoundsAnalyzed());
        // Four different counts are enough; the click that ends the game is queued, as above.
        if (rounds.size() >= 4) {
            ended = true;
            QTimer::singleShot(0, &b, [this] { QTest::mouseClick(Button("cmdStartGame"), Qt::LeftButton); });
        }
        return true;
    };
    EXPECT_TRUE(driver.PlayAGame());
    ASSERT_GE(rounds.size(), 4u);
    for (std::size_t i = 1; i < rounds.size(); ++i)
        EXPECT_GT(rounds[i], rounds[i - 1]);
    if (AIAnalyzer* analyzer = OpenAnalyzer())
        analyzer->close();
}

}  // namespace
}  // namespace trickmere::tests
