// SPDX-License-Identifier: GPL-3.0-or-later
#include "expert/bid_choice.h"

namespace trickmere {

// Sums each bid's worth over the same samples, which ranks the bids as their means would; with no
// samples every sum is 0 and bid 0 stands.
int BestBid(std::span<const BidSample> samples, const HandRules& rules, const GameTotals& totals) {
    int best = 0;
    double bestWorth = 0;
    for (int bid = 0; bid <= kMaxBid; ++bid) {
        double worth = 0;
        for (const BidSample& s : samples)
            worth += HandWorth(bid + s.PartnerBid, s.OwnTricks, s.TheirBid, 13 - s.OwnTricks, rules, totals);
        if (bid == 0 || worth > bestWorth) {
            best = bid;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace trickmere
