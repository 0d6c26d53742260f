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

QString InUseMessage(const QString& path) {
    return QStringLiteral(
               "The learned table \"%1\" is in use by another copy of Trickmere. This copy learns "
               "for this run only and will not save what it learns.")
        .arg(path);
}

QString CannotWriteMessage(const QString& path, const QString& reason) {
    return QStringLiteral(
               "The learned table \"%1\" cannot be opened for writing (%2). What is learned in this "
               "run will not be saved.")
        .arg(path, reason);
}

QString CannotReadMessage(const QString& path, const QString& reason) {
    return QStringLiteral(
               "The learned table \"%1\" cannot be read (%2). This run starts from an empty table "
               "and leaves the file as it is.")
        .arg(path, reason);
}

QString SaveFailedMessage(const QString& path, const QString& reason) {
    return QStringLiteral(
               "The learned table could not be saved to \"%1\" (%2). The file keeps what it held "
               "before; learning goes on in memory.")
        .arg(path, reason);
}

std::filesystem::path Native(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString Reason(const FileError& error) {
    return QString::fromLocal8Bit(error.Reason.data(), qsizetype(error.Reason.size()));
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

QString TableFile::LossAtExitMessage() const {
    return QStringLiteral(
               "The learned table could not be saved to \"%1\" (%2). What the computer learned since "
               "the last save is lost; the file keeps what it held before.")
        .arg(DisplayPath(), lastFailure_);
}

void TableFile::ReportLoadProblem(const QString& message) {
    if (loadReported_)
        return;
    loadReported_ = true;
    if (report_)
        report_(message);
}

bool TableFile::SaveFailed(const QString& reason) {
    // Told when saving starts to fail, not again at every later attempt while it goes on.
    const bool wasFailing = SaveFailing();
    lastFailure_ = reason;
    if (!wasFailing && report_)
        report_(SaveFailedMessage(DisplayPath(), reason));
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
        ReportLoadProblem(CannotReadMessage(DisplayPath(), Reason(*readError)));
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
                ReportLoadProblem(InUseMessage(DisplayPath()));
            else
                ReportLoadProblem(CannotWriteMessage(
                    DisplayPath(),
                    QStringLiteral("no lock can be made beside it: %1").arg(Reason(lock.Error()))));
        }
    }

    if (readError) {
        // No file yet: an empty one says at once whether this place can be written.
        if (!memoryOnly_) {
            if (const auto created = WriteFileAtomically(path, {})) {
                memoryOnly_ = true;
                ReportLoadProblem(CannotWriteMessage(DisplayPath(), Reason(*created)));
            }
        }
        lastSave_ = Clock::now();
        return;
    }
    if (!memoryOnly_) {
        if (const auto error = CheckReplaceable(path)) {
            memoryOnly_ = true;
            ReportLoadProblem(CannotWriteMessage(DisplayPath(), Reason(*error)));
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
            lastSave_ -= std::chrono::duration_cast<Clock::duration>(std::min<decltype(age)>(age, kAutosaveInterval));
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
        return SaveFailed(Reason(*error));
    const WinRateBytes encoded = EncodeWinRates(table);
    if (bytes.size() < encoded.size())
        bytes.resize(encoded.size());
    std::copy(encoded.begin(), encoded.end(), bytes.begin());

    if (const auto error = WriteFileAtomically(path, bytes))
        return SaveFailed(Reason(*error));
    lastFailure_.clear();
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
