// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/font_config_ahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace trickmere {

FontConfigAhead::FontConfigAhead() {
    try {
        // Fontconfig keeps the configuration it reads as its current one, which is the one Qt's
        // font database asks for.
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontConfigAhead::~FontConfigAhead() {
    Wait();
}

void FontConfigAhead::Wait() {
    if (reader_.joinable())
        reader_.join();
}

}  // namespace trickmere
