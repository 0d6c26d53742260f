// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session bus, connected ahead of its first use. Qt's accessibility bridge asks for it at
// the first change a widget reports, the menu bar at its making, and both wait for it there,
// in the middle of building the first window: connecting takes milliseconds, tens of them when
// the bus has to be found through the X server first. Started on a worker thread as the
// program starts, the connection is made while the window does its own work (its fonts read
// first), and the wait is over or nearly so by the time they ask.

namespace trickmere {

// Starts connecting the session bus on Qt's global thread pool and returns at once. Call it
// once the application object exists. Only a bus the environment names is connected ahead;
// without one nothing is started here.
void ConnectSessionBusAhead();

}  // namespace trickmere
