// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game on disk: kept and read back whole; a file that cannot be trusted is reported
// once, moved aside untouched, and the game starts as new.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "kept_game.h"
#include "savegame/resumed_table.h"
#include "savegame/save_file.h"
#include "savegame/save_format.h"
#include "storage/scratch_folder.h"

namespace trickmere::tests {
namespace {

namespace fs = std::filesystem;

SavedGame SomeGame() {
    KeptGame played(51);
    played.Keep = true;
    played.Play();
    return SavedGame(played.Points[played.Points.size() / 2].Point);
}

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

struct Fixture {
    ScratchFolder folder;
    fs::path path = folder / kSaveFileName;
    std::vector<FileProblem> reports;
    GameSaveFile file{path, [this](const FileProblem& p) { reports.push_back(p); }};
};

TEST(GameSaveFile, KeepsAGameAndGivesItBack) {
    Fixture f;
    EXPECT_FALSE(f.file.Load());  // none yet: nothing to say
    const SavedGame saved = SomeGame();
    ASSERT_TRUE(f.file.Save(saved));
    GameSaveFile again(f.path, nullptr);
    const auto loaded = again.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, saved);
    EXPECT_TRUE(f.reports.empty());
}

TEST(GameSaveFile, AFinishedGameLeavesNothingToResume) {
    Fixture f;
    ASSERT_TRUE(f.file.Save(SomeGame()));
    EXPECT_TRUE(f.file.Discard());
    EXPECT_FALSE(fs::exists(f.path));
    EXPECT_TRUE(f.file.Discard());  // nothing kept is nothing to fail on
    EXPECT_FALSE(GameSaveFile(f.path, nullptr).Load());
}

struct Damage {
    const char* Name;
    std::string (*Make)(const std::string& good);
    ContentProblem Problem;
    int Version = 0;
};

const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }, ContentProblem::CutShort},
    {"truncated in the header", [](const std::string& g) { return g.substr(0, 11); },
     ContentProblem::CutShort},
    {"truncated in the body", [](const std::string& g) { return g.substr(0, g.size() - 100); },
     ContentProblem::CutShort},
    {"a byte changed",
     [](const std::string& g) {
         std::string b = g;
         b[b.size() / 2] ^= 1;
         return b;
     },
     ContentProblem::Damaged},
    {"another version",
     [](const std::string& g) {
         std::string b = g;
         b[8] = 0;
         return b;
     },
     ContentProblem::OtherVersion, 0},
    {"not a saved game", [](const std::string&) { return std::string("Bidding.hst?"); },
     ContentProblem::NotASavedGame},
};

TEST(GameSaveFile, ADamagedFileIsReportedOnceMovedAsideAndTheGameStartsNew) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.Name);
        Fixture f;
        ASSERT_TRUE(f.file.Save(SomeGame()));
        const std::string bad = d.Make(Content(f.path));
        Write(f.path, bad);

        EXPECT_FALSE(f.file.Load());
        ASSERT_EQ(f.reports.size(), 1u);
        EXPECT_EQ(f.reports[0].What, FileProblem::Kind::SavedGameSetAside);
        EXPECT_EQ(f.reports[0].Path, f.path.string());
        EXPECT_EQ(f.reports[0].Content, d.Problem);
        EXPECT_EQ(f.reports[0].Version, d.Version);
        EXPECT_EQ(f.reports[0].KeptAs, f.file.DamagedPath().string());
        // Kept as it was, beside; the game's own name is free for the new game.
        EXPECT_EQ(f.file.DamagedPath(), fs::path(f.path.string() + ".damaged"));
        EXPECT_EQ(Content(f.file.DamagedPath()), bad);
        EXPECT_FALSE(fs::exists(f.path));
        // The next run finds nothing and says nothing.
        EXPECT_FALSE(f.file.Load());
        EXPECT_EQ(f.reports.size(), 1u);
        ASSERT_TRUE(f.file.Save(SomeGame()));
        EXPECT_TRUE(GameSaveFile(f.path, nullptr).Load());
    }
}

TEST(GameSaveFile, AnEarlierDamagedFileIsNeverReplaced) {
    Fixture f;
    Write(f.path, "first");
    EXPECT_FALSE(f.file.Load());
    Write(f.path, "second");
    EXPECT_FALSE(f.file.Load());
    EXPECT_EQ(Content(f.path.string() + ".damaged"), "first");
    EXPECT_EQ(Content(f.path.string() + ".damaged-2"), "second");
    EXPECT_EQ(f.reports.size(), 2u);
}

TEST(GameSaveFile, AFolderInItsPlaceIsReportedAndLeftAlone) {
    Fixture f;
    fs::create_directory(f.path);
    EXPECT_FALSE(f.file.Load());
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_TRUE(fs::is_directory(f.path));
    // A save cannot replace it either; said once while it keeps failing.
    EXPECT_FALSE(f.file.Save(SomeGame()));
    EXPECT_FALSE(f.file.Save(SomeGame()));
    EXPECT_EQ(f.reports.size(), 2u);
}

TEST(GameSaveFile, AFailedSaveKeepsTheGameBefore) {
    Fixture f;
    const SavedGame first = SomeGame();
    ASSERT_TRUE(f.file.Save(first));
    chmod(f.folder.Path().c_str(), 0500);
    const bool root = geteuid() == 0;  // root writes anyway: nothing to see there
    if (!root) {
        EXPECT_FALSE(f.file.Save(SavedGame(first.Now)));
        EXPECT_EQ(f.reports.size(), 1u);
    }
    chmod(f.folder.Path().c_str(), 0700);
    EXPECT_EQ(*GameSaveFile(f.path, nullptr).Load(), first);
}

TEST(ResumedTable, TheGamesTableUnlessTheFileLearnedWhatTheGameNeverSaw) {
    KeptGame played(52);
    played.Play();
    const WinRateTable& early = played.Points[3].Point.Table;
    const WinRateTable& late = played.Points[60].Point.Table;
    // The file behind the game (a kill before its next save): the game's table, so that the
    // tricks since are not learned twice.
    EXPECT_EQ(&ResumedTable(early, late), &late);
    EXPECT_EQ(&ResumedTable(late, late), &late);
    // The file ahead (trained since): the file's.
    EXPECT_EQ(&ResumedTable(late, early), &late);
}

}  // namespace
}  // namespace trickmere::tests
