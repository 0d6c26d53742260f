// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/double_dummy.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "core/trick.h"
#include "play/choosers.h"
#include "play/legal_cards.h"
#include "play/picks.h"

namespace trickmere {

namespace {

// Seats are indices 0..3 here (seat 1..4); team 1 holds the even ones.
constexpr bool TeamOne(int index) {
    return (index & 1) == 0;
}

constexpr int SuitOfId(int id) {
    return kCardPlaces[std::size_t(id)].Suit;
}

// Does card c beat w, the card winning a trick whose led suit is led? Within a suit the lower
// bit is the higher rank; a spade beats any other suit. The winning card is always of the led
// suit or a spade, so the led suit itself need not be asked.
constexpr bool Beats(int c, int w) {
    const int cs = SuitOfId(c), ws = SuitOfId(w);
    return cs == ws ? c < w : cs == int(Suit::Spades);
}

constexpr CardSet Lane(int suit) {
    return kCardsOfSuit[std::size_t(suit)];
}

// Whether a seat holding hand, still to play to a trick whose led suit is led, could beat
// card c: with a higher card of the led suit when it must follow, else with a spade.
bool CouldBeat(CardSet hand, int led, int c) {
    const CardSet ofLed = hand & Lane(led);
    if (ofLed != 0)
        return SuitOfId(c) == led && (ofLed & ((CardSet(1) << c) - 1)) != 0;
    const CardSet spades = hand & kSpades;
    return spades != 0 && (SuitOfId(c) != 0 || (spades & ((CardSet(1) << c) - 1)) != 0);
}

// The cards strictly between bits a < b.
constexpr CardSet Between(int a, int b) {
    return ((CardSet(1) << b) - 1) & ~((CardSet(2) << a) - 1);
}

// How many of the highest cards of remaining (one suit) hand holds in an unbroken run.
int TopRun(CardSet remaining, CardSet hand) {
    int run = 0;
    while (remaining != 0 && (remaining & -remaining & hand) != 0) {
        remaining &= remaining - 1;
        ++run;
    }
    return run;
}

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The tricks team 1 takes from state with every seat playing: the search's question, asked
// first at the guess and then a trick further each time towards the answer, so that each
// question but the last is one the answer is near, and the table from the ones before cuts it
// short. A guess far off costs questions, not a wrong answer.
template <typename Test>
int StepFrom(int most, int guess, Test test) {
    int low = 0, high = most;
    int need = std::clamp(guess, 1, std::max(1, most));
    while (low < high) {
        need = std::clamp(need, low + 1, high);
        if (test(need)) {
            low = need;
            ++need;
        } else {
            high = need - 1;
        }
    }
    return low;
}

// The tricks not yet taken: those still in the hands, and the trick in progress.
int TricksLeft(const TableState& state) {
    int cards = 0;
    for (const Player& p : state.Players)
        cards += CountCards(p.Hand);
    const int inTrick = TrickTaken(state) ? 0 : CardsInTrick(state);
    return (cards + inTrick) / kSeats;
}

// The state with a complete trick still on the table taken and put away, so that a seat is
// due to play or the hand is over; team 1's tricks of that trick added to teamOne.
TableState Settled(const TableState& state, int& teamOne) {
    TableState s = state;
    if (CardsInTrick(s) == kSeats && !TrickTaken(s))
        teamOne += TeamOf(FinishTrick(s)) == 1;
    if (CardsInTrick(s) == kSeats)
        StartTrick(s);
    return s;
}

}  // namespace

DoubleDummy::DoubleDummy(int tableBits)
    : table_(std::size_t(1) << tableBits),
      briefs_(table_.size() / kBucket),
      mask_((std::uint64_t(1) << tableBits) - 1) {}

void DoubleDummy::Clear() {
    // Every bucket now belongs to an earlier search, and is emptied when first stored into;
    // the slots replaced and the move order start as in a new solver, so that the solver
    // searches from here as a new one would.
    ++search_;
    stores_ = 0;
    history_.fill(0);
}

void DoubleDummy::ClaimBucket(Brief& brief) {
    if (brief.Search == search_)
        return;
    brief.Tags.fill(0);
    brief.Hinted = SlotMask{};
    brief.Search = search_;
}

void DoubleDummy::Load(const TableState& state) {
    owner_.fill(-1);
    for (int i = 0; i < kSeats; ++i) {
        hand_[std::size_t(i)] = state.Players[i + 1].Hand;
        for (CardSet m = hand_[std::size_t(i)]; m != 0; m &= m - 1)
            owner_[std::size_t(std::countr_zero(m))] = std::int8_t(i);
    }
    lengths_ = 0;
    for (int i = 0; i < kSeats; ++i)
        for (int s = 0; s < kSuitCount; ++s)
            lengths_ |= std::uint64_t(CountCards(hand_[std::size_t(i)] & Lane(s))) << LengthShift(i, s);
    trick_ = 0;
    for (const Card card : state.Trick)
        trick_ |= SetOf(card);
    broken_ = state.SpadesBroken;
    leader_ = state.Leader - 1;
    played_ = CardsInTrick(state);
    if (played_ > 0) {
        winSeat_ = state.WinningSeat - 1;
        winCard_ = state.Trick[state.WinningSeat].Id();
        led_ = int(*state.LedSuit);
    }
}

int DoubleDummy::CardsHeld(int seat) const {
    // The four lengths of the seat summed: nibbles to bytes, bytes to one.
    const std::uint64_t four = lengths_ >> LengthShift(seat, kSuitCount - 1) & 0xFFFF;
    const std::uint64_t two = (four & 0x0F0F) + (four >> 4 & 0x0F0F);
    return int((two & 0xFF) + (two >> 8));
}

void DoubleDummy::Take(int seat, int card) {
    hand_[std::size_t(seat)] &= ~(CardSet(1) << card);
    lengths_ -= std::uint64_t(1) << LengthShift(seat, SuitOfId(card));
}

void DoubleDummy::PutBack(int seat, int card) {
    hand_[std::size_t(seat)] |= CardSet(1) << card;
    lengths_ += std::uint64_t(1) << LengthShift(seat, SuitOfId(card));
}

bool DoubleDummy::Test(int need) {
    CardSet ranks = 0;
    if (played_ == 0)
        return TrickStart(leader_, need, ranks);
    return Ply(leader_, played_, winSeat_, winCard_, led_, need, ranks);
}

std::size_t DoubleDummy::Bucket(std::uint64_t k0, std::uint64_t k1, std::uint16_t& tag) const {
    const std::uint64_t h = Mix(k0 * 0x9E3779B97F4A7C15ull ^ Mix(k1));
    // Never 0, the tag of an empty slot.
    tag = std::uint16_t(h >> 48) | 1;
    return std::size_t(h & mask_) & ~std::size_t(kBucket - 1);
}

void DoubleDummy::MakeKey(int leader, std::uint64_t& k0, std::uint64_t& k1) const {
    // How many cards of each suit each seat holds: all that the rules look at, and what every
    // position sharing a slot's ranks must share besides.
    k0 = lengths_;
    k1 = std::uint64_t(leader << 1) | std::uint64_t(broken_);
}

void DoubleDummy::Holders(std::array<std::uint32_t, 4>& codes) const {
    const CardSet all = hand_[0] | hand_[1] | hand_[2] | hand_[3];
    for (int s = 0; s < kSuitCount; ++s) {
        std::uint32_t code = 0;
        int shift = 0;
        for (CardSet m = all & Lane(s); m != 0; m &= m - 1, shift += 2)
            code |= std::uint32_t(owner_[std::size_t(std::countr_zero(m))]) << shift;
        codes[std::size_t(s)] = code;
    }
}

namespace {

constexpr int kDepthShift = 26;

constexpr std::uint32_t DepthMask(int depth) {
    return (std::uint32_t(1) << (2 * depth)) - 1;
}

bool Matches(const std::array<std::uint32_t, 4>& ranks, const std::array<std::uint32_t, 4>& codes) {
    for (std::size_t s = 0; s < 4; ++s) {
        const std::uint32_t mask = DepthMask(int(ranks[s] >> kDepthShift));
        if (((codes[s] ^ ranks[s]) & mask) != 0)
            return false;
    }
    return true;
}

// The top depth cards of each suit of all, for the depths a slot keeps.
CardSet TopCards(CardSet all, const std::array<std::uint32_t, 4>& ranks) {
    CardSet out = 0;
    for (int s = 0; s < kSuitCount; ++s) {
        CardSet cards = all & Lane(s);
        for (int d = int(ranks[std::size_t(s)] >> kDepthShift); d > 0 && cards != 0; --d) {
            out |= cards & -cards;
            cards &= cards - 1;
        }
    }
    return out;
}

// The first n cards of suitCards from the highest.
CardSet TopOf(CardSet suitCards, int n) {
    CardSet out = 0;
    for (; n > 0 && suitCards != 0; --n) {
        out |= suitCards & -suitCards;
        suitCards &= suitCards - 1;
    }
    return out;
}

// How many of each suit's top cards a slot's brief holds: the more, the fewer slots read in
// vain, and three fit a 32-bit brief.
constexpr int kBriefDepth = 3;
constexpr int kBriefShift = 2 * kBriefDepth * kSuitCount;  // where the depths start

// The holders of the top cards of each suit, as deep as a brief goes: what a slot's brief is
// tested against.
std::uint32_t TopHolders(const std::array<std::uint32_t, 4>& codes) {
    std::uint32_t out = 0;
    for (std::size_t s = 0; s < 4; ++s)
        out |= (codes[s] & DepthMask(kBriefDepth)) << (2 * kBriefDepth * s);
    return out;
}

// A slot's ranks in brief: the holders of as many of each suit's top cards as it keeps, as
// deep as a brief goes, and above them how many it keeps of each suit, two bits a suit. A
// slot whose brief differs from a position's top holders where it keeps them cannot match it,
// and is not read.
std::uint32_t Signature(const std::array<std::uint32_t, 4>& ranks) {
    std::uint32_t holders = 0, depths = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        const int depth = std::min(kBriefDepth, int(ranks[s] >> kDepthShift));
        holders |= (ranks[s] & DepthMask(depth)) << (2 * kBriefDepth * s);
        depths |= std::uint32_t(depth) << (2 * s);
    }
    return depths << kBriefShift | holders;
}

// The bits of the holders a brief keeps, by its depths.
constexpr std::array<std::uint32_t, 256> kBriefKept = [] {
    std::array<std::uint32_t, 256> kept{};
    for (std::uint32_t depths = 0; depths < 256; ++depths)
        for (int s = 0; s < kSuitCount; ++s)
            kept[depths] |= DepthMask(int(depths >> (2 * s) & 3)) << (2 * kBriefDepth * s);
    return kept;
}();

constexpr bool MayMatch(std::uint32_t signature, std::uint32_t topHolders) {
    return ((signature ^ topHolders) & kBriefKept[signature >> kBriefShift]) == 0;
}

// Asks for the memory of a bucket's tags and lead bits ahead of their reading, which every
// lookup reads whole (the briefs it reads are a few): a hint the compiler may drop.
template <typename Brief>
void PrefetchBrief(const Brief& brief) {
#if defined(__GNUC__) || defined(__clang__)
    const char* tags = reinterpret_cast<const char*>(brief.Tags.data());
    for (std::size_t at = 0; at < sizeof(brief.Tags); at += 64)
        __builtin_prefetch(tags + at);
    __builtin_prefetch(brief.Hinted.data());
#else
    (void)brief;
#endif
}

// Which of sixteen tags from tags are tag, a bit each. They become bytes of 0 or 1, and a
// multiply gathers eight such bytes into eight bits: no branch on the tags, and vector
// compares where the compiler has them.
inline std::uint64_t SixteenTagged(const std::uint16_t* tags, std::uint16_t tag) {
    // Byte j of a word of 0s and 1s to bit 56 + j: no two of the products' bits meet.
    constexpr std::uint64_t kGather = 0x0102040810204080ull;
    std::array<std::uint8_t, 16> same{};
    for (std::size_t j = 0; j < 16; ++j)
        same[j] = tags[j] == tag;
    std::uint64_t low = 0, high = 0;
    std::memcpy(&low, same.data(), 8);
    std::memcpy(&high, same.data() + 8, 8);
    return (low * kGather) >> 56 | ((high * kGather) >> 56) << 8;
}

// The slots of a bucket whose tag is tag, a bit each, every word built in a register.
template <std::size_t N>
std::array<std::uint64_t, N / 64> SlotsTagged(const std::array<std::uint16_t, N>& tags, std::uint16_t tag) {
    std::array<std::uint64_t, N / 64> out{};
    for (std::size_t w = 0; w < out.size(); ++w) {
        const std::uint16_t* word = tags.data() + 64 * w;
        out[w] = SixteenTagged(word, tag) | SixteenTagged(word + 16, tag) << 16 |
                 SixteenTagged(word + 32, tag) << 32 | SixteenTagged(word + 48, tag) << 48;
    }
    return out;
}

}  // namespace

