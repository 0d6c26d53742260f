// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts' configuration, read ahead. The first text the board measures makes Qt's font
// database load fontconfig's configuration: some milliseconds of parsing its files, on the
// main thread, in the middle of building the first window. Nothing of it needs the
// application object, so it is read on a thread of its own from the program's first line,
// while the application connects to the window system; the font database then finds it read.
// Where Qt's fonts come without fontconfig (Windows, macOS) it does nothing.

#include <thread>

namespace trickmere {

class FontConfigAhead {
  public:
    // Starts reading. Where no thread can be started, the first font looked up reads it, as
    // it would without this.
    FontConfigAhead();
    // Waits for the reading to end.
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

    // Returns once the configuration is read. Called before the first font is looked up, it
    // keeps the font database from reading the configuration a second time beside this one.
    void Wait();

  private:
    std::thread reader_;
};

}  // namespace trickmere
