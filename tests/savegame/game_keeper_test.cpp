// SPDX-License-Identifier: GPL-3.0-or-later
// What is on disk while a game is kept: the point of the wait in progress, with the choices
// of its hand, and nothing once the game is no longer to be resumed.

#include <gtest/gtest.h>

#include "kept_game.h"
#include "savegame/game_keeper.h"

namespace trickmere::tests {
namespace {

struct Disk {
    std::optional<SavedGame> File;
    int Writes = 0;
};

GameKeeper KeeperWriting(Disk& disk) {
    GameKeeper keeper;
    keeper.SetWriter([&disk](const SavedGame* saved) {
        ++disk.Writes;
        disk.File.reset();
        if (saved)
            disk.File.emplace(*saved);
    });
    return keeper;
}

TEST(GameKeeper, EveryWaitIsOnDiskAtOnceWithTheChoicesOfItsHand) {
    KeptGame played(61);
    played.Play();
    Disk disk;
    GameKeeper keeper = KeeperWriting(disk);
    int choicesThisHand = 0;
    for (const KeptPoint& kept : played.Points) {
        const bool choice = kept.Kind == Wait::Card;
        if (kept.Kind == Wait::Bid)
            choicesThisHand = 0;
        choicesThisHand += choice;
        keeper.Waiting(kept.Point, choice);
        ASSERT_TRUE(disk.File);
        ASSERT_EQ(disk.File->Now, kept.Point);
        ASSERT_EQ(int(disk.File->TakeBack.size()), choicesThisHand);
        ASSERT_EQ(keeper.CanTakeBack(), choicesThisHand >= 2 && choice);
    }
    keeper.Forget();
    EXPECT_FALSE(disk.File);
    EXPECT_FALSE(keeper.CanTakeBack());
    keeper.WriteAgain();  // nothing kept: nothing written
    EXPECT_FALSE(disk.File);
}

TEST(GameKeeper, AResumedGameTakesBackWhatTheClosedOneCould) {
    KeptGame played(62);
    played.Play();
    Disk disk;
    GameKeeper first = KeeperWriting(disk);
    std::vector<SavePoint> choices;
    for (const KeptPoint& kept : played.Points) {
        if (kept.Kind == Wait::Card)
            choices.push_back(kept.Point);
        first.Waiting(kept.Point, kept.Kind == Wait::Card);
        if (choices.size() == 4)
            break;
    }
    Disk again;
    GameKeeper second = KeeperWriting(again);
    second.Resume(*disk.File);
    // The resumed game waits at the same choice and records it once.
    second.Waiting(disk.File->Now, true);
    EXPECT_EQ(again.File, disk.File);
    EXPECT_EQ(second.TakeBack(), choices[2]);
}

TEST(GameKeeper, AClearedTableIsNotBroughtBackByAResumeOrATakeBack) {
    KeptGame played(63);
    played.Play();
    Disk disk;
    GameKeeper keeper = KeeperWriting(disk);
    int choices = 0;
    for (const KeptPoint& kept : played.Points) {
        keeper.Waiting(kept.Point, kept.Kind == Wait::Card);
        if (kept.Kind == Wait::Card && ++choices == 5)
            break;
    }
    ASSERT_TRUE(keeper.CanTakeBack());
    keeper.TableCleared(WinRateTable{});
    EXPECT_EQ(disk.File->Now.Table, WinRateTable{});
    EXPECT_FALSE(keeper.CanTakeBack());
    EXPECT_EQ(disk.File->TakeBack.size(), 1u);
}

}  // namespace
}  // namespace trickmere::tests
