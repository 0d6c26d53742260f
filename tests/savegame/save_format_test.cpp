// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game's bytes: what goes in comes out, and what no game wrote is refused with a
// reason rather than played.

#include <gtest/gtest.h>

#include "kept_game.h"
#include "savegame/save_format.h"

namespace trickmere::tests {
namespace {

// A game kept in its second hand, with a take-back history and a board's record.
SavedGame SampleGame() {
    KeptGame played(31);
    played.Play();
    std::vector<SavePoint> cards;
    for (const KeptPoint& kept : played.Points)
        if (kept.Kind == Wait::Card && kept.Point.Records.LastHand && cards.size() < 5)
            cards.push_back(kept.Point);
    cards.back().Board = std::string("board\0record", 12);
    std::uint64_t length = 40000;
    for (SavePoint& point : cards)
        point.LogLength = length += 35;
    SavedGame saved(cards.back());
    saved.TakeBack = cards;
    saved.Now.GameAt.Names[1] = "Zoë";  // not ASCII
    // Only the point waited at holds the log's newest part.
    saved.Now.LogTail = "Player Three Ace is highest spade, Zoë Ten is highest spade, ";
    return saved;
}

// What a file of version 2 held of a game: no bid behind a score, no last hand, no log beside
// the board's record.
SavedGame AsVersion2Held(SavedGame saved) {
    for (SavePoint* point : [&] {
             std::vector<SavePoint*> all{&saved.Now};
             for (SavePoint& p : saved.TakeBack)
                 all.push_back(&p);
             return all;
         }()) {
        for (int row = 0; row < point->GameAt.Sheet.Rows(); ++row)
            for (int col = 0; col < 2; ++col)
                point->GameAt.Sheet.Cell(row, col).Bid = kNoTeamBid;
        point->Records.LastHand.reset();
        point->LogLength = 0;
        point->LogTail.clear();
    }
    return saved;
}

TEST(SaveFormat, RoundTripsEveryPart) {
    const SavedGame saved = SampleGame();
    const auto bytes = EncodeSavedGame(saved);
    const DecodedGame decoded = DecodeSavedGame(bytes);
    ASSERT_TRUE(decoded.Game) << decoded.Problem;
    EXPECT_EQ(*decoded.Game, saved);
    // The same game always gives the same bytes.
    EXPECT_EQ(EncodeSavedGame(*decoded.Game), bytes);
}

TEST(SaveFormat, TheSampleHoldsWhatTheLastVersionAdded) {
    const SavedGame saved = SampleGame();
    ASSERT_TRUE(saved.Now.Records.LastHand);
    EXPECT_EQ(saved.Now.Records.LastHand->TricksPlayed, 13);
    EXPECT_EQ(saved.TakeBack.front().Records.LastHand, saved.Now.Records.LastHand);
    int bids = 0;
    for (int row = 1; row < saved.Now.GameAt.Sheet.Rows(); ++row)
        bids += saved.Now.GameAt.Sheet.Cell(row, 0).Bid != kNoTeamBid;
    EXPECT_GT(bids, 0);
}

// Each take-back point shares the last hand of the point waited at in a byte; one of its own
// is written whole, and none stays none.
TEST(SaveFormat, ATakeBackPointsLastHandIsSharedOrItsOwn) {
    const SavedGame sample = SampleGame();
    const std::size_t shared = EncodeSavedGame(sample).size();
    SavedGame own = sample;
    own.TakeBack.front().Records.LastHand->Bids[2] = 0;
    own.TakeBack.front().Records.LastHand->Bids[3] = 13;
    SavedGame none = sample;
    none.TakeBack.front().Records.LastHand.reset();
    for (const SavedGame* saved : {&own, &none}) {
        const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(*saved));
        ASSERT_TRUE(decoded.Game) << decoded.Problem;
        EXPECT_EQ(*decoded.Game, *saved);
    }
    EXPECT_GT(EncodeSavedGame(own).size(), shared + 100);
}

TEST(SaveFormat, AFileOfVersion2StillReads) {
    const SavedGame saved = SampleGame();
    const auto bytes = EncodeSavedGameAs(saved, 2);
    EXPECT_EQ(bytes[8], 2);
    const DecodedGame decoded = DecodeSavedGame(bytes);
    ASSERT_TRUE(decoded.Game) << decoded.Problem;
    EXPECT_EQ(*decoded.Game, AsVersion2Held(saved));
    // Every shorter one is cut short, as a file of this version.
    for (std::size_t n = 0; n < bytes.size(); n += 7)
        ASSERT_EQ(DecodeSavedGame(std::span(bytes).first(n)).Problem, "it is cut short") << n;
}

TEST(SaveFormat, EveryShorterFileIsCutShort) {
    const auto bytes = EncodeSavedGame(SampleGame());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const DecodedGame decoded = DecodeSavedGame(std::span(bytes).first(n));
        ASSERT_FALSE(decoded.Game) << n;
        ASSERT_EQ(decoded.Problem, "it is cut short") << n;
    }
}

