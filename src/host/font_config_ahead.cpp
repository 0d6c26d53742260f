// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/font_config_ahead.h"

#include <system_error>

#ifdef TRICKMERE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace trickmere {

FontConfigAhead::FontConfigAhead() {
#ifdef TRICKMERE_FONTCONFIG
    try {
        // Fontconfig keeps the configuration it reads as its current one, which is the one Qt's
        // font database asks for.
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
#endif
}

FontConfigAhead::~FontConfigAhead() {
    Wait();
}

void FontConfigAhead::Wait() {
    if (reader_.joinable())
        reader_.join();
}

}  // namespace trickmere
