// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/table_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

#include <QDir>
#include <QFile>

#include "storage/atomic_file.h"
#include "storage/link_target.h"
#include "storage/regular_file.h"

namespace trickmere {

namespace {

std::filesystem::path Native(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

TableFile::TableFile(QString path, Reporter report)
    : path_(std::move(path)), native_(Native(path_)), report_(std::move(report)) {}

TableFile::TableFile(std::filesystem::path path, Reporter report)
    : path_(QFile::decodeName(QByteArray::fromStdString(path.string()))),
      native_(std::move(path)),
      report_(std::move(report)) {}

TableFile::~TableFile() = default;

QString TableFile::DisplayPath() const {
    return QDir::toNativeSeparators(path_);
}

FileProblem TableFile::Problem(FileProblem::Kind what, const FileError& error) const {
    return ProblemOf(what, QFile::encodeName(DisplayPath()).toStdString(), error);
}

FileProblem TableFile::LossAtExit() const {
    return Problem(FileProblem::Kind::TableLostAtExit, lastFailure_.value_or(FileError{}));
}

void TableFile::ReportLoadProblem(const FileProblem& problem) {
    if (loadReported_)
        return;
    loadReported_ = true;
    if (report_)
        report_(problem);
}

bool TableFile::SaveFailed(const FileError& error) {
    // Told when saving starts to fail, not again at every later attempt while it goes on.
    const bool wasFailing = SaveFailing();
    lastFailure_ = error;
    if (!wasFailing && report_)
        report_(Problem(FileProblem::Kind::TableSaveFailed, error));
    return false;
}

void TableFile::LoadWinRates(WinRateTable& table) {
    table.Zero();
    const std::filesystem::path& path = native_;
    // Read first: what is no table at all (a pipe, a device, a folder, even through a link) is
    // told as such, and no lock is made beside it. Saves replace the file whole, so a read
    // before the lock sees one whole table or another.
    std::vector<unsigned char> bytes;
    const auto readError = ReadRegularFile(path, bytes, kWinRateBytes);
    if (readError && readError->Code != ENOENT) {
        // Saving over a table that could not be read would destroy it.
        memoryOnly_ = true;
        ReportLoadProblem(Problem(FileProblem::Kind::TableCannotRead, *readError));
        return;
    }
    if (!lock_ && !memoryOnly_) {
        // Beside the file the links lead to, so that every name of one table shares one lock.
        std::filesystem::path target;
        if (FollowLinks(path, target))
            target = path;
        RunLock lock = RunLock::Take(target.string() + ".lock");
        if (lock.Held()) {
            lock_ = std::move(lock);
            RemoveLeftoverTemporaries(path);
            // What an older version's lock left while it was being removed; nothing reads it now.
            std::error_code ignored;
            std::filesystem::remove(target.string() + ".lock.rmlock", ignored);
        } else {
            memoryOnly_ = true;
            inUseElsewhere_ = lock.Status() == RunLock::State::HeldElsewhere;
            if (inUseElsewhere_)
                ReportLoadProblem(Problem(FileProblem::Kind::TableInUse));
            else
                ReportLoadProblem(Problem(FileProblem::Kind::TableNoLock, lock.Error()));
        }
    }

    if (readError) {
        // No file yet: an empty one says at once whether this place can be written.
        if (!memoryOnly_) {
            if (const auto created = WriteFileAtomically(path, {})) {
                memoryOnly_ = true;
                ReportLoadProblem(Problem(FileProblem::Kind::TableCannotWrite, *created));
            }
        }
        lastSave_ = Clock::now();
        return;
    }
    if (!memoryOnly_) {
        if (const auto error = CheckReplaceable(path)) {
            memoryOnly_ = true;
            ReportLoadProblem(Problem(FileProblem::Kind::TableCannotWrite, *error));
        }
    }
    // Even a table this run cannot write is worth bidding from.
    table = DecodeWinRates(bytes.data(), bytes.size());
    // The half minute runs from when the file was last written, by this run or an earlier one:
    // a string of short runs, each ended before its own half minute, still saves.
    lastSave_ = Clock::now();
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (!ec) {
        const auto age = std::filesystem::file_time_type::clock::now() - written;
        if (age > decltype(age)::zero())
            lastSave_ -=
                std::chrono::duration_cast<Clock::duration>(std::min<decltype(age)>(age, kAutosaveInterval));
    }
}

bool TableFile::SaveWinRates(const WinRateTable& table) {
    // Without the lock (never loaded, or another instance has it) the file is not ours to write.
    if (memoryOnly_ || !lock_)
        return false;
    const std::filesystem::path& path = native_;

    // Whatever a longer file holds beyond the table is kept.
    std::vector<unsigned char> bytes;
    if (const auto error = ReadRegularFile(path, bytes); error && error->Code != ENOENT)
        return SaveFailed(*error);
    const WinRateBytes encoded = EncodeWinRates(table);
    if (bytes.size() < encoded.size())
        bytes.resize(encoded.size());
    std::copy(encoded.begin(), encoded.end(), bytes.begin());

    if (const auto error = WriteFileAtomically(path, bytes))
        return SaveFailed(*error);
    lastFailure_.reset();
    lastSave_ = Clock::now();
    return true;
}

bool TableFile::SaveIfDue(const WinRateTable& table, Clock::time_point now) {
    if (memoryOnly_ || !lock_ || now - lastSave_ < kAutosaveInterval)
        return false;
    // A failed attempt waits a full interval too, rather than retrying after every hand.
    lastSave_ = now;
    if (!SaveWinRates(table))
        return false;
    lastSave_ = now;
    return true;
}

void TableFile::ClearWinRates(WinRateTable& table) {
    table.Zero();
    SaveWinRates(table);
}

}  // namespace trickmere