void DoubleDummy::Store(std::uint64_t k0, std::uint64_t k1, const std::array<std::uint32_t, 4>& codes,
                        CardSet ranks, int left, bool result, int need, int best) {
    const CardSet all = hand_[0] | hand_[1] | hand_[2] | hand_[3];
    std::array<std::uint32_t, 4> kept{};
    for (int s = 0; s < kSuitCount; ++s) {
        const CardSet suit = all & Lane(s);
        const CardSet mattered = ranks & suit;
        if (mattered == 0)
            continue;
        // Deep enough for the lowest card that mattered: every card above it is kept too.
        const int lowest = int(std::bit_width(mattered)) - 1;
        const int depth = CountCards(suit & ((CardSet(2) << lowest) - 1));
        kept[std::size_t(s)] = (codes[std::size_t(s)] & DepthMask(depth)) | std::uint32_t(depth) << kDepthShift;
    }
    std::uint16_t tag = 0;
    const std::size_t at = Bucket(k0, k1, tag);
    Entry* bucket = &table_[at];
    Brief& brief = BriefOf(at);
    ClaimBucket(brief);
    const std::uint32_t sig = Signature(kept);
    Entry* slot = nullptr;
    std::size_t slotAt = 0;
    const SlotMask tagged = SlotsTagged(brief.Tags, tag);
    for (std::size_t w = 0; w < tagged.size() && slot == nullptr; ++w) {
        for (std::uint64_t m = tagged[w]; m != 0; m &= m - 1) {
            const std::size_t i = w * 64 + std::size_t(std::countr_zero(m));
            if (brief.Sigs[i] != sig)
                continue;
            Entry& e = bucket[i];
            if (e.Key0 == k0 && e.Key1 == k1 && e.Ranks == kept) {
                slot = &e;
                slotAt = i;
                break;
            }
        }
    }
    if (slot == nullptr) {
        // Whichever slot the count of stores points to: weighing the slots by their tricks
        // left kept, in the buckets that keys share, positions the search had moved on from,
        // and cost more nodes than it saved.
        slotAt = stores_++ % kBucket;
        slot = &bucket[slotAt];
        brief.Tags[slotAt] = tag;
        brief.Sigs[slotAt] = sig;
        brief.Hinted[slotAt / 64] &= ~(std::uint64_t(1) << (slotAt % 64));
        *slot = Entry{k0, kept, std::uint8_t(k1), 0, std::int8_t(left), 0xFF, 0, std::uint8_t(left)};
    }
    if (result)
        slot->Low = std::int8_t(std::max(int(slot->Low), need));
    else
        slot->High = std::int8_t(std::min(int(slot->High), need - 1));
    if (best >= 0) {
        const int suit = SuitOfId(best);
        slot->BestSuit = std::uint8_t(suit);
        slot->BestRank = std::uint8_t(CountCards(all & Lane(suit) & ((CardSet(1) << best) - 1)));
        brief.Hinted[slotAt / 64] |= std::uint64_t(1) << (slotAt % 64);
    }
}

