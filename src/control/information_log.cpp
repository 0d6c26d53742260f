// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/information_log.h"

namespace trickmere {

namespace {
// Keeps a growing text whose front may be dropped while length_ goes on counting, so a cut back to
// an earlier length is measured from the text's end.
constexpr std::string_view kSeparator = ", ";
}

void InformationLog::Append(std::string_view entry) {
    text_ += entry;
    text_ += kSeparator;
    length_ += entry.size() + kSeparator.size();
    if (text_.size() <= kMaxBytes)
        return;
    // The search starts where 750,000 bytes remain and the erase runs through the next separator,
    // so what stays opens just after one.
    const std::size_t at = text_.find(kSeparator, text_.size() - kMaxBytes * 3 / 4);
    text_.erase(0, at == std::string::npos ? text_.size() : at + kSeparator.size());
}

std::string InformationLog::Tail(std::size_t maxBytes) const {
    if (text_.size() <= maxBytes)
        return text_;
    const std::size_t from = text_.size() - maxBytes;
    // From the first entry that begins at or after the cut.
    if (from >= kSeparator.size() && text_.compare(from - kSeparator.size(), kSeparator.size(), kSeparator) == 0)
        return text_.substr(from);
    const std::size_t at = text_.find(kSeparator, from);
    return at == std::string::npos ? std::string() : text_.substr(at + kSeparator.size());
}

void InformationLog::CutBackTo(std::uint64_t length) {
    if (length >= length_)
        return;
    const std::uint64_t drop = length_ - length;
    // With length_ at 500 and length 450, the last 50 bytes go; a drop as large as the text
    // empties it.
    text_.erase(drop >= text_.size() ? 0 : text_.size() - std::size_t(drop));
    length_ = length;
}

void InformationLog::Restore(std::uint64_t length, std::string tail) {
    text_ = std::move(tail);
    length_ = length < text_.size() ? text_.size() : length;
}

}  // namespace trickmere
