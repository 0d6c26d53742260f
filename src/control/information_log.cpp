// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/information_log.h"

namespace trickmere {

namespace {
constexpr std::string_view kSeparator = ", ";
}

void InformationLog::Append(std::string_view entry) {
    text_ += entry;
    text_ += kSeparator;
    if (text_.size() <= kMaxBytes)
        return;
    const std::size_t at = text_.find(kSeparator, text_.size() - kMaxBytes * 3 / 4);
    text_.erase(0, at == std::string::npos ? text_.size() : at + kSeparator.size());
}

}  // namespace trickmere
