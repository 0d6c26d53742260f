// SPDX-License-Identifier: GPL-3.0-or-later
// Taking cards back: card by card to the first choice of the hand, never into the hand before,
// each step the game and the learned table exactly as they were at that choice.

#include <gtest/gtest.h>

#include "kept_game.h"
#include "savegame/undo_history.h"

namespace trickmere::tests {
namespace {

// The user's card choices of a whole game, hand by hand.
std::vector<std::vector<SavePoint>> ChoicesByHand(std::uint64_t seed) {
    KeptGame played(seed);
    played.Play();
    std::vector<std::vector<SavePoint>> hands;
    for (const KeptPoint& kept : played.Points) {
        if (kept.Kind != Wait::Card)
            continue;
        if (hands.empty() || !SameHand(hands.back().back().GameAt.State, kept.Point.GameAt.State))
            hands.emplace_back();
        hands.back().push_back(kept.Point);
    }
    return hands;
}

TEST(UndoHistory, GoesBackCardByCardToTheHandsFirstChoiceOnly) {
    const auto hands = ChoicesByHand(41);
    ASSERT_GE(hands.size(), 2u);
    ASSERT_EQ(hands[0].size(), 13u);
    UndoHistory history;
    for (const SavePoint& point : hands[0])
        history.Record(point);
    for (const SavePoint& point : hands[1])
        history.Record(point);
    // The second hand's choices alone are kept.
    ASSERT_EQ(history.Points().size(), 13u);
    for (int n = 12; n >= 1; --n) {
        ASSERT_TRUE(history.CanTakeBack());
        const SavePoint& back = history.TakeBack();
        EXPECT_EQ(back, hands[1][std::size_t(n - 1)]);
        // The game waits there again and keeps that moment once.
        history.Record(back);
        EXPECT_EQ(history.Points().size(), std::size_t(n));
    }
    EXPECT_FALSE(history.CanTakeBack());
}

TEST(UndoHistory, TheLearningOfTheTricksTakenBackIsUndone) {
    const auto hands = ChoicesByHand(42);
    UndoHistory history;
    for (const SavePoint& point : hands[0])
        history.Record(point);
    // Back over several tricks: the table the user's choice saw, not the one learned since.
    const SavePoint& last = history.Points().back();
    const SavePoint* back = nullptr;
    for (int i = 0; i < 5; ++i)
        back = &history.TakeBack();
    int playsSince = 0;
    for (int k = 1; k <= kStatEntries; ++k)
        playsSince += last.Table(k).Plays - back->Table(k).Plays;
    EXPECT_EQ(playsSince, 5 * kSeats);
    EXPECT_EQ(back->Table, hands[0][7].Table);
}

TEST(UndoHistory, ANewGameWithTheSameDealStillStartsAfresh) {
    const auto hands = ChoicesByHand(43);
    UndoHistory history;
    history.Record(hands[0][0]);
    history.Record(hands[0][1]);
    // The same cards dealt again after other scores: another hand.
    SavePoint other = hands[0][2];
    other.GameAt.State.TeamScores[1].Total += 10;
    history.Record(other);
    EXPECT_FALSE(history.CanTakeBack());
}

TEST(UndoHistory, AResumedGameRecordsItsWaitOnce) {
    const auto hands = ChoicesByHand(44);
    UndoHistory history;
    std::vector<SavePoint> kept(hands[0].begin(), hands[0].begin() + 4);
    history.Restore(kept);
    history.Record(kept.back());
    EXPECT_EQ(history.Points(), kept);
}

}  // namespace
}  // namespace trickmere::tests
