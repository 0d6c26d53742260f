// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save for the ends of the program that do not come back through main: the window system's
// library ends the process when its connection breaks (the X server is gone: a logout, a
// display crash) by calling exit() from inside the event loop, and Qt aborts after a fatal
// message. While a LastChanceSave lives, either of these runs its save first, once.
//
// Like signal dispositions, exit handlers and Qt's message handler belong to the whole
// process, so at most one of these objects may exist at a time.

#include <functional>

namespace trickmere {

class LastChanceSave {
  public:
    explicit LastChanceSave(std::function<void()> save);
    ~LastChanceSave();
    LastChanceSave(const LastChanceSave&) = delete;
    LastChanceSave& operator=(const LastChanceSave&) = delete;

  private:
    std::function<void()> save_;
};

}  // namespace trickmere
