// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/session_bus.h"

#include <QDBusConnection>
#include <QThreadPool>

namespace trickmere {

void ConnectSessionBusAhead() {
    // The connection is Qt's own, shared by every caller: the handle made here can go at once.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

}  // namespace trickmere
