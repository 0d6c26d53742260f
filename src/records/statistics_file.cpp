// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics_file.h"

#include <cerrno>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/regular_file.h"
#include "storage/set_aside.h"

namespace trickmere {

namespace {

// Larger than a file of a hundred games can be by far; anything bigger is not ours.
constexpr std::size_t kMostBytes = 64 * 1024;

}  // namespace

StatisticsFile::StatisticsFile(std::filesystem::path path, bool writable, Reporter report)
    : path_(std::move(path)), writable_(writable), report_(std::move(report)) {}

// Fills in the path for every problem, so callers leave it out. Without a reporter the problem is
// dropped.
void StatisticsFile::Report(FileProblem problem) {
    problem.Path = path_.string();
    if (report_)
        report_(problem);
}

// Call this before Save: it may clear writable_, which keeps later saves from replacing a file
// that could be neither read nor moved.
Statistics StatisticsFile::Load() {
    if (writable_)
        RemoveLeftoverTemporaries(path_);
    std::vector<unsigned char> bytes;
    // Asks for one byte more than the limit, so that a file of exactly 65536 bytes can be told
    // from a longer one.
    if (const auto error = ReadRegularFile(path_, bytes, kMostBytes + 1)) {
        // Nothing kept yet, or something we cannot read, which is never written over.
        if (error->Code != ENOENT) {
            Report(ProblemOf(FileProblem::Kind::StatisticsUnreadable, {}, *error));
            writable_ = false;
        }
        return Statistics{};
    }
    // Stays empty for a file over the limit, which is then treated just like one that does not
    // decode.
    std::optional<Statistics> stats;
    if (bytes.size() <= kMostBytes)
        stats = DecodeStatistics(std::string(bytes.begin(), bytes.end()));
    if (stats)
        return *stats;
    // Without the lock the damaged file is only told of and stays where it is.
    if (!writable_) {
        Report(ProblemOf(FileProblem::Kind::StatisticsDamaged));
        return Statistics{};
    }
    std::filesystem::path moved;
    if (const auto error = SetAside(path_, moved)) {
        Report(ProblemOf(FileProblem::Kind::StatisticsStuck, {}, *error));
        // The damaged file is still at path_, and a save would replace it.
        writable_ = false;
    } else {
        // writable_ stays true: the path is free again, so the next Save starts a new file there.
        FileProblem told = ProblemOf(FileProblem::Kind::StatisticsSetAside);
        told.KeptAs = moved.string();
        Report(told);
    }
    return Statistics{};
}

bool StatisticsFile::Save(const Statistics& stats) {
    if (!writable_)
        return false;
    const std::string text = EncodeStatistics(stats);
    const auto error = WriteFileAtomically(
        path_, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
    if (error) {
        // Told once for a row of failures; a save that succeeds clears the flag, so a later
        // failure is told again.
        if (!saveFailing_)
            Report(ProblemOf(FileProblem::Kind::StatisticsSaveFailed, {}, *error));
        saveFailing_ = true;
        return false;
    }
    saveFailing_ = false;
    return true;
}

}  // namespace trickmere