int DoubleDummy::QuickTricks(int leader, int enough, CardSet& ranks) const {
    const CardSet own = hand_[std::size_t(leader)];
    const CardSet left = hand_[std::size_t((leader + 1) & 3)];
    const CardSet right = hand_[std::size_t((leader + 3) & 3)];
    const CardSet all = own | left | right | hand_[std::size_t((leader + 2) & 3)];
    int quick = 0;
    // Top spades first, when they may be led: each draws a spade from every opponent holding
    // one, which can only help the side suits after them. A position that holds the same top
    // cards holds runs at least as long, so the cards counted are all that decided the count.
    const int leftSeat = (leader + 1) & 3, rightSeat = (leader + 3) & 3;
    int leftSpades = Length(leftSeat, 0), rightSpades = Length(rightSeat, 0);
    if (broken_ || (own & kSideSuits) == 0) {
        const int run = TopRun(all & kSpades, own);
        ranks |= TopOf(all & kSpades, run);
        quick += run;
        leftSpades = std::max(0, leftSpades - run);
        rightSpades = std::max(0, rightSpades - run);
    }
    // A side suit's top cards win until an opponent who still holds a spade shows out. Once
    // the count is enough, the suits after it are left out, and so are their ranks.
    for (int s = 1; s < kSuitCount && quick < enough; ++s) {
        int run = TopRun(all & Lane(s), own);
        if (run == 0)
            continue;
        if (leftSpades > 0)
            run = std::min(run, Length(leftSeat, s));
        if (rightSpades > 0)
            run = std::min(run, Length(rightSeat, s));
        // Only the cards counted: a position with the same holders of as many top cards
        // holds a run at least as long, and the lengths are the key's.
        ranks |= TopOf(all & Lane(s), run);
        quick += run;
    }
    return std::min(quick, CardsHeld(leader));
}

