// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts heap allocations: allocation_counter.cpp replaces the global operator new for the
// whole program it is linked into (a test or benchmark program), and the count is the only
// state it keeps.

namespace trickmere::tests {

// Allocations made so far by this program.
long Allocations();

}  // namespace trickmere::tests
