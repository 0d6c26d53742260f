// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/signalled_end.h"

namespace trickmere {

void SignalledEnd::Signal(int signalNumber) {
    const bool first = signal_ == 0;
    signal_ = signalNumber;
    if (waiting_)
        exit_(1);
    else if (first)
        close_();
}

void SignalledEnd::TellLoss(const std::function<void()>& tell, const std::function<void()>& wait) {
    tell();
    if (Signalled())
        return;
    // The box stays until the user dismisses it, which ends the program; a signal meanwhile
    // ends it at once.
    waiting_ = true;
    wait();
}

}  // namespace trickmere