int DoubleDummy::QuickTricksWithPartner(int leader, int enough, CardSet& ranks) const {
    // A low card led to the partner's master, which no opponent can ruff, hands the lead to
    // the partner, who then cashes as the leader would: the better of the two counts.
    CardSet ownRanks = 0;
    const int quick = QuickTricks(leader, enough, ownRanks);
    const CardSet own = hand_[std::size_t(leader)];
    const CardSet partner = hand_[std::size_t((leader + 2) & 3)];
    const CardSet left = hand_[std::size_t((leader + 1) & 3)];
    const CardSet right = hand_[std::size_t((leader + 3) & 3)];
    const CardSet all = own | partner | left | right;
    for (int s = 0; s < kSuitCount; ++s) {
        const CardSet suit = all & Lane(s);
        if ((own & suit) == 0 || (partner & suit & -suit) == 0)
            continue;
        if (s == 0 ? !broken_ && (own & kSideSuits) != 0
                   : ((left & suit) == 0 && (left & kSpades) != 0) || ((right & suit) == 0 && (right & kSpades) != 0))
            continue;
        CardSet partnerRanks = suit & -suit;
        const int through = std::min(QuickTricks((leader + 2) & 3, enough, partnerRanks), CardsHeld(leader));
        if (through > quick) {
            ranks |= partnerRanks;
            return through;
        }
        break;
    }
    ranks |= ownRanks;
    return quick;
}

int DoubleDummy::SureTrumps(int team, CardSet& ranks) const {
    // The team's unbroken run of top spades: each wins its trick or falls under the partner's,
    // so the one of the two holding more of the run wins that many tricks at least.
    const CardSet own = hand_[std::size_t(team)], partner = hand_[std::size_t(team + 2)];
    const CardSet opponents = hand_[std::size_t(team + 1)] | hand_[std::size_t((team + 3) & 3)];
    CardSet spades = (own | partner | opponents) & kSpades;
    int mine = 0, theirs = 0;
    CardSet run = 0;
    while (spades != 0) {
        const CardSet top = spades & -spades;
        if ((top & own) != 0)
            ++mine;
        else if ((top & partner) != 0)
            ++theirs;
        else
            break;
        run |= top;
        spades &= spades - 1;
    }
    // Or by length alone: a seat that plays a spade only when it must (a spade led, or nothing
    // else left to play) loses one to a trick the other side takes only when that side spends
    // a spade on it too, so it wins with all its spades but as many as the other side holds.
    const int longest = std::max(Length(team, 0), Length(team + 2, 0));
    const int byLength = longest - Length(team + 1, 0) - Length((team + 3) & 3, 0);
    if (byLength >= std::max(mine, theirs))
        return byLength;
    ranks |= run;
    return std::max(mine, theirs);
}

