// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock that marks the one run allowed to write a file. It is the kernel's advisory lock on
// a lock file held open for the run, so the kernel releases it whenever the process ends, by
// a kill or a crash too: a lock file left behind, empty or from an older version, is only a
// file, and never blocks a later run.

#include <filesystem>

#include "storage/file_error.h"

namespace trickmere {

class RunLock {
  public:
    enum class State { Held, HeldElsewhere, Failed };

    // Tries once, without waiting: another run that holds it keeps it.
    static RunLock Take(const std::filesystem::path& lockFile);

    RunLock(RunLock&& other) noexcept;
    RunLock& operator=(RunLock&& other) noexcept;
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    // Removes the lock file, then lets the lock go.
    ~RunLock();

    State Status() const { return state_; }
    bool Held() const { return state_ == State::Held; }
    // Why the lock could not be made at all (State::Failed).
    const FileError& Error() const { return error_; }

  private:
    RunLock() = default;
    void Release();

    std::filesystem::path path_;
    int fd_ = -1;
    State state_ = State::Failed;
    FileError error_;
};

}  // namespace trickmere
