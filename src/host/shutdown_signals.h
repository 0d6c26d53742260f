// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT, SIGTERM and SIGHUP treated like closing the window: what was learned is saved
// before the program ends. A signal handler may do almost nothing, so each of these only
// records the signal; the program acts on it at its own pace.
//
// Signal dispositions belong to the whole process, so at most one of these objects may
// exist at a time; the previous dispositions come back when it goes.

#include <memory>

#include <QObject>

class QSocketNotifier;

namespace trickmere {

// The dispositions a handler replaced, put back when its object goes.
struct SavedSignalDispositions;

// ---------------------------------------------------------------------------------------
// For a program with an event loop (the board)
// ---------------------------------------------------------------------------------------

// Emits shutdownRequested from the event loop when a signal arrives (through a pipe the
// handler writes to). The board connects it to closing its window, which saves the table.
// On platforms without these signals it never emits.
class ShutdownSignals : public QObject {
    Q_OBJECT

  public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

  signals:
    void shutdownRequested(int signalNumber);

  private:
    void ReadPipe();

    int readFd_ = -1;
    int writeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::unique_ptr<SavedSignalDispositions> saved_;
};

// ---------------------------------------------------------------------------------------
// For a loop that looks between steps (the simulator, between hands)
// ---------------------------------------------------------------------------------------

class ShutdownFlag {
  public:
    ShutdownFlag();
    ~ShutdownFlag();
    ShutdownFlag(const ShutdownFlag&) = delete;
    ShutdownFlag& operator=(const ShutdownFlag&) = delete;

    // The signal that asked to stop, or 0.
    int Requested() const;

  private:
    std::unique_ptr<SavedSignalDispositions> saved_;
};

}  // namespace trickmere
