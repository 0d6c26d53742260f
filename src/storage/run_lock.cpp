// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace trickmere {

namespace {

// A holder removes the file as it lets go, so the file just locked may already be gone from
// its folder; each try that meets this starts again with the file now there.
constexpr int kAttempts = 20;

}  // namespace

RunLock RunLock::Take(const std::filesystem::path& lockFile) {
    RunLock lock;
    lock.path_ = lockFile;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Not through a link (the file is removed at the end, and that would remove the link)
        // and without waiting on whatever else might stand there.
        const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Something other than a file standing there is named for what it is.
            const int code = errno;
            struct stat st {};
            lock.error_ = lstat(lockFile.c_str(), &st) == 0 && !S_ISREG(st.st_mode)
                              ? NotARegularFile(lockFile, lockFile, st.st_mode)
                              : SystemError(code);
            return lock;
        }
        struct stat held {};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            lock.error_ = S_ISREG(held.st_mode) ? SystemError(errno)
                                                : NotARegularFile(lockFile, lockFile, held.st_mode);
            close(fd);
            return lock;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            close(fd);
            if (code == EWOULDBLOCK) {
                lock.state_ = State::HeldElsewhere;
            } else {
                lock.error_ = SystemError(code);
            }
            return lock;
        }
        struct stat named {};
        if (stat(lockFile.c_str(), &named) != 0 || named.st_dev != held.st_dev ||
            named.st_ino != held.st_ino) {
            close(fd);
            continue;
        }
        // For a person who wonders which process holds it; nothing reads it back.
        const std::string pid = std::to_string(getpid()) + "\n";
        if (ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = write(fd, pid.data(), pid.size());
        }
        lock.fd_ = fd;
        lock.state_ = State::Held;
        return lock;
    }
    lock.error_ = FileError{FileError::Kind::KeptBeingReplaced, 0, FileType::Special, {}};
    return lock;
}

RunLock::RunLock(RunLock&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Failed)),
      error_(std::move(other.error_)) {}

RunLock& RunLock::operator=(RunLock&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Failed);
        error_ = std::move(other.error_);
    }
    return *this;
}

RunLock::~RunLock() {
    Release();
}

void RunLock::Release() {
    if (fd_ < 0)
        return;
    // Removed while still locked: a run that opens it now finds, once it has the lock, that
    // the name no longer leads to what it locked, and tries again.
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

}  // namespace trickmere