int DoubleDummy::Moves(int seat, CardSet legal, int pos, int winSeat, int winCard, int led, int hint,
                       std::array<std::int8_t, kHandSize>& out, std::array<CardSet, kHandSize>& groups) const {
    const CardSet mine = hand_[std::size_t(seat)];
    const CardSet all = hand_[0] | hand_[1] | hand_[2] | hand_[3];
    const CardSet others = (all & ~mine) | trick_;
    const int partner = (seat + 2) & 3;
    // The runs first, then each scored and put in its place: one place where a run is scored,
    // which the compiler then inlines.
    std::array<std::int8_t, kHandSize> lows;
    std::array<CardSet, kHandSize> runs;
    int found = 0;
    for (int s = 0; s < kSuitCount; ++s) {
        CardSet cards = legal & Lane(s);
        if (cards == 0)
            continue;
        // Runs of the seat's cards with nothing of anyone else's between them: one card each,
        // the lowest, stands for the run.
        int low = std::countr_zero(cards);
        CardSet group = CardSet(1) << low;
        cards &= cards - 1;
        while (cards != 0) {
            const int next = std::countr_zero(cards);
            cards &= cards - 1;
            if ((Between(low, next) & others) != 0) {
                lows[std::size_t(found)] = std::int8_t(low);
                runs[std::size_t(found++)] = group;
                group = 0;
            }
            group |= CardSet(1) << next;
            low = next;
        }
        lows[std::size_t(found)] = std::int8_t(low);
        runs[std::size_t(found++)] = group;
    }
    std::array<int, kHandSize> score;
    int n = 0;
    auto add = [&](int card, CardSet group) {
        const int suit = SuitOfId(card);
        const int lowness = card - suit * kRankCount;  // 0 for an ace, 12 for a two
        int value = 0;
        if (pos == 0) {
            const CardSet suitLeft = all & Lane(suit);
            const CardSet master = suitLeft & -suitLeft;
            const CardSet opponents = hand_[std::size_t((seat + 1) & 3)] | hand_[std::size_t((seat + 3) & 3)];
            const bool opponentRuffs =
                suit != 0 && (((hand_[std::size_t((seat + 1) & 3)] & Lane(suit)) == 0 &&
                               (hand_[std::size_t((seat + 1) & 3)] & kSpades) != 0) ||
                              ((hand_[std::size_t((seat + 3) & 3)] & Lane(suit)) == 0 &&
                               (hand_[std::size_t((seat + 3) & 3)] & kSpades) != 0));
            const CardSet partnerHand = hand_[std::size_t(partner)];
            if ((group & master) != 0)
                value = opponentRuffs ? 5 : 60 + (suit == 0 ? 5 : 0);
            else if ((partnerHand & master) != 0 && !opponentRuffs)
                value = 50 + lowness;
            else if (suit != 0 && (partnerHand & Lane(suit)) == 0 && (partnerHand & kSpades) != 0)
                // A lead for the partner to ruff, unless an opponent can ruff it too: then the
                // trumps of both sides go and the lead seldom gains.
                value = opponentRuffs ? 3 : 40 + lowness;
            else if (opponentRuffs)
                value = 2;
            else
                value = 10 + (12 - lowness) - ((opponents & suitLeft) == 0 ? 8 : 0);
        } else {
            // Whether the seat after this one could still beat a card: the third hand wins
            // cheaply what the fourth cannot top, the second plays low unless it surely wins.
            auto topped = [&](int by, int c) { return CouldBeat(hand_[std::size_t(by)], led, c); };
            const bool partnerWins = (winSeat & 1) == (seat & 1);
            const bool beats = Beats(card, winCard);
            const bool wastedSpade = suit == 0 && led != 0;
            const int after = (seat + 1) & 3;
            if (pos == 3) {
                if (partnerWins)
                    value = 30 + lowness - (beats ? 15 : 0) - (wastedSpade ? 10 : 0);
                else if (beats)
                    value = 60 + lowness;
                else
                    value = 20 + lowness - (wastedSpade ? 10 : 0);
            } else if (pos == 2) {
                const bool lastCannot = !topped(after, partnerWins ? winCard : card);
                if (partnerWins && lastCannot)
                    value = (beats ? 10 : 60) + lowness - (wastedSpade ? 10 : 0);
                else if (beats && !partnerWins)
                    // A ruff the fourth hand may top still makes it spend a trump: tried before
                    // the low cards.
                    value = (lastCannot ? 70 : wastedSpade ? 45 : 30) + lowness;
                else if (beats)
                    value = (!topped(after, card) ? 50 : 25) + lowness;
                else
                    value = 40 + lowness - (wastedSpade ? 10 : 0);
            } else {
                const bool sure = beats && !topped(after, card);
                if (sure)
                    value = 70 + lowness;
                else if (beats)
                    // A ruff the third hand may top still makes it spend its trump or its
                    // honour: tried before the discards; a follower's high card is not.
                    value = (wastedSpade ? 45 : 30) + lowness;
                else
                    value = 40 + lowness - (wastedSpade ? 10 : 0);
            }
        }
        // Of two discards, first the one from the longer suit: it keeps the seat's guards and
        // its short suits for ruffing.
        if (pos > 0 && suit != led && suit != int(Suit::Spades))
            value += Length(seat, suit);
        if (hint >= 0 && (group & (CardSet(1) << hint)) != 0)
            value += 100;
        // Of cards the rules of thumb rank alike, first the one that has refuted the most
        // lately in this seat and place; the rules of thumb still lead.
        value = value * 8 + int(std::bit_width(history_[HistoryAt(pos, seat, card)]));
        // Insertion by score, the best first; equal scores keep the order found.
        int at = n++;
        while (at > 0 && score[std::size_t(at - 1)] < value) {
            score[std::size_t(at)] = score[std::size_t(at - 1)];
            out[std::size_t(at)] = out[std::size_t(at - 1)];
            groups[std::size_t(at)] = groups[std::size_t(at - 1)];
            --at;
        }
        score[std::size_t(at)] = value;
        out[std::size_t(at)] = std::int8_t(card);
        groups[std::size_t(at)] = group;
    };
    for (int i = 0; i < found; ++i)
        add(lows[std::size_t(i)], runs[std::size_t(i)]);
    return n;
}

namespace {

// The card a finished trick's winner won with, among ranks when its rank decided the trick:
// when another card of its suit was played to it.
CardSet WinnerRank(CardSet trick, int winCard) {
    const CardSet bit = CardSet(1) << winCard;
    return (trick & ~bit & Lane(SuitOfId(winCard))) != 0 ? bit : 0;
}

// What a move that failed depended on, seen from the position it was made in, when every move
// had to fail: a card of the mover's run that the answer needed ranks the run in the other
// positions the answer stands for. Its lowest card, the one played, keeps the run whole there,
// so that the cards skipped as the same as it stay the same. A move that succeeded needs no
// such care: any position alike in the ranks has a card that does as well.
CardSet MoveRanks(CardSet childRanks, CardSet group, int card) {
    const CardSet bit = CardSet(1) << card;
    return (childRanks & group & ~bit) != 0 ? childRanks | bit : childRanks;
}

// The mover's other cards that a move that failed answers for: those of its suit, in hand,
// when the answer rested on no card of the suit as low as the card played nor on its run.
// Played instead, such a card is as low as the first against every rank the answer rested on,
// so it changes no trick's winner the answer looked at (a card that won uncontested wins
// uncontested too, the lengths being the same), no position it found in the table and no
// count of top cards: its answer is the same.
CardSet AnsweredAlike(CardSet childRanks, CardSet group, int card, CardSet hand) {
    if ((childRanks & group) != 0)
        return 0;
    const CardSet lane = Lane(SuitOfId(card));
    // Within a suit the lower bit is the higher rank: the lowest card that mattered is the
    // highest bit, and below holds every card of the suit lower than it.
    const CardSet below = lane & ~((CardSet(1) << std::bit_width(childRanks & lane)) - 1);
    const CardSet bit = CardSet(1) << card;
    return (below & bit) != 0 ? below & hand & ~bit : 0;
}

}  // namespace

