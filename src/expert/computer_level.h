// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levels of computer player a seat can be given, by the names the user and the tools
// know them by.

#include <optional>
#include <string_view>

namespace trickmere {

enum class ComputerLevel {
    Learner,  // the rule lists and the learned bids: the game's own computer player
    Expert,   // plays every choice out over sampled deals
};

inline constexpr std::string_view LevelName(ComputerLevel level) {
    return level == ComputerLevel::Expert ? "expert" : "learner";
}

// The level of a name ("learner", "expert"); nothing for any other.
inline constexpr std::optional<ComputerLevel> LevelNamed(std::string_view name) {
    if (name == "learner")
        return ComputerLevel::Learner;
    if (name == "expert")
        return ComputerLevel::Expert;
    return std::nullopt;
}

}  // namespace trickmere
