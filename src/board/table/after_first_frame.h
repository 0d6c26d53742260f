// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that the window does not need for its first picture (its icon, pictures of things that
// start hidden) waits until that picture is on the screen, so that the window appears sooner.

#include <functional>

class QWidget;

namespace trickmere {

// Runs work once, from the event loop, after widget has first been painted.
void AfterFirstFrame(QWidget& widget, std::function<void()> work);

}  // namespace trickmere