bool DoubleDummy::TrickStart(int leader, int need, CardSet& ranks) {
    ranks = 0;
    if (Stopped())
        return false;
    const int left = CardsHeld(leader);
    if (need <= 0)
        return true;
    if (need > left)
        return false;
    if (left == 1) {
        int winSeat = leader, winCard = std::countr_zero(hand_[std::size_t(leader)]);
        CardSet trick = 0;
        for (int k = 0; k < kSeats; ++k) {
            const int seat = (leader + k) & 3;
            const int card = std::countr_zero(hand_[std::size_t(seat)]);
            trick |= CardSet(1) << card;
            if (k > 0 && Beats(card, winCard)) {
                winSeat = seat;
                winCard = card;
            }
        }
        ranks = WinnerRank(trick, winCard);
        return TeamOne(winSeat);
    }

    std::uint64_t k0 = 0, k1 = 0;
    MakeKey(leader, k0, k1);
    std::uint16_t tag = 0;
    const std::size_t at = Bucket(k0, k1, tag);
    // The bucket's brief is far away in memory: asked for now, it comes while the bounds
    // below are counted.
    PrefetchBrief(BriefOf(at));

    const bool max = TeamOne(leader);
    {
        // The bounds that need no search: the top trumps each side cannot lose, and the
        // tricks the leader cashes at once.
        CardSet r = 0;
        if (SureTrumps(0, r) >= need) {
            ranks = r;
            return true;
        }
        r = 0;
        if (left - SureTrumps(1, r) < need) {
            ranks = r;
            return false;
        }
        r = 0;
        const int quick = QuickTricksWithPartner(leader, max ? need : left - need + 1, r);
        if (max ? quick >= need : left - quick < need) {
            ranks = r;
            return max;
        }
    }

    std::array<std::uint32_t, 4> codes{};
    Holders(codes);
    int hint = -1;
    int hintQuality = -1;
    const CardSet all = hand_[0] | hand_[1] | hand_[2] | hand_[3];
    {
        const Entry* bucket = &table_[at];
        const Brief& brief = BriefOf(at);
        const std::uint32_t top = TopHolders(codes);
        // The slots in their order, as the hint depends on it; none of an earlier search.
        const SlotMask tagged = brief.Search == search_ ? SlotsTagged(brief.Tags, tag) : SlotMask{};
        for (std::size_t w = 0; w < tagged.size(); ++w) {
            for (std::uint64_t m = tagged[w]; m != 0; m &= m - 1) {
                const std::size_t i = w * 64 + std::size_t(std::countr_zero(m));
                // A slot that cannot match still gives a lead to try first when no slot nearer
                // does: read it only while there is no hint, and only when it holds a lead.
                const bool mayMatch = MayMatch(brief.Sigs[i], top);
                const bool hinted = (brief.Hinted[w] & (m & -m)) != 0;
                if (!mayMatch && (hint >= 0 || !hinted))
                    continue;
                const Entry& e = bucket[i];
                if (e.Key0 != k0 || e.Key1 != k1)
                    continue;
                const bool alike = Matches(e.Ranks, codes);
                if (alike && (e.Low >= need || e.High < need)) {
                    ranks = TopCards(all, e.Ranks);
                    return e.Low >= need;
                }
                // The lead that settled a position alike, else one whose top cards of each suit
                // it keeps have the same holders, else one of the same lengths: only the order
                // of the leads depends on it.
                const int quality = alike ? 2 : mayMatch ? 1 : 0;
                if (quality > hintQuality && e.BestSuit < kSuitCount) {
                    hintQuality = quality;
                    CardSet cards = all & Lane(e.BestSuit);
                    for (int r = 0; r < e.BestRank && cards != 0; ++r)
                        cards &= cards - 1;
                    if (cards != 0)
                        hint = std::countr_zero(cards);
                }
            }
        }
    }

    std::array<std::int8_t, kHandSize> moves;  // the first n only, as Moves fills them
    std::array<CardSet, kHandSize> groups;
    const CardSet legal = LegalByRules(hand_[std::size_t(leader)], 0, true, broken_);
    const int n = Moves(leader, legal, 0, leader, 0, 0, hint, moves, groups);
    bool result = !max;
    int best = -1;
    CardSet found = 0;
    CardSet answered = 0;  // leads a lead tried failed for as well
    for (int i = 0; i < n; ++i) {
        const int card = moves[std::size_t(i)];
        const CardSet bit = CardSet(1) << card;
        // Left out while no answer rested on its run: then the run is one of the low cards.
        if ((answered & bit) != 0 && (found & groups[std::size_t(i)]) == 0)
            continue;
        Take(leader, card);
        trick_ = bit;
        CardSet r = 0;
        const bool answer = Ply(leader, 1, leader, card, SuitOfId(card), need, r);
        trick_ = 0;
        PutBack(leader, card);
        if (stopped_)
            return false;
        if (answer == max) {
            history_[HistoryAt(0, leader, card)] += std::uint64_t(1) << left;
            result = max;
            best = card;
            found = r;
            break;
        }
        found |= MoveRanks(r, groups[std::size_t(i)], card);
        answered |= AnsweredAlike(r, groups[std::size_t(i)], card, hand_[std::size_t(leader)]);
    }
    ranks = found;
    Store(k0, k1, codes, found, left, result, need, best);
    return result;
}

