// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a program with a window ends when a termination signal asks it to. The first signal
// closes it as the user's close box would, saving what is to be saved. A loss at the end (a
// save that failed) is told on standard error always, and in a box that waits for the user
// only when the user closed the program: a signal comes from a logout, a service manager or a
// script, with nobody to dismiss a box, so the program then ends at once with status 1. A
// signal that comes while such a box waits ends the program at once too; the user who closed
// the window keeps the box until dismissing it.

#include <functional>

namespace trickmere {

class SignalledEnd {
  public:
    using Close = std::function<void()>;
    using Exit = std::function<void(int status)>;

    // close: closes the program as the user would; exit: ends it with a status, from wherever
    // it waits.
    SignalledEnd(Close close, Exit exit) : close_(std::move(close)), exit_(std::move(exit)) {}

    // A termination signal arrived.
    void Signal(int signalNumber);
    // A signal asked the program to end.
    bool Signalled() const { return signal_ != 0; }

    // The program ends having lost something: tell prints it, wait shows it (the program ends
    // when the user dismisses it), unless a signal asked to end (then or while it is shown).
    void TellLoss(const std::function<void()>& tell, const std::function<void()>& wait);

  private:
    Close close_;
    Exit exit_;
    int signal_ = 0;
    bool waiting_ = false;
};

}  // namespace trickmere
