// SPDX-License-Identifier: GPL-3.0-or-later
// The analyzer as the board opens it: "View AI" modally, training with "Show statistics" beside
// the board, refreshed after every hand.

#include <gtest/gtest.h>

#include "board/analyzer/ai_analyzer.h"
#include "learning/win_rate_table.h"
#include "table_driver.h"

namespace trickmere::tests {
namespace {

AIAnalyzer* OpenAnalyzer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* analyzer = qobject_cast<AIAnalyzer*>(w); analyzer && analyzer->isVisible())
            return analyzer;
    return nullptr;
}

class BoardAnalyzer : public testing::Test {
  protected:
    BoardAnalyzer() : board(table, Random(9)), driver(board) {
        board.SetDelayFactor(0.0);
        board.show();
    }
    QPushButton* Button(const char* name) { return board.findChild<QPushButton*>(name); }
    WinRateTable table;
    GameBoard board;
    TableDriver driver;
};

TEST_F(BoardAnalyzer, ViewAIWaitsUntilTheAnalyzerIsClosed) {
    for (int round = 0; round < 2; ++round) {
        bool seen = false;
        QTimer::singleShot(0, &board, [&] {
            auto* analyzer = qobject_cast<AIAnalyzer*>(QApplication::activeModalWidget());
            ASSERT_NE(analyzer, nullptr);
            seen = true;
            analyzer->close();
        });
        QTest::mouseClick(Button("cmdViewAI"), Qt::LeftButton);
        EXPECT_TRUE(seen);
        QTest::qWait(0);  // the closed window goes
        EXPECT_EQ(OpenAnalyzer(), nullptr);
    }
}

TEST_F(BoardAnalyzer, ClosingTheBoardWhileTheAnalyzerIsOpenDuringATurnEndsEverything) {
    int closes = 0;
    board.SetCloseHandler([&] { ++closes; });
    bool opened = false;
    driver.Watch = [&](GameBoard& b) {
        if (!b.WaitingForCard() || opened)
            return opened;
        opened = true;
        QTimer::singleShot(0, &b, [&] {
            QTimer::singleShot(0, &board, [&] {
                EXPECT_NE(qobject_cast<AIAnalyzer*>(QApplication::activeModalWidget()), nullptr);
                board.close();
            });
            QTest::mouseClick(Button("cmdViewAI"), Qt::LeftButton);
        });
        return true;
    };
    driver.Start();
    QTest::mouseClick(Button("cmdStartGame"), Qt::LeftButton);
    driver.Stop();
    EXPECT_TRUE(opened);
    EXPECT_EQ(closes, 1);
    QTest::qWait(0);
    EXPECT_EQ(OpenAnalyzer(), nullptr);
    EXPECT_FALSE(board.GameState().State.Running);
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
        if (ended || !b.GameState().State.Running)
            return false;
        AIAnalyzer* analyzer = OpenAnalyzer();
        EXPECT_NE(analyzer, nullptr);
        if (!analyzer)
            return true;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // beside the board, not over it
        if (rounds.empty() || analyzer->RoundsAnalyzed() != rounds.back())
            rounds.push_back(analyzer->RoundsAnalyzed());
        if (rounds.size() >= 4) {
            ended = true;
            QTimer::singleShot(0, &b, [this] { QTest::mouseClick(Button("cmdStartGame"), Qt::LeftButton); });
        }
        return true;
    };
    driver.Start();
    QTest::mouseClick(Button("cmdStartGame"), Qt::LeftButton);
    driver.Stop();
    ASSERT_GE(rounds.size(), 4u);
    for (std::size_t i = 1; i < rounds.size(); ++i)
        EXPECT_GT(rounds[i], rounds[i - 1]);
    if (AIAnalyzer* analyzer = OpenAnalyzer())
        analyzer->close();
}

}  // namespace
}  // namespace trickmere::tests
