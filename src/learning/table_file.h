// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bidding.hst": the learned table between runs. Loading takes a lock beside the file for the
// whole run, so that a second copy of the game learns in memory and never overwrites the
// first one's table. Saving replaces the file atomically, so that a crash or a full disk
// never leaves a torn table in place of a good one.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <QString>

#include "learning/win_rate_table.h"
#include "storage/file_problem.h"
#include "storage/run_lock.h"

namespace trickmere {

class TableFile {
  public:
    using Clock = std::chrono::steady_clock;
    // Receives a problem the user should hear about: the board shows a message box, the
    // simulator prints to standard error. Called once for a problem found at loading, and
    // once each time saving starts failing (a save that works again ends the failure).
    using Reporter = std::function<void(const FileProblem& problem)>;

    // Between hands, a save is made once at least this long has passed since the last one.
    static constexpr std::chrono::seconds kAutosaveInterval{30};

    TableFile(QString path, Reporter report);
    // A path as the system spells it, which need not be text at all (a folder named in another
    // encoding): the file is the very one named, only its display is approximate.
    TableFile(std::filesystem::path path, Reporter report);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // --- The table's life ------------------------------------------------------------
    // Takes the lock and fills table from the file, creating an empty file when there is
    // none. When the lock is held elsewhere or the file cannot be written, says so and
    // goes on in memory: the file is still read, but never written.
    void LoadWinRates(WinRateTable& table);
    // Writes the 624 bytes of table, keeping whatever the old file held beyond them. False
    // when nothing was written (not loaded, memory only, or a failure, which the old file
    // survives).
    bool SaveWinRates(const WinRateTable& table);
    // Saves when kAutosaveInterval has passed since the file was last written, by this run or
    // (as its time says) by an earlier one.
    bool SaveIfDue(const WinRateTable& table, Clock::time_point now = Clock::now());
    // Zeroes every entry and saves at once.
    void ClearWinRates(WinRateTable& table);

    // --- State -------------------------------------------------------------------------
    // True when this run never writes the file (another instance holds it, or it cannot be
    // opened for writing).
    bool MemoryOnly() const { return memoryOnly_; }
    // True when it is so because another copy holds the table's lock.
    bool InUseElsewhere() const { return inUseElsewhere_; }
    const QString& Path() const { return path_; }
    const std::filesystem::path& NativePath() const { return native_; }
    // The path as this platform writes it, for messages.
    QString DisplayPath() const;
    // True from a failed save until the next one that works.
    bool SaveFailing() const { return lastFailure_.has_value(); }
    // For the program that ends after a failed save: what was lost, where and why.
    FileProblem LossAtExit() const;

  private:
    FileProblem Problem(FileProblem::Kind what, const FileError& error = {}) const;
    void ReportLoadProblem(const FileProblem& problem);
    bool SaveFailed(const FileError& error);

    QString path_;
    std::filesystem::path native_;  // the file itself
    Reporter report_;
    std::optional<RunLock> lock_;
    bool memoryOnly_ = false;
    bool inUseElsewhere_ = false;
    bool loadReported_ = false;
    std::optional<FileError> lastFailure_;  // why the last save failed, when it did
    Clock::time_point lastSave_ = Clock::now();
};

}  // namespace trickmere
