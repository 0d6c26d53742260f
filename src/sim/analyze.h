// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The double-dummy analysis of replayed deals: each deal is played as `replay` plays it, then
// every card is weighed against perfect play with all four hands known. A card's cost is the
// fall, at that card, in the tricks its side would take from there on; what a seat or a side
// gave away in a hand is the sum of its cards' costs.
//
// Printed, for each deal, a line a card and a line for the deal:
//   card TRICK SEAT CARD COST
//   deal N par P1 P2 took T1 T2 given S1 S2 S3 S4 sides G1 G2
// (par: the tricks each side takes with perfect play from the first card), and for the
// file one line, the tricks given away a hand, with the 95% interval of the sides' means:
//   summary NAME deals N seats S1 S2 S3 S4 sides G1 +/- E1 G2 +/- E2

#include <istream>
#include <ostream>
#include <string_view>

namespace trickmere::sim {

// Analyses every deal of in with jobs threads (the result is the same for any number). A
// fault is reported as replay reports it and gives status 2, with nothing printed for the
// file.
int AnalyzeStream(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err, int jobs);

}  // namespace trickmere::sim