int DoubleDummy::SureTaker(int leader, int pos, int winSeat, int winCard, int led, CardSet& ranks) const {
    // Whether a seat still to play this trick could beat card c.
    auto canBeat = [&](int by, int c) { return CouldBeat(hand_[std::size_t(by)], led, c); };
    // Whether no seat of the other side than side's, from the place from on, could beat c. The
    // lengths say so for a seat that cannot play a card of c's suit to the trick; for one that
    // can, c's rank does, with the holders of the cards above it.
    auto holds = [&](int side, int from, int c, CardSet& r) {
        const CardSet suit = Lane(SuitOfId(c));
        for (int k = from; k < kSeats; ++k) {
            const int by = (leader + k) & 3;
            if ((by & 1) == side)
                continue;
            if (canBeat(by, c))
                return false;
            const CardSet h = hand_[std::size_t(by)];
            const CardSet playable = (h & Lane(led)) != 0 ? h & Lane(led) : h;
            if ((playable & suit) != 0)
                r = CardSet(1) << c;
        }
        return true;
    };
    // The card winning the trick, when nobody of the other side can beat it; its rank decides
    // too when it beat a card of its suit already played.
    if (holds(winSeat & 1, pos, winCard, ranks)) {
        ranks |= WinnerRank(trick_, winCard);
        return winSeat & 1;
    }
    ranks = 0;
    // Or the highest card of the seat to play, when it beats that card and nobody of the other
    // side after it can beat it.
    const int seat = (leader + pos) & 3;
    const CardSet h = hand_[std::size_t(seat)];
    const CardSet ofLed = h & Lane(led);
    const CardSet pick = ofLed != 0 ? ofLed : h & kSpades;
    if (pick != 0) {
        const int c = std::countr_zero(pick);
        // Beating a card of its own suit, its rank decides that too.
        if (Beats(c, winCard) && holds(seat & 1, pos + 1, c, ranks)) {
            if (SuitOfId(c) == SuitOfId(winCard))
                ranks = CardSet(1) << c;
            return seat & 1;
        }
        ranks = 0;
    }
    return -1;
}

bool DoubleDummy::Ply(int leader, int pos, int winSeat, int winCard, int led, int need, CardSet& ranks) {
    if (Stopped())
        return false;
    const int seat = (leader + pos) & 3;
    {
        // The trick in progress settles the question when the side that needs only this trick,
        // team 1 needing one more or team 2 keeping it from all of them, is sure to take it.
        const int left = CardsHeld(seat);
        if (need <= 1 || need >= left) {
            CardSet r = 0;
            const int side = SureTaker(leader, pos, winSeat, winCard, led, r);
            if ((side == 0 && need <= 1) || (side == 1 && need >= left)) {
                ranks = r;
                return side == 0;
            }
        }
    }
    const CardSet legal = LegalByRules(hand_[std::size_t(seat)], SuitBit(Suit(led)), false, broken_);
    std::array<std::int8_t, kHandSize> moves;  // the first n only, as Moves fills them
    std::array<CardSet, kHandSize> groups;
    const int n = Moves(seat, legal, pos, winSeat, winCard, led, -1, moves, groups);
    const bool max = TeamOne(seat);
    CardSet found = 0;
    CardSet answered = 0;  // cards a card tried failed for as well
    for (int i = 0; i < n; ++i) {
        const int card = moves[std::size_t(i)];
        const CardSet bit = CardSet(1) << card;
        if ((answered & bit) != 0 && (found & groups[std::size_t(i)]) == 0)
            continue;
        const bool wasBroken = broken_;
        Take(seat, card);
        trick_ |= bit;
        // As the game has it: a spade played to a side-suit lead breaks spades.
        if (SuitOfId(card) == int(Suit::Spades) && led != int(Suit::Spades))
            broken_ = true;
        const bool wins = Beats(card, winCard);
        const int nextWinSeat = wins ? seat : winSeat;
        const int nextWinCard = wins ? card : winCard;
        bool answer;
        CardSet r = 0;
        if (pos == kSeats - 1) {
            const CardSet trick = trick_;
            trick_ = 0;
            answer = TrickStart(nextWinSeat, need - (TeamOne(nextWinSeat) ? 1 : 0), r);
            trick_ = trick;
            r |= WinnerRank(trick, nextWinCard);
        } else {
            answer = Ply(leader, pos + 1, nextWinSeat, nextWinCard, led, need, r);
        }
        broken_ = wasBroken;
        trick_ &= ~bit;
        PutBack(seat, card);
        if (stopped_)
            return false;
        if (answer == max) {
            history_[HistoryAt(pos, seat, card)] += std::uint64_t(2) << CardsHeld(seat);
            ranks = r;
            return max;
        }
        found |= MoveRanks(r, groups[std::size_t(i)], card);
        answered |= AnsweredAlike(r, groups[std::size_t(i)], card, hand_[std::size_t(seat)]);
    }
    ranks = found;
    return !max;
}

