// SPDX-License-Identifier: GPL-3.0-or-later
// The hands folder: names that sort in the order played, the last 200 kept, and the records a
// played game leaves there.

#include <gtest/gtest.h>

#include <algorithm>

#include "played_game.h"
#include "records/hand_recorder.h"
#include "records/hands_folder.h"
#include "sim/replay_player.h"
#include "storage/scratch_folder.h"

namespace trickmere::tests {
namespace {

TEST(HandsFolder, NamesSortInTheOrderPlayed) {
    // 2025-03-01 10:15:02 UTC, and the same second again: the number decides.
    EXPECT_EQ(HandFileName(42, 1740824102), "hand-00000042-20250301-101502.txt");
    EXPECT_LT(HandFileName(9, 1740824102), HandFileName(10, 1740824102));
    EXPECT_LT(HandFileName(99, 1940824102), HandFileName(100, 1740824102));
}

TEST(HandsFolder, KeepsTheLastTwoHundred) {
    ScratchFolder scratch;
    HandsFolder folder(scratch / "hands");
    // Something of the user's there is neither counted nor removed.
    std::filesystem::create_directories(folder.Folder());
    WriteBytes(folder.Folder() / "notes.txt", "mine");
    std::filesystem::path path;
    for (int n = 1; n <= 205; ++n)
        ASSERT_FALSE(folder.Add("hand " + std::to_string(n) + "\n", 1740824102 + n, path));
    const auto files = folder.Files();
    ASSERT_EQ(files.size(), HandsFolder::kKept);
    EXPECT_EQ(ReadBytes(files.front()), "hand 6\n");
    EXPECT_EQ(ReadBytes(files.back()), "hand 205\n");
    EXPECT_EQ(files.back(), path);
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    EXPECT_EQ(ReadBytes(folder.Folder() / "notes.txt"), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()), {}), 201);
}

TEST(HandsFolder, AGameLeavesOneReplayableFilePerHand) {
    ScratchFolder scratch;
    WinRateTable table;
    PlayedGame played(table, InteractiveOptions(), 31);
    int kept = 0;
    HandRecorder recorder(table, HandsFolder(scratch / "hands"), [] { return std::int64_t(1740824102); }, {});
    recorder.SetHandKept([&] { ++kept; });
    played.Play(&recorder);
    const auto files = HandsFolder(scratch / "hands").Files();
    ASSERT_EQ(int(files.size()), kept);
    ASSERT_GE(kept, 2);
    EXPECT_EQ(ReadBytes(files.back()), ReplayText(*recorder.LastHand()));
    for (const auto& file : files) {
        std::ostringstream out, err;
        EXPECT_EQ(sim::ReplayFile(file.c_str(), out, err), 0) << file << err.str();
    }
}

TEST(HandsFolder, TrainingHandsAreNeverRecorded) {
    ScratchFolder scratch;
    WinRateTable table;
    RuleOptions training = InteractiveOptions();
    training.HumanPlays = false;
    PlayedGame played(table, training, 32);
    HandRecorder recorder(table, HandsFolder(scratch / "hands"), [] { return std::int64_t(0); }, {});
    struct StopAfter final : GameObserver {
        GameObserver& inner;
        int left = 5;
        explicit StopAfter(GameObserver& o) : inner(o) {}
        void HandDealt(const Game& g) override { inner.HandDealt(g); }
        void CardPlayed(const Game& g, int s, Card c) override { inner.CardPlayed(g, s, c); }
        bool HandCompleted(const Game& g) override { return inner.HandCompleted(g) && --left > 0; }
    } stop(recorder);
    played.Play(&stop);
    EXPECT_EQ(stop.left, 0);
    EXPECT_FALSE(recorder.LastHand());
    EXPECT_FALSE(std::filesystem::exists(scratch / "hands"));
}

}  // namespace
}  // namespace trickmere::tests