TEST(SaveFormat, AnyChangedByteIsRefused) {
    const auto good = EncodeSavedGame(SampleGame());
    for (std::size_t at = 0; at < good.size(); ++at) {
        auto bytes = good;
        bytes[at] ^= 0x10;
        const DecodedGame decoded = DecodeSavedGame(bytes);
        ASSERT_FALSE(decoded.Game) << "byte " << at;
        ASSERT_FALSE(decoded.Problem.empty());
    }
}

struct BadFile {
    const char* Name;
    std::vector<unsigned char> (*Make)(std::vector<unsigned char>);
    const char* Problem;
};

// Rewrites the body and gives it a CRC that matches, so that only the check of the values can
// find the fault.
std::vector<unsigned char> WithBodyByte(std::vector<unsigned char> bytes, std::size_t at,
                                        unsigned char value) {
    bytes[kSaveHeaderBytes + at] = value;
    const std::uint32_t crc = Crc32(std::span(bytes).subspan(kSaveHeaderBytes));
    for (int i = 0; i < 4; ++i)
        bytes[14 + std::size_t(i)] = static_cast<unsigned char>(crc >> (8 * i));
    return bytes;
}

// The body's first point starts after the count byte with the generator's 32 bytes, then the
// suit order, then seat 1's dealt and unplayed cards and its suit order.
constexpr std::size_t kFirstSuit = 1 + 32;
constexpr std::size_t kSeat1SuitOrder = kFirstSuit + 4 + 16;

const BadFile kBadFiles[] = {
    {"empty", [](std::vector<unsigned char>) { return std::vector<unsigned char>{}; }, "it is cut short"},
    {"another program's file",
     [](std::vector<unsigned char>) {
         const std::string text = "[Desktop Entry]\nName=Trickmere\n";
         return std::vector<unsigned char>(text.begin(), text.end());
     },
     "it is not a saved game"},
    {"a later version",
     [](std::vector<unsigned char> b) {
         b[8] = kSaveVersion + 1;
         return b;
     },
     "it was saved by another version of the game (its format 4, this game reads 2 to 3)"},
    // Written before the records of the hand in play were kept.
    {"the first version",
     [](std::vector<unsigned char> b) {
         b[8] = 1;
         return b;
     },
     "it was saved by another version of the game (its format 1, this game reads 2 to 3)"},
    {"a byte too many",
     [](std::vector<unsigned char> b) {
         b.push_back(0);
         return b;
     },
     "it is damaged"},
    {"spades not first", [](std::vector<unsigned char> b) { return WithBodyByte(b, kFirstSuit, 2); },
     "it is damaged"},
    {"a suit that is none",
     [](std::vector<unsigned char> b) { return WithBodyByte(b, kSeat1SuitOrder + 1, 9); }, "it is damaged"},
    {"five suits shown out",
     [](std::vector<unsigned char> b) { return WithBodyByte(b, kSeat1SuitOrder + 4, 5); }, "it is damaged"},
    {"seat 1's unplayed cards not dealt to it",
     [](std::vector<unsigned char> b) {
         // Seat 1's dealt cards, emptied: its unplayed ones are no longer among them.
         for (std::size_t i = 0; i < 8; ++i)
             b = WithBodyByte(b, kFirstSuit + 4 + i, 0);
         return b;
     },
     "it is damaged"},
    {"more take-back points than held", [](std::vector<unsigned char> b) { return WithBodyByte(b, 0, 9); },
     "it is damaged"},
    {"a generator that cannot draw",
     [](std::vector<unsigned char> b) {
         for (std::size_t i = 1; i < 1 + 32; ++i)
             b = WithBodyByte(b, i, 0);
         return b;
     },
     "it is damaged"},
};

