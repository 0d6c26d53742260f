// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game kept on disk, "Game.save" beside the learned table, so that a game closed in the
// middle starts again where it waited. Written atomically at every wait for the user; a
// finished or ended game removes it, so nothing is left to resume.
//
// A file that cannot be read as a saved game of this version (cut short, damaged, of another
// version, not a saved game at all) is reported once and moved aside, never deleted, and the
// program starts as new: a game that cannot be trusted is not played on.
//
// Only the run that holds the table's lock may use it: the owner simply does not make one
// otherwise, so two copies of the program never write each other's saved game.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "savegame/save_point.h"
#include "storage/file_problem.h"

namespace trickmere {

inline constexpr char kSaveFileName[] = "Game.save";

class GameSaveFile {
  public:
    // Receives a problem the user should hear about: once for what was found at loading, and
    // once each time saving starts failing (a save that works again ends the failure).
    using Reporter = std::function<void(const FileProblem& problem)>;

    GameSaveFile(std::filesystem::path path, Reporter report);

    // The game kept by an earlier run, or nothing: none kept, or one that could not be read
    // (reported, and moved aside to DamagedPath()).
    std::optional<SavedGame> Load();
    // Replaces the kept game. False on failure, which the old file survives.
    bool Save(const SavedGame& saved);
    // Nothing left to resume. False when a kept game could not be removed.
    bool Discard();
    // A kept game that was read but cannot be played on: reported, and moved aside.
    void SetAside(ContentProblem problem, int version = 0, const std::string& detail = {});

    const std::filesystem::path& Path() const { return path_; }
    // True from a failed save until the next one that works.
    bool SaveFailing() const { return failing_; }
    // For the program that ends with its game unsaved: what was lost, where and why.
    FileProblem LossAtExit() const;
    // Where the last unreadable file went (empty when none did).
    const std::filesystem::path& DamagedPath() const { return damaged_; }

  private:
    void Report(FileProblem problem) {
        problem.Path = path_.string();
        if (report_)
            report_(problem);
    }
    bool MoveAside(FileError& error);

    std::filesystem::path path_;
    Reporter report_;
    std::filesystem::path damaged_;
    bool failing_ = false;
    FileError lastError_;  // why the last save or removal failed
};

}  // namespace trickmere