int DoubleDummy::PlayOut() {
    // A first answer for the search to step from: the hand played to its end with every seat
    // taking the card the search would try first, a line both sides play fairly well: off by
    // two or more on a quarter of whole deals, where a count of high cards and trumps was on
    // 40%. The club rule of the first trick is left out. Only how many questions are asked
    // depends on it, never the answer.
    const std::array<CardSet, kSeats> hands = hand_;
    const std::uint64_t lengths = lengths_;
    const CardSet trick = trick_;
    const bool broken = broken_;
    int leader = leader_, pos = played_, winSeat = winSeat_, winCard = winCard_, led = led_;
    int teamOne = 0;
    std::array<std::int8_t, kHandSize> moves;  // the first n only, as Moves fills them
    std::array<CardSet, kHandSize> groups;
    while (hand_[std::size_t((leader + pos) & 3)] != 0) {
        const int seat = (leader + pos) & 3;
        const CardSet legal =
            LegalByRules(hand_[std::size_t(seat)], pos == 0 ? SuitSet(0) : SuitBit(Suit(led)), pos == 0, broken_);
        Moves(seat, legal, pos, winSeat, winCard, led, -1, moves, groups);
        const int card = moves[0];
        const CardSet bit = CardSet(1) << card;
        Take(seat, card);
        trick_ |= bit;
        if (pos == 0) {
            led = SuitOfId(card);
            winSeat = seat;
            winCard = card;
        } else {
            if (SuitOfId(card) == int(Suit::Spades) && led != int(Suit::Spades))
                broken_ = true;
            if (Beats(card, winCard)) {
                winSeat = seat;
                winCard = card;
            }
        }
        if (pos == kSeats - 1) {
            teamOne += TeamOne(winSeat);
            leader = winSeat;
            pos = 0;
            trick_ = 0;
        } else {
            ++pos;
        }
    }
    hand_ = hands;
    lengths_ = lengths;
    trick_ = trick;
    broken_ = broken;
    return teamOne;
}

int DoubleDummy::Solve(const TableState& state, int guess) {
    Load(state);
    return StepFrom(TricksLeft(state), guess >= 0 ? guess : PlayOut(), [&](int need) { return Test(need); });
}

bool DoubleDummy::FirstTrickTest(const TableState& state, int need) {
    ++nodes_;
    if (CardsInTrick(state) == kSeats) {
        TableState next = state;
        const int winner = FinishTrick(next);
        StartTrick(next);
        Load(next);
        CardSet ranks = 0;
        return TrickStart(winner - 1, need - (TeamOf(winner) == 1 ? 1 : 0), ranks);
    }
    const int seat = SeatToPlay(state);
    const int position = CardsInTrick(state) + 1;
    const CardSet legal = LegalCards(state, seat, position, ChooseForPosition(state, seat, position));
    const bool max = TeamOf(seat) == 1;
    for (CardSet m = legal; m != 0 && !stopped_; m &= m - 1) {
        TableState next = state;
        PlayCard(next, seat, Card::FromId(std::countr_zero(m)));
        if (FirstTrickTest(next, need) == max)
            return max;
    }
    return !max;
}

int DoubleDummy::FirstTrickValue(const TableState& state, int guess) {
    Load(state);
    if (guess < 0)
        guess = PlayOut();
    return StepFrom(TricksLeft(state), guess, [&](int need) { return FirstTrickTest(state, need); });
}

int DoubleDummy::TeamOneTricks(const TableState& state, int guess) {
    int teamOne = 0;
    const TableState s = Settled(state, teamOne);
    if (s.TrickNumber >= 1 && s.TrickNumber <= kHandSize && TricksLeft(s) > 0) {
        const int inner = guess >= 0 ? std::max(0, guess - teamOne) : -1;
        teamOne += ClubRuleApplies(s) ? FirstTrickValue(s, inner) : Solve(s, inner);
    }
    return teamOne;
}

int DoubleDummy::Tricks(const TableState& state, int team) {
    assert(team == 1 || team == 2);
    const int teamOne = TeamOneTricks(state, -1);
    return team == 1 ? teamOne : TricksLeft(state) - teamOne;
}

std::array<std::int8_t, kDeckSize> DoubleDummy::CardTricks(const TableState& state) {
    std::array<std::int8_t, kDeckSize> out{};
    out.fill(-1);
    int teamOne = 0;
    const TableState s = Settled(state, teamOne);
    if (s.TrickNumber < 1 || s.TrickNumber > kHandSize || TricksLeft(s) == 0)
        return out;
    const int seat = SeatToPlay(s);
    const int position = CardsInTrick(s) + 1;
    const int team = TeamOf(seat);
    const int taken = team == 1 ? teamOne : TricksLeft(state) - TricksLeft(s) - teamOne;
    const CardSet legal = LegalCards(s, seat, position, ChooseForPosition(s, seat, position));
    // Cards still to play or on the table: a card of the seat's with none of these between it
    // and the next of the seat's plays as that one does, so that one solve answers for both.
    CardSet live = 0;
    for (int i = 1; i <= kSeats; ++i)
        live |= s.Players[i].Hand;
    for (const Card card : s.Trick)
        live |= SetOf(card);
    // Each solve steps from the answer before it: cards of one seat seldom differ by much, and
    // only how many questions are asked depends on the guess.
    int guess = -1;
    for (CardSet m = legal; m != 0;) {
        const int first = std::countr_zero(m);
        CardSet run = CardSet(1) << first;
        m &= m - 1;
        for (int last = first; m != 0 && SuitOfId(std::countr_zero(m)) == SuitOfId(first) &&
                               (Between(last, std::countr_zero(m)) & live) == 0;
             m &= m - 1) {
            last = std::countr_zero(m);
            run |= CardSet(1) << last;
        }
        TableState next = s;
        PlayCard(next, seat, Card::FromId(first));
        guess = TeamOneTricks(next, guess);
        const int tricks = taken + (team == 1 ? guess : TricksLeft(next) - guess);
        for (CardSet r = run; r != 0; r &= r - 1)
            out[std::size_t(std::countr_zero(r))] = std::int8_t(tricks);
    }
    return out;
}

std::optional<std::array<std::int8_t, kDeckSize>> DoubleDummy::CardTricksWithin(const TableState& state,
                                                                                std::uint64_t nodes) {
    Clear();
    stopped_ = false;
    limit_ = nodes_ + nodes;
    const auto out = CardTricks(state);
    limit_ = ~std::uint64_t(0);
    if (stopped_) {
        stopped_ = false;
        return std::nullopt;
    }
    return out;
}

}  // namespace trickmere
