// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/shutdown_signals.h"

#include <array>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trickmere {

namespace {

// A handler reaches the program only through process-wide storage; that is the nature of
// signals, and the constructors below make sure one object at a time uses each.
std::atomic<int> pipeWriteEnd{-1};
// A signal handler may portably write a volatile sig_atomic_t; 0 means no signal yet, as no real
// signal has that number.
volatile std::sig_atomic_t requestedSignal = 0;
std::atomic<bool> flagInstalled{false};

void SetFlag(int signalNumber) {
    requestedSignal = signalNumber;
}

}  // namespace

#if defined(Q_OS_UNIX)

namespace {

// Install and Restore both walk this list, so index i in the saved array belongs to entry i here.
constexpr std::array<int, 3> kShutdownSignals = {SIGINT, SIGTERM, SIGHUP};

// Runs in signal context, so it keeps to an atomic load and write(), which is async-signal-safe.
// The signal number travels as one byte: SIGTERM, 15, arrives in ReadPipe as 15.
void WriteToPipe(int signalNumber) {
    // The handler may interrupt code between a failed call and its look at errno, which write()
    // could change.
    const int savedErrno = errno;
    const int fd = pipeWriteEnd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

bool MakePipe(int& readFd, int& writeFd) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    for (int fd : fds) {
        fcntl(fd, F_SETFD, FD_CLOEXEC);
        // Non-blocking at both ends: a full pipe drops the byte instead of hanging the handler,
        // and ReadPipe's loop ends once the pipe is empty.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    readFd = fds[0];
    writeFd = fds[1];
    return true;
}

}  // namespace

struct SavedSignalDispositions {
    std::array<struct sigaction, kShutdownSignals.size()> Old{};
    struct sigaction OldFileSize {};
};

namespace {

// SA_RESETHAND: a second Ctrl+C ends the program at once, should saving ever hang.
std::unique_ptr<SavedSignalDispositions> Install(void (*handler)(int)) {
    auto saved = std::make_unique<SavedSignalDispositions>();
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets interrupted system calls resume where the system supports it. The reset is
    // per signal: after a SIGINT, the first SIGTERM is still caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < kShutdownSignals.size(); ++i)
        sigaction(kShutdownSignals[i], &action, &saved->Old[i]);
    // A write past the file-size limit (ulimit -f) fails with EFBIG, which is told like any
    // failed save, rather than ending the program without a word.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &saved->OldFileSize);
    return saved;
}

void Restore(const SavedSignalDispositions& saved) {
    for (std::size_t i = 0; i < kShutdownSignals.size(); ++i)
        sigaction(kShutdownSignals[i], &saved.Old[i], nullptr);
    sigaction(SIGXFSZ, &saved.OldFileSize, nullptr);
}

}  // namespace

#else  // only SIGINT and SIGTERM, through the standard library

struct SavedSignalDispositions {
    void (*OldInt)(int) = SIG_DFL;
    void (*OldTerm)(int) = SIG_DFL;
};

namespace {

std::unique_ptr<SavedSignalDispositions> Install(void (*handler)(int)) {
    auto saved = std::make_unique<SavedSignalDispositions>();
    saved->OldInt = std::signal(SIGINT, handler);
    saved->OldTerm = std::signal(SIGTERM, handler);
    return saved;
}

void Restore(const SavedSignalDispositions& saved) {
    std::signal(SIGINT, saved.OldInt);
    std::signal(SIGTERM, saved.OldTerm);
}

}  // namespace

#endif

// ---------------------------------------------------------------------------------------
// ShutdownSignals
// ---------------------------------------------------------------------------------------

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
#if defined(Q_OS_UNIX)
    assert(pipeWriteEnd.load() < 0 && "one ShutdownSignals at a time");
    // On failure saved_ stays null, so signals keep their previous effect and the destructor has
    // nothing to undo.
    if (!MakePipe(readFd_, writeFd_))
        return;
    pipeWriteEnd.store(writeFd_);
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadPipe(); });
    // Installed last, when the pipe and notifier are ready. A signal that comes before the event
    // loop runs waits in the pipe as a byte.
    saved_ = Install(WriteToPipe);
#endif
}

ShutdownSignals::~ShutdownSignals() {
#if defined(Q_OS_UNIX)
    if (!saved_)
        return;
    // Handlers go first, so that no later signal writes to a descriptor about to be closed.
    Restore(*saved_);
    pipeWriteEnd.store(-1);
    // Deleted here rather than left to the parent, whose child cleanup would run only after the
    // descriptor it watches was closed.
    delete notifier_;
    close(writeFd_);
    close(readFd_);
#endif
}

void ShutdownSignals::ReadPipe() {
#if defined(Q_OS_UNIX)
    unsigned char byte = 0;
    // Drains the pipe, emitting once per byte, so several signals caught before the loop wakes are
    // each reported.
    while (read(readFd_, &byte, 1) == 1)
        emit shutdownRequested(int(byte));
#endif
}

// ---------------------------------------------------------------------------------------
// ShutdownFlag
// ---------------------------------------------------------------------------------------

ShutdownFlag::ShutdownFlag() {
    // The exchange stands outside the assert so that it still happens when NDEBUG removes the
    // check.
    [[maybe_unused]] const bool wasInstalled = flagInstalled.exchange(true);
    assert(!wasInstalled && "one ShutdownFlag at a time");
    // Cleared before installing: an earlier object's signal is forgotten, while one arriving just
    // after Install is kept.
    requestedSignal = 0;
    saved_ = Install(SetFlag);
}

ShutdownFlag::~ShutdownFlag() {
    Restore(*saved_);
    flagInstalled.store(false);
}

// Reading does not clear the value; a later caught signal replaces it.
int ShutdownFlag::Requested() const {
    return requestedSignal;
}

}  // namespace trickmere
