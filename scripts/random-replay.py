#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes N random valid deals in the deal replay format of `trickmere-sim replay`.

usage: random-replay.py N [--seed S] [--rates-every K] > deals.txt

Every deal has a random suit order, first leader and lowest-club-first option, and four
hands dealt at random (dealt again until every seat holds a spade), each written in a valid
sorted order with its side-suit blocks in a random order. Every K-th deal (default 3, the
first always) brings a `rates` line with random rates, some of them 0 or 1 exactly; the
others carry the table on from the deal before.
"""

import argparse
import random
import sys

RANKS = "AKQJT98765432"
SIDE_SUITS = "CHD"


def random_rate(rng):
    roll = rng.random()
    if roll < 0.1:
        return "0"
    if roll < 0.15:
        return "1"
    if roll < 0.3:
        return "%.9g" % (rng.randint(0, 20) / 20)  # many equal sums: rounding ties in bids
    return "%.6f" % rng.random()


def sorted_hand(rng, cards):
    by_suit = {s: sorted((c for c in cards if c[1] == s), key=lambda c: RANKS.index(c[0])) for s in "S" + SIDE_SUITS}
    blocks = list(SIDE_SUITS)
    rng.shuffle(blocks)
    hand = by_suit["S"]
    for s in blocks:
        hand += by_suit[s]
    return hand


def deal(rng):
    deck = [r + s for s in "S" + SIDE_SUITS for r in RANKS]
    while True:
        rng.shuffle(deck)
        hands = [deck[13 * i:13 * (i + 1)] for i in range(4)]
        if all(any(c[1] == "S" for c in h) for h in hands):
            return [sorted_hand(rng, h) for h in hands]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("count", type=int)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--rates-every", type=int, default=3)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = sys.stdout
    for n in range(args.count):
        side = list(SIDE_SUITS)
        rng.shuffle(side)
        out.write("# deal %d\n" % (n + 1))
        out.write("suits S %s\n" % " ".join(side))
        out.write("leader %d\n" % rng.randint(1, 4))
        out.write("lowest-club-first %d\n" % rng.randint(0, 1))
        if n == 0 or (args.rates_every > 0 and n % args.rates_every == 0):
            out.write("rates %s\n" % " ".join(random_rate(rng) for _ in range(52)))
        for seat, hand in enumerate(deal(rng), start=1):
            out.write("hand %d %s\n" % (seat, " ".join(hand)))
        out.write("go\n")


if __name__ == "__main__":
    main()
