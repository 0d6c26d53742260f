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
        if (kept.Kind == Wait::Card && cards.size() < 5)
            cards.push_back(kept.Point);
    cards.back().Board = std::string("board\0record", 12);
    SavedGame saved(cards.back());
    saved.TakeBack = cards;
    saved.Now.GameAt.Names[1] = "Zoë";  // not ASCII
    return saved;
}

TEST(SaveFormat, RoundTripsEveryPart) {
    const SavedGame saved = SampleGame();
    const auto bytes = EncodeSavedGame(saved);
    const DecodedGame decoded = DecodeSavedGame(bytes);
    ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
    EXPECT_EQ(*decoded.Game, saved);
    // The same game always gives the same bytes.
    EXPECT_EQ(EncodeSavedGame(*decoded.Game), bytes);
}

TEST(SaveFormat, EveryShorterFileIsCutShort) {
    const auto bytes = EncodeSavedGame(SampleGame());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const DecodedGame decoded = DecodeSavedGame(std::span(bytes).first(n));
        ASSERT_FALSE(decoded.Game) << n;
        ASSERT_EQ(decoded.Problem, ContentProblem::CutShort) << n;
    }
}

TEST(SaveFormat, AnyChangedByteIsRefused) {
    const auto good = EncodeSavedGame(SampleGame());
    for (std::size_t at = 0; at < good.size(); ++at) {
        auto bytes = good;
        bytes[at] ^= 0x10;
        const DecodedGame decoded = DecodeSavedGame(bytes);
        ASSERT_FALSE(decoded.Game) << "byte " << at;
        ASSERT_NE(decoded.Problem, ContentProblem::None);
    }
}

struct BadFile {
    const char* Name;
    std::vector<unsigned char> (*Make)(std::vector<unsigned char>);
    ContentProblem Problem;
    int Version = 0;  // the file's, for another version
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
    {"empty", [](std::vector<unsigned char>) { return std::vector<unsigned char>{}; },
     ContentProblem::CutShort},
    {"another program's file",
     [](std::vector<unsigned char>) {
         const std::string text = "[Desktop Entry]\nName=Trickmere\n";
         return std::vector<unsigned char>(text.begin(), text.end());
     },
     ContentProblem::NotASavedGame},
    {"a later version",
     [](std::vector<unsigned char> b) {
         b[8] = kSaveVersion + 1;
         return b;
     },
     ContentProblem::OtherVersion, 3},
    // Written before the records of the hand in play were kept.
    {"the first version",
     [](std::vector<unsigned char> b) {
         b[8] = 1;
         return b;
     },
     ContentProblem::OtherVersion, 1},
    {"a byte too many",
     [](std::vector<unsigned char> b) {
         b.push_back(0);
         return b;
     },
     ContentProblem::Damaged},
    {"spades not first", [](std::vector<unsigned char> b) { return WithBodyByte(b, kFirstSuit, 2); },
     ContentProblem::Damaged},
    {"a suit that is none",
     [](std::vector<unsigned char> b) { return WithBodyByte(b, kSeat1SuitOrder + 1, 9); },
     ContentProblem::Damaged},
    {"five suits shown out",
     [](std::vector<unsigned char> b) { return WithBodyByte(b, kSeat1SuitOrder + 4, 5); },
     ContentProblem::Damaged},
    {"seat 1's unplayed cards not dealt to it",
     [](std::vector<unsigned char> b) {
         // Seat 1's dealt cards, emptied: its unplayed ones are no longer among them.
         for (std::size_t i = 0; i < 8; ++i)
             b = WithBodyByte(b, kFirstSuit + 4 + i, 0);
         return b;
     },
     ContentProblem::Damaged},
    {"more take-back points than held", [](std::vector<unsigned char> b) { return WithBodyByte(b, 0, 9); },
     ContentProblem::Damaged},
    {"a generator that cannot draw",
     [](std::vector<unsigned char> b) {
         for (std::size_t i = 1; i < 1 + 32; ++i)
             b = WithBodyByte(b, i, 0);
         return b;
     },
     ContentProblem::Damaged},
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
    ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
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
            EXPECT_EQ(decoded.Problem, ContentProblem::Damaged);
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
        EXPECT_EQ(decoded.Version, bad.Version);
    }
}

}  // namespace
}  // namespace trickmere::tests
