// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/table_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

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

}  // namespace

TableFile::TableFile(QString path, Reporter report) : path_(std::move(path)), report_(std::move(report)) {}

TableFile::~TableFile() = default;

QString TableFile::DisplayPath() const {
    return QDir::toNativeSeparators(path_);
}

void TableFile::Report(const QString& message) {
    if (reported_)
        return;
    reported_ = true;
    if (report_)
        report_(message);
}

void TableFile::LoadWinRates(WinRateTable& table) {
    table.Zero();
    if (!lock_ && !memoryOnly_) {
        auto lock = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
        // The game runs for hours: only a lock whose process has died is stale, never an old one.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
        } else {
            memoryOnly_ = true;
            if (lock->error() == QLockFile::LockFailedError)
                Report(InUseMessage(DisplayPath()));
            else
                Report(
                    CannotWriteMessage(DisplayPath(), QStringLiteral("no lock can be made in its folder")));
        }
    }

    QFile file(path_);
    if (!memoryOnly_ && !file.open(QIODevice::ReadWrite)) {  // creates the file when it is missing
        memoryOnly_ = true;
        Report(CannotWriteMessage(DisplayPath(), file.errorString()));
    }
    // Even a table this run cannot write is worth bidding from.
    if (!file.isOpen() && (!file.exists() || !file.open(QIODevice::ReadOnly)))
        return;

    WinRateBytes bytes{};
    std::size_t size = 0;
    while (size < bytes.size()) {
        const qint64 got =
            file.read(reinterpret_cast<char*>(bytes.data() + size), qint64(bytes.size() - size));
        if (got < 0) {
            // Saving over a table that could not be read would destroy it.
            memoryOnly_ = true;
            Report(CannotReadMessage(DisplayPath(), file.errorString()));
            return;
        }
        if (got == 0)
            break;
        size += std::size_t(got);
    }
    table = DecodeWinRates(bytes.data(), size);
    lastSave_ = Clock::now();
}

bool TableFile::SaveWinRates(const WinRateTable& table) {
    // Without the lock (never loaded, or another instance has it) the file is not ours to write.
    if (memoryOnly_ || !lock_)
        return false;

    // Whatever a longer file holds beyond the table is kept.
    QByteArray tail;
    {
        QFile old(path_);
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly)) {
                Report(SaveFailedMessage(DisplayPath(), old.errorString()));
                return false;
            }
            if (old.size() > qint64(kWinRateBytes)) {
                if (!old.seek(qint64(kWinRateBytes))) {
                    Report(SaveFailedMessage(DisplayPath(), old.errorString()));
                    return false;
                }
                tail = old.readAll();
                if (old.error() != QFileDevice::NoError) {
                    Report(SaveFailedMessage(DisplayPath(), old.errorString()));
                    return false;
                }
            }
        }
    }

    // The new content goes to a temporary file in the same folder, renamed over the old one
    // only once all of it is written.
    QSaveFile out(path_);
    // Unbuffered: a buffered QSaveFile flushes at commit() and loses a failure there (a full
    // disk), renaming a truncated file over the good one. Unbuffered, every write reports.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Report(SaveFailedMessage(DisplayPath(), out.errorString()));
        return false;
    }
    const WinRateBytes bytes = EncodeWinRates(table);
    const bool written = out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
                             qint64(bytes.size()) &&
                         out.write(tail) == tail.size() && out.error() == QFileDevice::NoError;
    if (!written) {
        const QString reason = out.errorString();
        out.cancelWriting();
        out.commit();  // discards the temporary file
        Report(SaveFailedMessage(DisplayPath(), reason));
        return false;
    }
    if (!out.commit()) {
        Report(SaveFailedMessage(DisplayPath(), out.errorString()));
        return false;
    }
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
