// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/save_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "core/trick.h"
#include "savegame/format2_board.h"
#include "savegame/reachable_state.h"

namespace trickmere {

namespace {

// Turns a saved game into the bytes of a file and back, refusing what is not whole or could not be
// reached by play. EncodeSavedGame writes a body point by point and puts a header with version,
// length and CRC before it. DecodeSavedGame checks those first, then reads the body with a Reader
// that keeps the first problem it meets, and last asks whether play can lead to the result. The
// Write and Read functions come in pairs that must name the same fields in the same order, because
// nothing in the bytes labels a field. Fields added by later formats are read only when the file's
// version has them.
constexpr std::uint8_t kNoSuit = 0xFF;
// The first format with the house rules: the nil marks, the bags and the hand's nil results.
constexpr std::uint16_t kHouseRulesVersion = 3;
// The first format with the house rule that the bidding starts at the leader.
constexpr std::uint16_t kBidFromLeaderVersion = 4;
// The first format whose score card keeps each hand's nils, penalties and the bags carried.
constexpr std::uint16_t kScoreCardMarksVersion = 4;
// The first format that keeps the order of the hand's cards as they were played.
constexpr std::uint16_t kPlayOrderVersion = 5;

// Collects the bytes in memory, numbers with their lowest byte first whatever the machine, so the
// layout does not depend on how the platform stores integers or pads structs.
class Writer {
  public:
    // Only the low byte is kept, so a caller must pass a value that fits or one it has already cut
    // down.
    void U8(unsigned value) { bytes_.push_back(static_cast<unsigned char>(value)); }
    void Flag(bool value) { U8(value ? 1 : 0); }
    void U16(unsigned value) {
        for (int i = 0; i < 2; ++i)
            U8((value >> (8 * i)) & 0xFF);
    }
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01, the order in which Reader::Number
    // puts it together again.
    void U32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            U8((value >> (8 * i)) & 0xFF);
    }
    void U64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            U8(unsigned((value >> (8 * i)) & 0xFF));
    }
    // The length goes first as four bytes, with no terminator after the text, so a text may hold
    // any byte, zero included.
    void Text(const std::string& text) {
        U32(std::uint32_t(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    void Bytes(std::span<const unsigned char> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    // Hands out the buffer itself and not a copy, which lets the encoder measure it, sum it and
    // finally move it out.
    std::vector<unsigned char>& Out() { return bytes_; }

  private:
    std::vector<unsigned char> bytes_;
};

// Reads until the first thing wrong, then reads nothing more: the caller checks Ok() once.
class Reader {
  public:
    // Only a view of the bytes is held, so the buffer behind it must outlive the reader and every
    // span that Bytes returns.
    explicit Reader(std::span<const unsigned char> bytes, std::uint16_t version = kSaveVersion)
        : bytes_(bytes), version_(version) {}

    // The format being read: a field added in a later one is left as its default.
    bool Has(std::uint16_t since) const { return version_ >= since; }

    bool Ok() const { return problem_ == ContentProblem::None; }
    ContentProblem Problem() const { return problem_; }
    // Checked once the whole body is read: bytes left over mean that writer and reader disagree
    // about the layout.
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - at_; }
    // The first problem stays. What follows a failed read is only its consequence, so a later
    // complaint must not replace the cause.
    void Fail(ContentProblem problem) {
        if (problem_ == ContentProblem::None)
            problem_ = problem;
    }
    // A value no game holds.
    void Check(bool good) {
        if (!good)
            Fail(ContentProblem::Damaged);
    }

    // Takes size bytes, lowest first, and moves on by as many. After any failure, or with too few
    // bytes left, it returns 0 and does not move, so the functions that read fields can run to
    // their end without testing each one. That 0 is no value from the file: whatever would act on
    // it must check Ok() first.
    std::uint64_t Number(int size) {
        if (!Ok() || bytes_.size() - at_ < std::size_t(size)) {
            Fail(ContentProblem::CutShort);
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t(bytes_[at_ + std::size_t(i)]) << (8 * i);
        at_ += std::size_t(size);
        return value;
    }
    std::uint8_t U8() { return std::uint8_t(Number(1)); }
    std::uint16_t U16() { return std::uint16_t(Number(2)); }
    std::uint32_t U32() { return std::uint32_t(Number(4)); }
    std::uint64_t U64() { return Number(8); }
    // Only 0 and 1 are written for a flag, so any other byte shows that the reader is out of step
    // or the data is wrong.
    bool Flag() {
        const std::uint8_t value = U8();
        Check(value <= 1);
        return value == 1;
    }
    // Returns a view into the input, empty on failure. The size is compared with what is left, not
    // added to the position, so a huge size cannot overflow the test.
    std::span<const unsigned char> Bytes(std::size_t size) {
        if (!Ok() || bytes_.size() - at_ < size) {
            Fail(ContentProblem::CutShort);
            return {};
        }
        const auto span = bytes_.subspan(at_, size);
        at_ += size;
        return span;
    }
    // The length is checked inside Bytes before the string is made, so a false length of four
    // billion fails as cut short and allocates nothing.
    std::string Text() {
        const std::uint32_t size = U32();
        const auto bytes = Bytes(size);
        return std::string(bytes.begin(), bytes.end());
    }

  private:
    std::span<const unsigned char> bytes_;
    std::uint16_t version_;
    // Never passes the end of the bytes, which keeps the subtractions from the size above zero or
    // at it.
    std::size_t at_ = 0;
    ContentProblem problem_ = ContentProblem::None;
};

// --- The table's state ---------------------------------------------------------------------
NilBid ReadNil(Reader& r) {
    const std::uint8_t value = r.U8();
    // Compares with the last enumerator, so a kind of nil added after Blind has to move this
    // bound.
    r.Check(value <= std::uint8_t(NilBid::Blind));
    // The byte becomes an enumerator only when it passed; otherwise a harmless default goes back
    // and the failure stays recorded in the reader.
    return r.Ok() ? NilBid(value) : NilBid::None;
}


void WriteCard(Writer& w, Card card) {
    w.U8(unsigned(card.Id()));
}

Card ReadCard(Reader& r) {
    const std::uint8_t id = r.U8();
    // A blank is a legal card here, since tricks have empty places. Where a blank is not allowed,
    // the caller has to refuse it.
    r.Check(id < kDeckSize || id == Card::kBlankId);
    return r.Ok() ? Card::FromId(id) : Card();
}

Suit ReadSuit(Reader& r) {
    const std::uint8_t value = r.U8();
    r.Check(value < kSuitCount);
    return r.Ok() ? Suit(value) : Suit::Spades;
}

std::uint8_t ReadSeatOrNone(Reader& r) {
    const std::uint8_t seat = r.U8();
    // Seats count from 1 to kSeats and 0 stands for no seat. The number is returned even when
    // refused, so Ok() must hold before it is used as an index.
    r.Check(seat <= kSeats);
    return seat;
}

void WritePlayer(Writer& w, const Player& p) {
    // ReadPlayer mirrors this order. A new field belongs behind a new format number there, or
    // older files would be read out of step.
    w.U64(p.Dealt);
    w.U64(p.Hand);
    for (const Suit suit : p.SuitOrder)
        w.U8(unsigned(suit));
    // The count goes first because the list varies in length; the suits follow from the front of
    // the list, which is the newest.
    w.U8(unsigned(p.ShownOut.Size()));
    for (int i = 0; i < p.ShownOut.Size(); ++i)
        w.U8(unsigned(p.ShownOut.At(i)));
    w.U8(p.Bid);
    w.U8(p.Tricks);
    w.Flag(p.SpadeHeavy);
    w.U8(unsigned(p.Nil));
}

Player ReadPlayer(Reader& r) {
    Player p;
    p.Dealt = r.U64();
    p.Hand = r.U64();
    // Every card still in hand must be one that was dealt, and no bit outside the deck may be set
    // in either set.
    r.Check((p.Dealt & ~kWholeDeck) == 0 && (p.Hand & ~p.Dealt) == 0 && CountCards(p.Dealt) <= kHandSize);
    SuitSet order = 0;
    for (Suit& suit : p.SuitOrder) {
        suit = ReadSuit(r);
        order |= SuitBit(suit);
    }
    // The mask is full only if every suit turned up, so an order that repeats one suit and lacks
    // another is refused.
    r.Check(order == kAllSuits && p.SuitOrder[0] == Suit::Spades);
    const std::uint8_t shownOut = r.U8();
    r.Check(shownOut <= kSuitCount);
    std::array<Suit, kSuitCount> newestFirst{};
    SuitSet seen = 0;
    // The Ok() test also guards the index: a count above kSuitCount has already failed, so the
    // loop never starts and the array is not overrun.
    for (int i = 0; r.Ok() && i < shownOut; ++i) {
        newestFirst[std::size_t(i)] = ReadSuit(r);
        r.Check(!HasSuit(seen, newestFirst[std::size_t(i)]));
        seen |= SuitBit(newestFirst[std::size_t(i)]);
    }
    // Each suit added goes to the front, so the oldest is added first.
    for (int i = r.Ok() ? shownOut - 1 : -1; i >= 0; --i)
        p.ShownOut.Add(newestFirst[std::size_t(i)]);
    p.Bid = r.U8();
    p.Tricks = r.U8();
    r.Check(p.Bid <= kHandSize && p.Tricks <= kHandSize);
    p.SpadeHeavy = r.Flag();
    if (r.Has(kHouseRulesVersion)) {
        p.Nil = ReadNil(r);
        // A nil is a bid of no tricks, so a nil mark beside any other bid contradicts itself.
        r.Check(p.Nil == NilBid::None || p.Bid == 0);
    }
    return p;
}

void WriteState(Writer& w, const TableState& s) {
    // The generator's words are kept with the cards, so a resumed game goes on with the same
    // random sequence.
    for (const std::uint64_t word : s.Rng.State())
        w.U64(word);
    for (const Suit suit : s.Suits)
        w.U8(unsigned(suit));
    for (const Player& p : s.Players)
        WritePlayer(w, p);
    for (const Card card : s.Trick)
        WriteCard(w, card);
    w.U64(s.Gone);
    w.U8(s.Leader);
    w.U8(s.FirstLeader);
    w.U8(s.TrickNumber);
    // A suit's number is below kSuitCount, so 0xFF cannot be taken for one when no suit has been
    // led.
    w.U8(s.LedSuit ? unsigned(*s.LedSuit) : kNoSuit);
    w.U8(s.WinningSeat);
    w.U8(s.TurnSeat);
    w.Flag(s.SpadesBroken);
    w.Flag(s.FirstHand);
    w.Flag(s.Interactive);
    for (const TeamScore& team : s.TeamScores) {
        w.U8(team.Bid);
        w.U8(team.Tricks);
        // Scores can be negative and go out as their 16-bit pattern: -50 is written as 65486, and
        // the reader's cast to int16_t makes it -50 again. A score outside the 16-bit range would
        // not survive.
        w.U16(std::uint16_t(team.HandScore));
        w.U16(std::uint16_t(team.Total));
        w.U8(team.Bags);
        w.U8(team.BagPenalties);
        w.U16(std::uint16_t(team.NilScore));
        w.U8(team.NilTricks);
        for (const NilResult& nil : team.Nils) {
            w.U8(unsigned(nil.Bid));
            w.Flag(nil.Made);
        }
    }
    const RuleOptions& o = s.Options;
    w.U16(std::uint16_t(o.EndingScore));
    for (const bool flag : {o.SuggestBid, o.SuggestMove, o.PlayWithSandbags, o.HumanPlays, o.LowestClubFirst,
                            o.FirstHandBidsItself, o.TenForTwo, o.ShowStatistics})
        w.Flag(flag);
    // Apart from the flags above because they came later: the reader takes the first three from
    // format 3 on and the last from format 4 on. The order here must keep to that.
    for (const bool flag : {o.Nil, o.BlindNil, o.BagPenalty, o.BidFromLeader})
        w.Flag(flag);
    // As far as the cards played this hand, and up to the first blank: a table resumed from an
    // older file without its hand's record knows only the cards played since.
    const CardSet thisHand = PlayedThisHand(s);
    int played = 0;
    while (played < CountCards(thisHand) && !s.PlayOrder[std::size_t(played)].IsBlank())
        ++played;
    w.U8(unsigned(played));
    for (int k = 0; k < played; ++k)
        WriteCard(w, s.PlayOrder[std::size_t(k)]);
}

// Format 2 kept the game loop's flags on the table; what they said is where the game stands.
struct LoopFlags {
    // Both stay false for later formats, which store the step itself and never consult them.
    bool NewGame = false;
    bool NewHand = false;
};

TableState ReadState(Reader& r, int version, LoopFlags& flags) {
    Random::Words words{};
    for (std::uint64_t& word : words)
        word = r.U64();
    // The generator never leaves the all-zero state, nor ever reaches it.
    r.Check(std::any_of(words.begin(), words.end(), [](std::uint64_t w) { return w != 0; }));
    TableState s(Random::FromState(words));
    SuitSet suits = 0;
    for (Suit& suit : s.Suits) {
        suit = ReadSuit(r);
        suits |= SuitBit(suit);
    }
    // All suits must be present, and spades must stand at index 1.
    r.Check(suits == kAllSuits && s.Suits[1] == Suit::Spades);
    CardSet dealt = 0;
    for (Player& p : s.Players) {
        p = ReadPlayer(r);
        // No card may have been dealt to two players; the running set holds what the earlier seats
        // got.
        r.Check((dealt & p.Dealt) == 0);
        dealt |= p.Dealt;
    }
    for (Card& card : s.Trick)
        card = ReadCard(r);
    s.Gone = r.U64();
    r.Check((s.Gone & ~kWholeDeck) == 0);
    s.Leader = ReadSeatOrNone(r);
    s.FirstLeader = ReadSeatOrNone(r);
    s.TrickNumber = r.U8();
    // One past the last trick is accepted as well, so with thirteen cards to a hand 14 passes and
    // 15 does not.
    r.Check(s.TrickNumber <= kHandSize + 1);
    const std::uint8_t led = r.U8();
    r.Check(led < kSuitCount || led == kNoSuit);
    // Without a led suit the optional stays empty, as it was in the new state.
    if (r.Ok() && led != kNoSuit)
        s.LedSuit = Suit(led);
    s.WinningSeat = ReadSeatOrNone(r);
    s.TurnSeat = ReadSeatOrNone(r);
    s.SpadesBroken = r.Flag();
    // Format 2 has seven flags here where later ones have two. All seven must be read to stay in
    // step, though the last three are dropped after their check.
    if (version == 2) {
        bool stop = false, abandoned = false, running = false;
        for (bool* flag : {&flags.NewGame, &flags.NewHand, &s.FirstHand, &s.Interactive, &stop, &abandoned, &running})
            *flag = r.Flag();
    } else {
        s.FirstHand = r.Flag();
        s.Interactive = r.Flag();
    }
    for (TeamScore& team : s.TeamScores) {
        team.Bid = r.U8();
        team.Tricks = r.U8();
        team.HandScore = std::int16_t(r.U16());
        team.Total = std::int16_t(r.U16());
        // Format 2 ends a team's entry here; its bags and nil results keep their defaults.
        if (!r.Has(kHouseRulesVersion))
            continue;
        team.Bags = r.U8();
        team.BagPenalties = r.U8();
        team.NilScore = std::int16_t(r.U16());
        team.NilTricks = r.U8();
        // Ten bags are never carried, so 0 to 9 is the whole range.
        r.Check(team.Bags < 10 && team.NilTricks <= kHandSize);
        for (NilResult& nil : team.Nils) {
            nil.Bid = ReadNil(r);
            nil.Made = r.Flag();
        }
    }
    RuleOptions& o = s.Options;
    o.EndingScore = std::int16_t(r.U16());
    for (bool* flag : {&o.SuggestBid, &o.SuggestMove, &o.PlayWithSandbags, &o.HumanPlays, &o.LowestClubFirst,
                       &o.FirstHandBidsItself, &o.TenForTwo, &o.ShowStatistics})
        *flag = r.Flag();
    // Options that the file's format did not know keep the defaults of RuleOptions.
    if (r.Has(kHouseRulesVersion))
        for (bool* flag : {&o.Nil, &o.BlindNil, &o.BagPenalty})
            *flag = r.Flag();
    if (r.Has(kBidFromLeaderVersion))
        o.BidFromLeader = r.Flag();
    if (r.Has(kPlayOrderVersion)) {
        const int played = r.U8();
        // Bounds the count before it is used as an index into PlayOrder, which has room for one
        // deck.
        r.Check(played <= kDeckSize);
        CardSet seen = 0;
        for (int k = 0; k < played && r.Ok(); ++k) {
            const Card card = ReadCard(r);
            r.Check(!card.IsBlank() && !Contains(seen, card));
            seen |= SetOf(card);
            s.PlayOrder[std::size_t(k)] = card;
        }
        // The list may be shorter than the cards played, as WriteState stops at the first blank,
        // but it may not name a card that was not played this hand.
        r.Check((seen & ~PlayedThisHand(s)) == 0 && CountCards(seen) == played);
    }
    return s;
}

// --- The score card ------------------------------------------------------------------------

constexpr std::uint8_t kNoBidByte = 0xFF;
// Two seats bid at most all the tricks each.
constexpr int kMaxTeamBid = 2 * kHandSize;

constexpr std::uint8_t kNoBagsByte = 0xFF;
// Nine bags carried and thirteen more make two penalties at most in one hand.
constexpr int kMaxPenaltiesAHand = 2;

void ReadCellMarks(Reader& r, ScoreCell& cell) {
    for (NilResult& nil : cell.Nils) {
        nil.Bid = ReadNil(r);
        nil.Made = r.Flag();
        // A nil can only have been made if one was bid.
        r.Check(nil.Bid != NilBid::None || !nil.Made);
    }
    const std::uint8_t bags = r.U8();
    r.Check(bags < 10 || bags == kNoBagsByte);
    // The byte that marks an absent count becomes kNoBags again, which keeps no bags recorded
    // apart from zero bags carried.
    cell.Bags = bags == kNoBagsByte ? kNoBags : int(bags);
    cell.BagPenalties = r.U8();
    r.Check(cell.BagPenalties <= kMaxPenaltiesAHand);
}

void WriteSheet(Writer& w, const ScoreCard& card) {
    // The row count leads because the reader has to make the rows before it can fill them.
    w.U32(std::uint32_t(card.Rows()));
    for (int row = 0; row < card.Rows(); ++row)
        for (const ScoreCell& cell : card.RowAt(row)) {
            w.Text(cell.Text);
            w.Flag(cell.Underlined);
            w.U8(cell.Bid == kNoTeamBid ? kNoBidByte : unsigned(cell.Bid));
            for (const NilResult& nil : cell.Nils) {
                w.U8(unsigned(nil.Bid));
                w.Flag(nil.Made);
            }
            w.U8(cell.Bags == kNoBags ? kNoBagsByte : unsigned(cell.Bags));
            w.U8(unsigned(cell.BagPenalties));
        }
    w.U32(std::uint32_t(card.CurrentRow()));
}

ScoreCard ReadSheet(Reader& r, std::uint16_t version) {
    ScoreCard card;
    const std::uint32_t rows = r.U32();
    // Each row takes at least ten bytes, which bounds the count by what is left to read: a
    // count no file of this size can hold is refused before anything is made for it.
    r.Check(rows >= 2 && rows <= r.Left() / 10);
    // Counts from 2 because a new card is taken to have its first two rows already; only the
    // others are added.
    for (std::uint32_t row = 2; r.Ok() && row < rows; ++row)
        card.AddRow();
    for (int row = 0; r.Ok() && row < card.Rows(); ++row)
        for (int col = 0; col < 2; ++col) {
            ScoreCell& cell = card.Cell(row, col);
            cell.Text = r.Text();
            cell.Underlined = r.Flag();
            if (version >= 3) {
                const std::uint8_t bid = r.U8();
                r.Check(bid <= kMaxTeamBid || bid == kNoBidByte);
                cell.Bid = bid == kNoBidByte ? kNoTeamBid : int(bid);
            }
            if (version >= kScoreCardMarksVersion)
                ReadCellMarks(r, cell);
        }
    const std::uint32_t current = r.U32();
    // Row 0 can never be the current one, and the row must be among those just read.
    r.Check(current >= 1 && current < rows);
    if (r.Ok())
        card.SetCurrentRow(int(current));
    return card;
}

// --- The records of the hand in play -------------------------------------------------------

void WriteRecord(Writer& w, const HandRecord& record) {
    for (const Suit suit : record.Suits)
        w.U8(unsigned(suit));
    // The rates are kept bit for bit, so they come back exactly as they were, without the rounding
    // a decimal text could bring.
    for (const float rate : record.Rates)
        w.U32(std::bit_cast<std::uint32_t>(rate));
    // The reader walks the seats by number from 1 to kSeats, so this loop has to yield them in
    // that same order.
    for (const auto& hand : record.Hands)
        for (const Card card : hand)
            WriteCard(w, card);
    w.U8(unsigned(record.Leader));
    w.Flag(record.LowestClubFirst);
    w.Flag(record.Bid);
    for (const int bid : record.Bids)
        w.U8(unsigned(bid));
    for (const TrickRecord& trick : record.Tricks) {
        w.U8(unsigned(trick.Leader));
        for (const Card card : trick.Cards)
            WriteCard(w, card);
        w.U8(unsigned(trick.Winner));
    }
    w.U8(unsigned(record.TricksPlayed));
    w.U32(std::uint32_t(record.HandNumber));
    w.U64(std::uint64_t(record.Finished));
    w.Flag(record.ExpertPlayers);
    w.U64(record.ExpertSeed);
    w.U64(record.FileNumber);
    for (const NilBid nil : record.Nils)
        w.U8(unsigned(nil));
    w.Flag(record.HouseRules);
    for (const bool flag : {record.Sandbags, record.Nil, record.BlindNil, record.BagPenalty})
        w.Flag(flag);
    for (int t = 1; t <= 2; ++t) {
        // Signed totals go through int16_t as the team scores do; ReadRecord reverses it.
        w.U16(std::uint16_t(std::int16_t(record.Totals[t])));
        w.U8(unsigned(record.Bags[t]));
    }
    w.Flag(record.BidFromLeader);
}

// A record of the deal the game holds: every seat's cards are the ones it was dealt. Without a
// game (the last hand, of another deal), a deal of its own: thirteen cards a seat, none twice.
HandRecord ReadRecord(Reader& r, const TableState* game) {
    HandRecord record;
    SuitSet suits = 0;
    for (Suit& suit : record.Suits) {
        suit = ReadSuit(r);
        suits |= SuitBit(suit);
    }
    r.Check(suits == kAllSuits);
    CardSet dealt = 0;
    // As the learned table's own file holds them: every bit pattern is a rate read back.
    for (float& rate : record.Rates)
        rate = std::bit_cast<float>(r.U32());
    for (int seat = 1; seat <= kSeats; ++seat) {
        CardSet cards = 0;
        for (Card& card : record.Hands[seat]) {
            card = ReadCard(r);
            // Blanks are left out, and a card listed twice enters the set once, so either leaves
            // the set short of a full hand in the checks below.
            if (r.Ok() && !card.IsBlank())
                cards |= SetOf(card);
        }
        if (game) {
            // Ties the record to the game: a record of another deal does not pass, even when it is
            // well formed in itself.
            r.Check(cards == game->Players[seat].Dealt);
        } else {
            r.Check(CountCards(cards) == kHandSize && (cards & dealt) == 0);
            dealt |= cards;
        }
    }
    record.Leader = ReadSeatOrNone(r);
    record.LowestClubFirst = r.Flag();
    record.Bid = r.Flag();
    for (int& bid : record.Bids) {
        bid = r.U8();
        r.Check(bid <= kHandSize);
    }
    for (TrickRecord& trick : record.Tricks) {
        trick.Leader = ReadSeatOrNone(r);
        for (Card& card : trick.Cards)
            card = ReadCard(r);
        trick.Winner = ReadSeatOrNone(r);
    }
    record.TricksPlayed = r.U8();
    r.Check(record.TricksPlayed <= kHandSize);
    const std::uint32_t hand = r.U32();
    // Checked before the conversion, so the unsigned number always fits the int it becomes.
    r.Check(hand <= std::uint32_t(std::numeric_limits<int>::max()));
    record.HandNumber = int(hand);
    record.Finished = std::int64_t(r.U64());
    record.ExpertPlayers = r.Flag();
    record.ExpertSeed = r.U64();
    // A record of format 2 ends here, and the fields that follow keep their defaults.
    if (!r.Has(kHouseRulesVersion))
        return record;
    record.FileNumber = r.U64();
    for (int seat = 1; seat <= kSeats; ++seat) {
        record.Nils[seat] = ReadNil(r);
        // Relies on the bids having been read above: a seat with a nil mark must have bid 0.
        r.Check(record.Nils[seat] == NilBid::None || record.Bids[seat] == 0);
    }
    record.HouseRules = r.Flag();
    for (bool* flag : {&record.Sandbags, &record.Nil, &record.BlindNil, &record.BagPenalty})
        *flag = r.Flag();
    for (int t = 1; t <= 2; ++t) {
        record.Totals[t] = std::int16_t(r.U16());
        record.Bags[t] = r.U8();
        r.Check(record.Bags[t] < 10);
    }
    if (r.Has(kBidFromLeaderVersion))
        record.BidFromLeader = r.Flag();
    return record;
}

// These numbers are stored in the file, so they must not be renumbered.
enum LastHandByte : std::uint8_t { kNoLastHand = 0, kOwnLastHand = 1, kLastHandAsNow = 2 };

// now: the records of the point waited at, whose last hand a take-back point shares (they are
// of the same hand); nothing when writing that point itself.
void WriteRecords(Writer& w, const HandInPlay& records, const HandInPlay* now) {
    // A flag goes before each optional part, and its fields follow only when it is set.
    w.Flag(records.Record.has_value());
    if (records.Record)
        WriteRecord(w, *records.Record);
    w.Flag(records.Bid.has_value());
    if (records.Bid) {
        w.U8(unsigned(records.Bid->Suggested));
        w.U8(unsigned(records.Bid->Chosen));
    }
    if (!records.LastHand) {
        w.U8(kNoLastHand);
    } else if (now && now->LastHand == records.LastHand) {
        w.U8(kLastHandAsNow);
    } else {
        w.U8(kOwnLastHand);
        WriteRecord(w, *records.LastHand);
    }
}

HandInPlay ReadRecords(Reader& r, const TableState& game, std::uint16_t version, const HandInPlay* now) {
    HandInPlay records;
    if (r.Flag())
        records.Record = ReadRecord(r, &game);
    if (r.Flag()) {
        UserBid bid;
        bid.Suggested = r.U8();
        bid.Chosen = r.U8();
        // Both bids are bounded by the hand, since a seat cannot bid more tricks than it has
        // cards.
        r.Check(bid.Suggested <= kHandSize && bid.Chosen <= kHandSize);
        records.Bid = bid;
    }
    if (version >= 3) {
        const std::uint8_t last = r.U8();
        // The shared mark is accepted only in a take-back point. The current point is read with no
        // other to refer to, so there the mark is damage.
        r.Check(last == kNoLastHand || last == kOwnLastHand || (now && last == kLastHandAsNow));
        if (r.Ok() && last == kOwnLastHand) {
            records.LastHand = ReadRecord(r, nullptr);
            // A last hand is a finished one, so all its tricks must have been played.
            r.Check(records.LastHand->TricksPlayed == kHandSize);
        } else if (r.Ok() && last == kLastHandAsNow) {
            records.LastHand = now->LastHand;
        }
    }
    return records;
}

// --- Where the game stands, and what the table shows beyond its cards --------------------------

void WriteStep(Writer& w, const Game& game) {
    // The step tells where play goes on; the cards, bid and hints after it are what the table
    // shows in addition.
    const StepPosition& at = game.Step;
    w.U8(unsigned(at.At));
    w.U8(unsigned(at.Due));
    w.U8(at.Seat);
    w.U8(at.Position);
    w.U8(at.RatedBid);
    for (const Card card : game.LastTrick)
        WriteCard(w, card);
    w.U8(game.LastTrickWinner);
    WriteCard(w, game.ShouldHavePlayed);
    WriteCard(w, game.Suggestion.Card);
    w.Flag(game.Suggestion.Forced);
    w.Flag(game.Suggestion.TopSpadeLed);
    w.U8(game.HumanBid);
    w.Flag(game.ExpertSeats);
}

void ReadStep(Reader& r, Game& game) {
    StepPosition& at = game.Step;
    const std::uint8_t stage = r.U8();
    // Stage and set-up are compared with their last enumerators, so a value added at the end of
    // either enum must move its bound.
    r.Check(stage <= std::uint8_t(Stage::BlindNil));
    const std::uint8_t due = r.U8();
    r.Check(due <= std::uint8_t(SetUp::NewHand));
    // Both bytes must pass before either is cast, so no enumerator is made from a number out of
    // range.
    if (r.Ok()) {
        at.At = Stage(stage);
        at.Due = SetUp(due);
    }
    at.Seat = ReadSeatOrNone(r);
    at.Position = r.U8();
    r.Check(at.Position <= kSeats);
    at.RatedBid = r.U8();
    r.Check(at.RatedBid <= kHandSize);
    for (Card& card : game.LastTrick)
        card = ReadCard(r);
    game.LastTrickWinner = ReadSeatOrNone(r);
    game.ShouldHavePlayed = ReadCard(r);
    game.Suggestion.Card = ReadCard(r);
    game.Suggestion.Forced = r.Flag();
    game.Suggestion.TopSpadeLed = r.Flag();
    game.HumanBid = r.U8();
    r.Check(game.HumanBid <= kHandSize);
    game.ExpertSeats = r.Flag();
}

// A game of format 2 was kept at a bid before its trick's set-up, at a card before the
// suggestion, or in the pause with the trick on the table.
StepPosition StepOfFormat2(const TableState& s, const LoopFlags& flags) {
    StepPosition at;
    // The flags are asked first, since a set-up still due outweighs whatever cards lie on the
    // table. If both are set, the new game wins.
    if (flags.NewGame || flags.NewHand) {
        at.At = Stage::TrickStart;
        at.Due = flags.NewGame ? SetUp::NewGame : SetUp::NewHand;
    } else if (TrickTaken(s)) {
        at.At = Stage::Pause;
        at.Due = SetUp::None;
    } else {
        at.At = Stage::Card;
        at.Due = SetUp::None;
        at.Seat = std::uint8_t(SeatToPlay(s));
        // Positions count from 1: with two cards already on the table, the seat to play is at
        // position 3.
        at.Position = std::uint8_t(CardsInTrick(s) + 1);
    }
    return at;
}

// --- A point ---------------------------------------------------------------------------------

// The order of the hand's cards as a file older than the order kept them: the record's tricks,
// then the cards of the trick on the table it does not hold yet. All blank when they are not
// the cards played.
std::array<Card, kDeckSize> PlayOrderOf(const TableState& s, const HandRecord& record) {
    std::array<Card, kDeckSize> order{};
    int count = 0;
    CardSet listed = 0;
    // Follows the seats round from the leader, which is the order of play. A leader of 0 adds
    // nothing. Cards already listed are passed over, because a finished trick can be both in the
    // record and still on the table.
    auto add = [&](int leader, const SeatArray<Card>& cards) {
        for (int k = 0, seat = leader; k < kSeats && seat != 0; ++k, seat = NextSeatOf(seat)) {
            const Card card = cards[seat];
            if (card.IsBlank() || Contains(listed, card) || count == kDeckSize)
                continue;
            listed |= SetOf(card);
            order[std::size_t(count++)] = card;
        }
    };
    // Tricks are numbered from 1. After three recorded tricks and two cards of the next, the order
    // holds twelve cards and then those two.
    for (int t = 1; t <= record.TricksPlayed && t <= kHandSize; ++t)
        add(record.Tricks[t].Leader, record.Tricks[t].Cards);
    // The trick of the hand before stays on the table until the first of this one.
    const CardSet played = PlayedThisHand(s);
    SeatArray<Card> trick = s.Trick;
    for (Card& card : trick)
        if (!Contains(played, card))
            card = Card();
    add(s.Leader, trick);
    // All or nothing: if the cards found are not just those played, a partial order would mislead,
    // so a blank one goes back.
    return listed == played ? order : std::array<Card, kDeckSize>{};
}

// now: the point waited at, when writing or reading a take-back point.
void WritePoint(Writer& w, const SavePoint& point, const SavePoint* now) {
    const Game& game = point.GameAt;
    WriteState(w, game.State);
    for (const std::string& name : game.Names)
        w.Text(name);
    w.Text(game.HumanName);
    WriteSheet(w, game.Sheet);
    WriteStep(w, game);
    // The win rates have a fixed size, so no length goes before them; the reader takes
    // kWinRateBytes.
    w.Bytes(EncodeWinRates(point.Table));
    WriteRecords(w, point.Records, now ? &now->Records : nullptr);
    w.U64(point.LogLength);
    w.Text(point.LogTail);
}

SavePoint ReadPoint(Reader& r, std::uint16_t version, const SavePoint* now) {
    // The seed is only a placeholder, since the state read next replaces the generator along with
    // everything else.
    Game game(Random(0));
    LoopFlags flags;
    game.State = ReadState(r, version, flags);
    for (std::string& name : game.Names)
        name = r.Text();
    game.HumanName = r.Text();
    game.Sheet = ReadSheet(r, version);
    if (version == 2) {
        if (r.Ok())
            game.Step = StepOfFormat2(game.State, flags);
    } else {
        ReadStep(r, game);
    }
    const auto table = r.Bytes(kWinRateBytes);
    // After a failure the view is empty, so an empty table stands in and nothing is decoded.
    SavePoint point(game, r.Ok() ? DecodeWinRates(table.data(), table.size()) : WinRateTable{});
    // Comes after the state, because the record of the hand is checked against the cards dealt in
    // it.
    point.Records = ReadRecords(r, point.GameAt.State, version, now ? &now->Records : nullptr);
    // Formats before 5 have no play order of their own. It is worked out from the record when
    // there is one and otherwise stays blank.
    if (r.Ok() && !r.Has(kPlayOrderVersion) && point.Records.Record)
        point.GameAt.State.PlayOrder = PlayOrderOf(point.GameAt.State, *point.Records.Record);
    if (version == 2) {
        // What the board of format 2 recorded beside the game is the game's own now, the log
        // whole.
        const std::string board = r.Text();
        const auto picture = r.Ok() ? DecodeBoardPicture(board) : std::nullopt;
        // A board text that does not decode fails the whole point, since the last trick, the bid
        // and the log would be missing.
        r.Check(picture.has_value());
        if (picture) {
            Game& g = point.GameAt;
            g.LastTrick = picture->LastHand;
            g.LastTrickWinner = picture->LastHandWinner;
            g.ShouldHavePlayed = picture->ShouldHavePlayed;
            g.HumanBid = picture->HumanBid;
            g.ExpertSeats = picture->Expert;
            point.LogTail = picture->Log;
            point.LogLength = picture->Log.size();
        }
    } else {
        point.LogLength = r.U64();
        point.LogTail = r.Text();
        // The stored text is the end of a log of LogLength bytes, so it cannot be longer than the
        // log.
        r.Check(point.LogTail.size() <= point.LogLength);
    }
    return point;
}

}  // namespace

// The usual CRC-32 with the reflected polynomial, one bit at a time; the text 123456789 gives
// 0xCBF43926. Any change to the result would make every file already kept read as damaged.
std::uint32_t Crc32(std::span<const unsigned char> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<unsigned char> EncodeSavedGame(const SavedGame& saved) {
    Writer body;
    // The count takes one byte, so the format has room for at most 255 take-back points.
    body.U8(unsigned(saved.TakeBack.size()));
    // The current point goes first because take-back points may refer to its last hand, which the
    // reader must already have.
    WritePoint(body, saved.Now, nullptr);
    for (const SavePoint& point : saved.TakeBack)
        WritePoint(body, point, &saved.Now);

    Writer file;
    file.Bytes(std::span(reinterpret_cast<const unsigned char*>(kSaveMagic), sizeof kSaveMagic));
    file.U16(kSaveVersion);
    // Length and sum cover the body alone, which is why it is finished in a buffer of its own
    // before the header is written.
    file.U32(std::uint32_t(body.Out().size()));
    file.U32(Crc32(body.Out()));
    file.Bytes(body.Out());
    // Out() returns a reference, so without the move the whole buffer would be copied.
    return std::move(file.Out());
}

DecodedGame DecodeSavedGame(std::span<const unsigned char> bytes) {
    DecodedGame result;
    // The checks run from the outside in: magic, version, header, length, sum, content, and last
    // whether play can lead there. Each relies on the ones before it, and the game is set only
    // when all have passed.
    if (bytes.size() < sizeof kSaveMagic || std::memcmp(bytes.data(), kSaveMagic, sizeof kSaveMagic) != 0) {
        // A file cut short inside the magic is a saved game all the same.
        const std::size_t n = std::min(bytes.size(), sizeof kSaveMagic);
        // With no bytes at all there is nothing to compare, so an empty file is named separately
        // below and also counts as cut short.
        const bool prefix = n > 0 && std::memcmp(bytes.data(), kSaveMagic, n) == 0;
        result.Problem = prefix || bytes.empty() ? ContentProblem::CutShort : ContentProblem::NotASavedGame;
        return result;
    }
    Reader header(bytes.subspan(sizeof kSaveMagic));
    const std::uint16_t version = header.U16();
    // The version is judged before the length and sum, so a file of a later format is reported as
    // such even if the rest of its header differs. A file that ends inside the version skips this
    // and is found cut short below.
    if (header.Ok() && (version < kOldestSaveVersion || version > kSaveVersion)) {
        result.Problem = ContentProblem::OtherVersion;
        result.Version = version;
        return result;
    }
    const std::uint32_t size = header.U32();
    const std::uint32_t crc = header.U32();
    if (!header.Ok()) {
        result.Problem = header.Problem();
        return result;
    }
    // The header was read in full, so at least this many bytes are there. The constant must equal
    // the magic plus the ten bytes of version, length and sum.
    const auto body = bytes.subspan(kSaveHeaderBytes);
    if (body.size() < size) {
        result.Problem = ContentProblem::CutShort;
        return result;
    }
    // Too few bytes mean a file cut short, but extra bytes cannot come from that, so they count as
    // damage.
    if (body.size() > size || Crc32(body) != crc) {
        result.Problem = ContentProblem::Damaged;
        return result;
    }

    Reader r(body, version);
    const std::uint8_t count = r.U8();
    SavePoint now = ReadPoint(r, version, nullptr);
    std::vector<SavePoint> takeBack;
    // The count needs no bound of its own, because the first point that fails to read ends the
    // loop. Each point looks at the current one, so that one is moved away only afterwards.
    for (int i = 0; r.Ok() && i < count; ++i)
        takeBack.push_back(ReadPoint(r, version, &now));
    r.Check(r.AtEnd());
    if (!r.Ok()) {
        // Passed the CRC yet does not read: written wrong, which is damage all the same.
        result.Problem = ContentProblem::Damaged;
        return result;
    }
    SavedGame game(std::move(now));
    game.TakeBack = std::move(takeBack);
    // Keeps the format the file was read from, which may be older than the one that will be
    // written next.
    game.Format = version;
    // Well-formed is not enough: the game must be one that play can lead to.
    if (const auto problem = UnreachableGame(game)) {
        result.Problem = ContentProblem::Unreachable;
        result.Detail = *problem;
        return result;
    }
    result.Game.emplace(std::move(game));
    return result;
}

}  // namespace trickmere
