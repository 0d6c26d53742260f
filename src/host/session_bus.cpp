// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/session_bus.h"

#include <QDBusConnection>
#include <QThreadPool>
#include <QtGlobal>

namespace trickmere {

void ConnectSessionBusAhead() {
    // Without an address the bus is found by starting a helper process, and a process forked
    // from a worker thread while the window is being built was seen to hang before it ran,
    // leaving the window waiting on the bus for good. That case (no desktop session) is left to
    // the first use on the main thread, as it was.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The connection is Qt's own, shared by every caller: the handle made here can go at once.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

}  // namespace trickmere
