// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information log's text: entries, each followed by ", ", never cleared. A kept moment of
// the game keeps how long the log had grown and only its newest part, so that a save stays a
// few kilobytes however long the log: a card taken back cuts the log back to its moment's
// length, and a game resumed in a new run starts from the newest part.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trickmere {

class InformationLog {
  public:
    // Long training runs write an entry every few hands: the oldest entries go, a quarter of
    // the limit at a time, once the text passes it.
    static constexpr std::size_t kMaxBytes = 1'000'000;
    // What a kept moment keeps of it: what the log box shows and some scrollback.
    static constexpr std::size_t kKeptBytes = 2'000;

    void Append(std::string_view entry);
    const std::string& Text() const { return text_; }
    // Every byte ever appended, those dropped from the front included.
    std::uint64_t Length() const { return length_; }
    // The newest part, at most maxBytes, starting at an entry.
    std::string Tail(std::size_t maxBytes = kKeptBytes) const;
    // Back to the log as it was when it was length long: what came after goes.
    void CutBackTo(std::uint64_t length);
    // The log of a kept moment: length in all, of which tail is the newest part.
    void Restore(std::uint64_t length, std::string tail);

    bool operator==(const InformationLog&) const = default;

  private:
    std::string text_;
    std::uint64_t length_ = 0;
};

}  // namespace trickmere
