// SPDX-License-Identifier: GPL-3.0-or-later
// The learned table and the kept game on disk never disagree: the table is written right after
// a save of the game that holds it, never while the game's file fails, and at once when the
// game is dropped, so that neither a kill nor a failing file counts a trick twice or loses what
// a dropped game learned.

#include <gtest/gtest.h>

#include <QString>

#include "kept_game.h"
#include "learning/table_file.h"
#include "savegame/kept_files.h"
#include "savegame/save_file.h"
#include "savegame/save_format.h"
#include "storage/scratch_folder.h"

namespace trickmere::tests {
namespace {

namespace fs = std::filesystem;

struct Files {
    explicit Files(bool gameWritable = true) {
        if (!gameWritable)
            fs::create_directory(folder / kSaveFileName);  // a folder where the file belongs
        table.LoadWinRates(learned);
        game = SomeGame();
    }
    static SavedGame SomeGame() {
        KeptGame played(61);
        played.Play();
        return SavedGame(played.Points[10].Point);
    }
    // The table as its file holds it.
    WinRateTable OnDisk() const {
        const std::string bytes = ReadBytes(folder / "Bidding.hst");
        return DecodeWinRates(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    void Learn() { learned(7).Plays += 1; }

    ScratchFolder folder;
    TableFile table{QString::fromStdString((folder / "Bidding.hst").string()), nullptr};
    WinRateTable learned;
    GameSaveFile saveFile{folder / kSaveFileName, nullptr};
    KeptFiles kept{table, learned, &saveFile};
    SavedGame game{SavePoint(Game(Random(1)))};
};

TEST(KeptFiles, ADroppedGameLeavesItsLearningInTheTable) {
    Files f;
    f.Learn();
    f.kept.Write(&f.game);
    f.kept.Write(nullptr);  // End Game, or a game over
    EXPECT_FALSE(fs::exists(f.folder / kSaveFileName));
    EXPECT_EQ(f.OnDisk(), f.learned);
}

TEST(KeptFiles, ATableIsNeverWrittenAheadOfAGameThatCannotBeSaved) {
    Files f(false);
    f.Learn();
    f.kept.Write(&f.game);
    EXPECT_TRUE(f.kept.GameBehind());
    f.kept.HandPlayed();
    EXPECT_FALSE(f.kept.AtExit());
    EXPECT_EQ(f.OnDisk(), WinRateTable{});
    EXPECT_EQ(f.kept.LossAtExit().What, FileProblem::Kind::GameLostAtExit);
}

TEST(KeptFiles, AtExitTheTableFollowsTheGameSaved) {
    Files f;
    f.Learn();
    f.kept.Write(&f.game);
    EXPECT_TRUE(f.kept.AtExit());
    EXPECT_EQ(f.OnDisk(), f.learned);
}

TEST(KeptFiles, AGameSavedAgainAfterAFailureLetsTheTableFollow) {
    Files f(false);
    f.kept.Write(&f.game);
    ASSERT_TRUE(f.kept.GameBehind());
    fs::remove(f.folder / kSaveFileName);
    f.Learn();
    f.kept.Write(&f.game);
    EXPECT_FALSE(f.kept.GameBehind());
    EXPECT_TRUE(f.kept.AtExit());
    EXPECT_EQ(f.OnDisk(), f.learned);
}

}  // namespace
}  // namespace trickmere::tests
