// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information log's text: entries, each followed by ", ", never cleared. Kept with every
// moment of the game, so that a resumed or undone board shows the log it showed then.

#include <cstddef>
#include <string>
#include <string_view>

namespace trickmere {

class InformationLog {
  public:
    // Long training runs write an entry every few hands: the oldest entries go, a quarter of
    // the limit at a time, once the text passes it.
    static constexpr std::size_t kMaxBytes = 1'000'000;

    void Append(std::string_view entry);
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    bool operator==(const InformationLog&) const = default;

  private:
    std::string text_;
};

}  // namespace trickmere
