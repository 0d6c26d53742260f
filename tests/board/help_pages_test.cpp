// SPDX-License-Identifier: GPL-3.0-or-later
// The help's pages say what the game does: the worked scoring example is scored here by the
// game's own scoring, and the About page names the table and what it has learned.

#include <gtest/gtest.h>

#include "board/dialogs/help_pages.h"
#include "core/game.h"
#include "core/scoring.h"
#include "learning/win_rate_table.h"

namespace trickmere {
namespace {

TEST(HelpPages, TheScoringExampleIsWhatTheGameScores) {
    Game game(Random(2));
    // The example: you 4 and your partner 3 (take 5 and 4), the opponents 2 and 3 (take 2 and 2).
    const int bids[] = {0, 4, 2, 3, 3}, tricks[] = {0, 5, 2, 4, 2};
    const QString page = HowToPlayPage();
    for (const bool sandbags : {true, false}) {
        game.State.TeamScores = {};
        game.State.FirstHand = false;
        game.State.Options.PlayWithSandbags = sandbags;
        for (int s = 1; s <= 4; ++s) {
            game.State.Players[s].Bid = std::uint8_t(bids[s]);
            game.State.Players[s].Tricks = std::uint8_t(tricks[s]);
        }
        UpdateScoreCard(game, 0, nullptr);
        UpdateScoreCard(game, 1, nullptr);
        const int one = game.State.TeamScores[1].HandScore, two = game.State.TeamScores[2].HandScore;
        EXPECT_EQ(game.State.TeamScores[1].Bid, 7);
        EXPECT_EQ(game.State.TeamScores[2].Bid, 5);
        if (sandbags)
            EXPECT_TRUE(page.contains(QStringLiteral("with sandbags Team One scores %1").arg(one))) << one;
        else
            EXPECT_TRUE(page.contains(QStringLiteral("without\nthem %1").arg(one)) ||
                        page.contains(QStringLiteral("without them %1").arg(one)))
                << one;
        EXPECT_TRUE(page.contains(QStringLiteral("Team Two scores %1").arg(two))) << two;
    }
}

// Each house rule's worked example, scored by the game's own scoring, comes to what the page
// says; the page prints those figures.
TEST(HelpPages, TheHouseRulesExamplesAreWhatTheGameScores) {
    const auto examples = HouseRuleExamples();
    ASSERT_EQ(examples.size(), 4u);
    const QString page = HowToPlayPage();
    for (std::size_t i = 0; i < examples.size(); ++i) {
        SCOPED_TRACE(i);
        const HouseRuleExample& e = examples[i];
        const TeamHandScore score = ScoreTeamHand(e.Rules, false, e.Hand);
        EXPECT_EQ(score.NilScore, e.NilScore);
        EXPECT_EQ(score.Bags, e.Bags);
        EXPECT_EQ(score.BagPenalties, e.BagPenalties);
        EXPECT_EQ(score.HandScore, e.HandScore);
        EXPECT_EQ(score.Total, e.Total);
        EXPECT_EQ(score.BagsCarried, e.BagsCarried);
        // A blind nil is one the table allows: the team trails by enough.
        if (e.Hand.Nils[0] == NilBid::Blind || e.Hand.Nils[1] == NilBid::Blind) {
            TableState table{Random(1)};
            table.Options = e.Rules;
            table.TeamScores[1].Total = std::int16_t(e.Hand.Total);
            table.TeamScores[2].Total = std::int16_t(e.OtherTotal);
            EXPECT_TRUE(BlindNilAllowed(table, 1));
        }
        // The page says so, whatever line its sentence breaks on.
        const QString flat = QString(page).replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_TRUE(flat.contains(QStringLiteral("One scores %1:").arg(e.HandScore)) ||
                    flat.contains(QStringLiteral("One would score %1:").arg(e.HandScore)))
            << e.HandScore;
    }
    const HouseRuleExample& blind = examples[2];
    const HouseRuleExample& bags = examples[3];
    EXPECT_TRUE(page.contains(
        QStringLiteral("Team One trails %1 to %2").arg(blind.Hand.Total).arg(blind.OtherTotal)));
    EXPECT_TRUE(page.contains(QStringLiteral("leads %1 to %2").arg(blind.Total).arg(blind.OtherTotal)));
    EXPECT_TRUE(page.contains(QStringLiteral("from %1 to %2").arg(bags.Hand.Total).arg(bags.Total)));
    EXPECT_TRUE(page.contains(QStringLiteral("carries %1 bags on").arg(bags.BagsCarried)));
    // The score card's marks as the card draws them.
    EXPECT_TRUE(page.contains(QStringLiteral("N3\u2713 is")));
}

TEST(HelpPages, AboutNamesTheTableAndTheHandsItLearnedFrom) {
    WinRateTable table;
    for (int i = 1; i <= 52; ++i)
        table(i).Plays = 30;  // thirty hands: every card played once a hand
    table(1).Plays = 82;      // and a card or two more, which the count spreads over the pack
    EXPECT_DOUBLE_EQ(HandsLearned(table), 31.0);
    const QString page =
        AboutPage(QStringLiteral("/home/ann/.local/share/Trickmere/Bidding.hst"), HandsLearned(table));
    EXPECT_TRUE(page.contains("/home/ann/.local/share/Trickmere/Bidding.hst"));
    EXPECT_TRUE(page.contains("31.0 hands"));
    EXPECT_TRUE(page.contains("Trickmere v. "));
    // A path is shown as written, whatever it holds.
    EXPECT_TRUE(AboutPage(QStringLiteral("/tmp/<b>/Bidding.hst"), 0).contains("/tmp/&lt;b&gt;/Bidding.hst"));
}

TEST(HelpPages, TheKeysPageListsEveryKey) {
    const QString page = KeysPage();
    for (const char* key : {"F2", "Ctrl+N", "Ctrl+E", "Ctrl+Z", "<b>H</b>", "Ctrl+Q", "F1", "Right", "Left", "Home",
                            "End", "Enter", "Space", "0 to 9"})
        EXPECT_TRUE(page.contains(QLatin1String(key))) << key;
}

}  // namespace
}  // namespace trickmere
