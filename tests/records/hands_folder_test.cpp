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

// With more than kKept records, a hand written trims only the program's own files: a name that
// merely starts like one, a link (even to a record) and a folder are the user's.
TEST(HandsFolder, TrimsOnlyItsOwnRegularFiles) {
    ScratchFolder scratch;
    HandsFolder folder(scratch / "hands");
    const auto& dir = folder.Folder();
    std::filesystem::create_directories(dir);
    std::filesystem::path path;
    for (int n = 1; n <= 205; ++n)
        ASSERT_FALSE(folder.Add("hand " + std::to_string(n) + "\n", 1740824102 + n, path));
    const std::string users[] = {"hand-00000001-my-notes.txt", "hand-00000003.txt", "hand-00000002-20250301-1015.txt",
                                 "hand-000000010-20250301-101502.txt", "hand-00000002-20250301-101502.txt.bak",
                                 "hand-0000000x-20250301-101502.txt"};
    for (const std::string& name : users)
        WriteBytes(dir / name, "mine");
    std::filesystem::create_symlink(folder.Files().back(), dir / "hand-00000004-20250301-101502.txt");
    std::filesystem::create_directory(dir / "hand-00000005-20250301-101502.txt");
    ASSERT_FALSE(folder.Add("hand 206\n", 1740824102 + 206, path));
    EXPECT_EQ(folder.Files().size(), HandsFolder::kKept);
    for (const std::string& name : users)
        EXPECT_EQ(ReadBytes(dir / name), "mine") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "hand-00000004-20250301-101502.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "hand-00000005-20250301-101502.txt"));
}

// Past eight digits the numbers grow a digit and still come after the ones before.
TEST(HandsFolder, NumbersPastEightDigitsKeepTheirOrder) {
    ScratchFolder scratch;
    HandsFolder folder(scratch / "hands");
    std::filesystem::path path;
    ASSERT_FALSE(folder.Add("a\n", 1740824102, 99'999'999, path));
    EXPECT_EQ(folder.NextNumber(), 100'000'000u);
    ASSERT_FALSE(folder.Add("b\n", 1740824102, 0, path));
    EXPECT_EQ(path.filename(), "hand-100000000-20250301-101502.txt");
    EXPECT_EQ(folder.NextNumber(), 100'000'001u);
    const auto files = folder.Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(ReadBytes(files.back()), "b\n");
}

// A hand whose number is there already was written by a run that ended before it kept the
// game past it: played again, it is not written twice.
TEST(HandsFolder, AHandOfANumberWrittenIsNotWrittenAgain) {
    ScratchFolder scratch;
    HandsFolder folder(scratch / "hands");
    std::filesystem::path first, again;
    ASSERT_FALSE(folder.Add("hand 7\n", 1740824102, 7, first));
    ASSERT_FALSE(folder.Add("hand 7\n", 1740824190, 7, again));
    EXPECT_EQ(again, first);
    EXPECT_EQ(folder.Files().size(), 1u);
}

// Killed after a hand's record is written but before the game was kept past it, the next run
// plays the end of that hand again from the kept game, whose record carries its file's number.
TEST(HandsFolder, AHandPlayedAgainAfterAKillIsRecordedOnce) {
    ScratchFolder scratch;
    WinRateTable table;
    PlayedGame played(table, InteractiveOptions(), 33);
    // The record as the game keeps it at the pause after the hand's last trick.
    struct KeepLast final : GameObserver {
        HandRecorder& recorder;
        std::optional<HandRecord> kept;
        explicit KeepLast(HandRecorder& r) : recorder(r) {}
        void HandDealt(const Game& g) override { recorder.HandDealt(g); }
        void BidMade(const Game& g, int s, int r, int b) override { recorder.BidMade(g, s, r, b); }
        void CardPlayed(const Game& g, int s, Card c) override {
            recorder.CardPlayed(g, s, c);
            if (!kept && recorder.InPlay() && recorder.InPlay()->TricksPlayed == kHandSize)
                kept = recorder.InPlay();
        }
        bool HandCompleted(const Game& g) override {
            recorder.HandCompleted(g);
            return false;  // one hand
        }
    };
    HandRecorder first(table, HandsFolder(scratch / "hands"), [] { return std::int64_t(1740824102); }, {});
    KeepLast keep(first);
    played.Play(&keep);
    ASSERT_TRUE(keep.kept);
    EXPECT_EQ(keep.kept->FileNumber, 1u);
    ASSERT_EQ(HandsFolder(scratch / "hands").Files().size(), 1u);

    HandRecorder again(table, HandsFolder(scratch / "hands"), [] { return std::int64_t(1740824190); }, {});
    again.SetInPlay(keep.kept);
    again.HandCompleted(played.game);
    EXPECT_EQ(HandsFolder(scratch / "hands").Files().size(), 1u);
}

// A "hands" link that leads nowhere is told as that, not as the "File exists" of making it.
TEST(HandsFolder, ALinkThatLeadsNowhereIsToldAsSuch) {
    ScratchFolder scratch;
    std::filesystem::create_symlink(scratch / "gone", scratch / "hands");
    HandsFolder folder(scratch / "hands");
    std::filesystem::path path;
    const auto error = folder.Add("hand\n", 1740824102, path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->What, FileError::Kind::LeadsNowhere);
    EXPECT_EQ(error->Code, ENOENT);
    EXPECT_EQ(error->Target, scratch / "gone");
    EXPECT_FALSE(std::filesystem::exists(scratch / "gone"));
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
