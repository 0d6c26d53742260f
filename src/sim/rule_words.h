// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace trickmere::sim {

// The words a replay's `rules` line and `match --rules` name the rules by, in the order they are
// listed to a user who gave another word.
inline constexpr std::string_view kRuleWords = "sandbags, nil, blind-nil, bag-penalty, bid-from-leader";

// The switch a rule word turns on in a set of rules (a replayed deal's, a match's), or null for a
// word that names no rule.
template <class Rules>
bool* RuleNamed(Rules& rules, std::string_view word) {
    return word == "sandbags"          ? &rules.Sandbags
           : word == "nil"             ? &rules.Nil
           : word == "blind-nil"       ? &rules.BlindNil
           : word == "bag-penalty"     ? &rules.BagPenalty
           : word == "bid-from-leader" ? &rules.BidFromLeader
                                       : nullptr;
}

}  // namespace trickmere::sim
