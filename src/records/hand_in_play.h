// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the records hold of the hand in play between its deal and its end: the record being
// written, the user's bid against its suggestion, and the last hand played out before it. A game kept at a wait keeps this with it,
// so that a hand played on in another run, or after cards were taken back, is recorded and
// counted as the hand never stopped.

#include <optional>

#include "records/hand_record.h"

namespace trickmere {

struct UserBid {
    int Suggested = 0;
    int Chosen = 0;

    bool operator==(const UserBid&) const = default;
};

struct HandInPlay {
    std::optional<HandRecord> Record;  // none when the deal was not seen by a recorder
    std::optional<UserBid> Bid;        // none before the user's bid
    // The hand played out before this one, which the review and "Save Hand As..." show; none
    // before the first hand of the run was played out.
    std::optional<HandRecord> LastHand;

    bool operator==(const HandInPlay&) const = default;
};

}  // namespace trickmere
