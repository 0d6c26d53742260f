// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Statistics.txt" beside the learned table: the user's statistics between runs. Every save
// replaces the file atomically; a file that cannot be read back as a whole is told once, set
// aside under a name of its own and the statistics start afresh. A run that does not hold the
// table's lock never writes it, so two copies of the game never overwrite each other's.

#include <filesystem>
#include <functional>
#include <string>

#include "records/statistics.h"
#include "storage/file_problem.h"

namespace trickmere {

inline constexpr char kStatisticsFileName[] = "Statistics.txt";

class StatisticsFile {
  public:
    using Reporter = std::function<void(const FileProblem& problem)>;

    // writable: this run holds the folder's lock.
    StatisticsFile(std::filesystem::path path, bool writable, Reporter report);

    // The statistics kept, or fresh ones when there are none or the file was damaged.
    Statistics Load();
    // False when nothing was written (a copy that does not hold the lock, or a failure, which
    // the old file survives; the first failure of a run is told).
    bool Save(const Statistics& stats);

    const std::filesystem::path& Path() const { return path_; }
    bool Writable() const { return writable_; }

  private:
    void Report(FileProblem problem);

    std::filesystem::path path_;
    bool writable_;
    Reporter report_;
    bool saveFailing_ = false;
};

}  // namespace trickmere