TEST(SaveFormat, KeepsTheRecordsOfTheHandInPlay) {
    const SavedGame saved = SampleGame();
    // A card wait of the second hand: its deal recorded, some tricks played, the user's bid.
    const HandInPlay& records = saved.Now.Records;
    ASSERT_TRUE(records.Record);
    ASSERT_TRUE(records.Bid);
    EXPECT_GT(records.Record->TricksPlayed, 0);
    SavedGame expert = saved;
    expert.Now.Records.Record->ExpertPlayers = true;
    expert.Now.Records.Record->ExpertSeed = 0x0123456789ABCDEFu;
    expert.Now.Records.Record->Finished = -1;
    const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(expert));
    ASSERT_TRUE(decoded.Game) << decoded.Problem;
    EXPECT_EQ(*decoded.Game, expert);
    // None of either is kept as none.
    SavedGame none = saved;
    none.Now.Records = {};
    EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(none)).Game, none);
}

// Records that the game they were kept with cannot have written, encoded whole so that only
// the check of the values finds the fault.
struct BadRecords {
    const char* Name;
    void (*Spoil)(HandInPlay&);
};

const BadRecords kBadRecords[] = {
    {"a card of another seat's deal",
     [](HandInPlay& r) { std::swap(r.Record->Hands[1][1], r.Record->Hands[2][1]); }},
    {"a card twice", [](HandInPlay& r) { r.Record->Hands[1][2] = r.Record->Hands[1][1]; }},
    {"a card that is none", [](HandInPlay& r) { r.Record->Hands[3][1] = Card::FromId(60); }},
    {"the suits' order with a suit twice", [](HandInPlay& r) { r.Record->Suits[2] = r.Record->Suits[3]; }},
    {"a seat 5 leading", [](HandInPlay& r) { r.Record->Leader = 5; }},
    {"a seat 5 winning a trick", [](HandInPlay& r) { r.Record->Tricks[1].Winner = 5; }},
    {"a bid of 14", [](HandInPlay& r) { r.Record->Bids[2] = 14; }},
    {"14 tricks played", [](HandInPlay& r) { r.Record->TricksPlayed = 14; }},
    {"a user's bid of 14", [](HandInPlay& r) { r.Bid->Chosen = 14; }},
    {"a suggestion of 14", [](HandInPlay& r) { r.Bid->Suggested = 14; }},
    {"a last hand with a card twice",
     [](HandInPlay& r) { r.LastHand->Hands[2][5] = r.LastHand->Hands[1][1]; }},
    {"a last hand with a seat of twelve cards",
     [](HandInPlay& r) { r.LastHand->Hands[4][13] = Card(); }},
    {"a last hand not played out", [](HandInPlay& r) { r.LastHand->TricksPlayed = 12; }},
};

TEST(SaveFormat, RecordsNoGameWroteAreDamage) {
    const SavedGame good = SampleGame();
    for (const BadRecords& bad : kBadRecords) {
        SCOPED_TRACE(bad.Name);
        for (const bool inTakeBack : {false, true}) {
            SavedGame saved = good;
            bad.Spoil(inTakeBack ? saved.TakeBack.front().Records : saved.Now.Records);
            const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(saved));
            EXPECT_FALSE(decoded.Game);
            EXPECT_EQ(decoded.Problem, "it is damaged");
        }
    }
}

TEST(SaveFormat, FilesNoGameWroteAreRefusedWithTheirReason) {
    const auto good = EncodeSavedGame(SampleGame());
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.Name);
        const DecodedGame decoded = DecodeSavedGame(bad.Make(good));
        EXPECT_FALSE(decoded.Game);
        EXPECT_EQ(decoded.Problem, bad.Problem);
    }
}

}  // namespace
}  // namespace trickmere::tests
