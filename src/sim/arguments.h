// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands share of reading their arguments: a whole number, and the words a user
// is told when one is wrong ("--hands abc: not a whole number").

#include <charconv>
#include <string>
#include <string_view>

namespace trickmere::sim {

template <typename Number>
bool ParseWhole(std::string_view text, Number& out) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "--hands abc: not a whole number".
inline std::string Wrong(std::string_view option, std::string_view value, std::string_view why) {
    return std::string(option) + " " + std::string(value) + ": " + std::string(why);
}

// Asks for a command's usage: the usage is printed on standard output and the status is 0.
inline bool AsksForHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

}  // namespace trickmere::sim
