// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game's bytes: what goes in comes out, and what no game wrote is refused with a
// reason rather than played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "kept_game.h"
#include "core/trick.h"
#include "savegame/save_format.h"

namespace trickmere::tests {
namespace {

// A game kept in its second hand, with a take-back history and a log.
SavedGame SampleGame() {
    KeptGame played(31);
    played.Play();
    std::vector<SavePoint> cards;
    for (const KeptPoint& kept : played.Points)
        if (kept.Kind == Wait::Card && kept.Point.Records.LastHand && cards.size() < 5)
            cards.push_back(kept.Point);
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

TEST(SaveFormat, RoundTripsEveryPart) {
    const SavedGame saved = SampleGame();
    const auto bytes = EncodeSavedGame(saved);
    const DecodedGame decoded = DecodeSavedGame(bytes);
    ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
    EXPECT_EQ(*decoded.Game, saved);
    // The same game always gives the same bytes.
    EXPECT_EQ(EncodeSavedGame(*decoded.Game), bytes);
}

// The hand's file number is kept with the game; a file of the version before it still reads,
// its hand numbered when written, as then.
TEST(SaveFormat, KeepsTheHandsFileNumberAndReadsTheVersionBefore) {
    SavedGame saved = SampleGame();
    saved.Now.Records.Record->FileNumber = 123456789012u;
    const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(saved));
    ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
    EXPECT_EQ(decoded.Game->Now.Records.Record->FileNumber, 123456789012u);

    // Format 2 had no file number: its hand is numbered when its record is written.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "format-2-card.sav",
                     std::ios::binary);
    const std::vector<unsigned char> older(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(older.size(), 8u);
    EXPECT_EQ(older[8], 2);
    const DecodedGame old = DecodeSavedGame(older);
    ASSERT_TRUE(old.Game) << int(old.Problem);
    ASSERT_TRUE(old.Game->Now.Records.Record);
    EXPECT_EQ(old.Game->Now.Records.Record->FileNumber, 0u);}

TEST(SaveFormat, TheSampleHoldsWhatTheLastVersionAdded) {
    const SavedGame saved = SampleGame();
    ASSERT_TRUE(saved.Now.Records.LastHand);
    EXPECT_EQ(saved.Now.Records.LastHand->TricksPlayed, 13);
    EXPECT_EQ(saved.TakeBack.front().Records.LastHand, saved.Now.Records.LastHand);
    int bids = 0;
    for (int row = 1; row < saved.Now.GameAt.Sheet.Rows(); ++row)
        bids += saved.Now.GameAt.Sheet.Cell(row, 0).Bid != kNoTeamBid;
    EXPECT_GT(bids, 0);
    // Cards were played in the hand waited at, in an order kept.
    EXPECT_FALSE(saved.Now.GameAt.State.PlayOrder[0].IsBlank());
}

// The order of the hand's cards holds the cards played and no other: a card twice, or one
// still in a hand, is damage; one after the cards played is left out.
TEST(SaveFormat, AnOrderOfOtherCardsThanThosePlayedIsDamage) {
    const SavedGame saved = SampleGame();
    const TableState& state = saved.Now.GameAt.State;
    int played = 0;
    while (!state.PlayOrder[std::size_t(played)].IsBlank())
        ++played;
    ASSERT_GE(played, 2);
    const Card unplayed = HighestInSuit(state.Players[1].Hand);
    struct Case {
        const char* what;
        int at;
        Card card;
    };
    const Case cases[] = {
        {"a card twice", 1, state.PlayOrder[0]},
        {"a card not played", 0, unplayed},
    };
    for (const Case& c : cases) {
        SavedGame bad = saved;
        bad.Now.GameAt.State.PlayOrder[std::size_t(c.at)] = c.card;
        const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(bad));
        EXPECT_FALSE(decoded.Game) << c.what;
        EXPECT_EQ(decoded.Problem, ContentProblem::Damaged) << c.what;
    }
    // A card beyond those played is no part of the order: it is not written.
    SavedGame beyond = saved;
    beyond.Now.GameAt.State.PlayOrder[std::size_t(played)] = unplayed;
    const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(beyond));
    ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
    EXPECT_EQ(decoded.Game->Now.GameAt.State.PlayOrder, state.PlayOrder);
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
        ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
        EXPECT_EQ(*decoded.Game, *saved);
    }
    EXPECT_GT(EncodeSavedGame(own).size(), shared + 100);
}

TEST(SaveFormat, AFileOfVersion2CutShortIsCutShort) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "format-2-bid.sav", std::ios::binary);
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[8], 2);
    ASSERT_TRUE(DecodeSavedGame(bytes).Game);
    // Every shorter one is cut short, as a file of this version.
    for (std::size_t n = 0; n < bytes.size(); n += 7)
        ASSERT_EQ(DecodeSavedGame(std::span(bytes).first(n)).Problem, ContentProblem::CutShort) << n;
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
     ContentProblem::OtherVersion, kSaveVersion + 1},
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

// Files the last game of format 2 wrote, at three waits of the game KeptGame(31) plays with its
// default options, each with the board's record of what it showed: the user's bid opening
// the second hand (kept before the hand's set-up), a card of the second hand with the choices
// before it to take back, and the pause after a trick. Each still reads, stands where the old
// flags said, holds what the board showed, and plays on to the very end of the game that was
// never stopped.
struct Format2File {
    const char* Name;
    std::size_t Point;  // the wait's place among the game's points
    Wait Kind;
};

const Format2File kFormat2Files[] = {
    {"format-2-bid.sav", 27, Wait::Bid},
    {"format-2-card.sav", 34, Wait::Card},
    {"format-2-pause.sav", 41, Wait::Pause},
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Format 2 did not keep the user's suggestion, which is made again when the wait is asked.
SavePoint WithoutSuggestion(SavePoint point) {
    point.GameAt.Suggestion = Choice{};
    return point;
}

TEST(SaveFormat, AFormat2FileStillReadsAndPlaysOn) {
    KeptGame never(31);
    never.Play();
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path() / "data";
    for (const Format2File& file : kFormat2Files) {
        SCOPED_TRACE(file.Name);
        const std::vector<unsigned char> bytes = ReadBytes(data / file.Name);
        ASSERT_GT(bytes.size(), 8u);
        ASSERT_EQ(bytes[8], 2) << "written in format 2";
        const DecodedGame decoded = DecodeSavedGame(bytes);
        ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
        EXPECT_EQ(decoded.Game->Format, 2);
        const SavePoint& point = decoded.Game->Now;
        const TableState& state = point.GameAt.State;
        ASSERT_LT(file.Point, never.Points.size());
        const KeptPoint& kept = never.Points[file.Point];
        ASSERT_EQ(kept.Kind, file.Kind);
        // The board's record is the log alone now; the rest of it is the game's.
        EXPECT_EQ(point.LogTail, "Tester bid, ");
        EXPECT_EQ(point.LogLength, point.LogTail.size());

        switch (file.Kind) {
            case Wait::Bid:
                // Kept as the hand's set-up began: the set-up runs again, and asks the bid.
                EXPECT_EQ(point.GameAt.Step, (StepPosition{Stage::TrickStart, SetUp::NewHand}));
                EXPECT_EQ(point.GameAt.HumanBid, kept.Point.GameAt.HumanBid);
                EXPECT_EQ(point.GameAt.LastTrickWinner, 0);
                break;
            case Wait::Card:
                EXPECT_GT(CardsInTrick(state), 0) << "seat 1 does not lead this trick";
                EXPECT_EQ(point.GameAt.Step,
                          (StepPosition{Stage::Card, SetUp::None, 1, std::uint8_t(CardsInTrick(state) + 1)}));
                break;
            case Wait::Pause:
                EXPECT_TRUE(TrickTaken(state));
                EXPECT_EQ(point.GameAt.Step, (StepPosition{Stage::Pause, SetUp::None}));
                break;
        }
        if (file.Kind != Wait::Bid) {
            SavePoint expected = WithoutSuggestion(kept.Point);
            expected.Records.LastHand.reset();
            for (int row = 0; row < expected.GameAt.Sheet.Rows(); ++row)
                for (int col = 0; col < 2; ++col)
                    expected.GameAt.Sheet.Cell(row, col).Bid = kNoTeamBid;
            expected.LogLength = point.LogLength;
            expected.LogTail = point.LogTail;
            EXPECT_TRUE(point == expected) << "the game at that wait, as the step function holds it";
        }
        EXPECT_EQ(point.Table, kept.Point.Table);
        // Format 2 kept no last hand (nor the bids behind the scores): the rest is the same.
        EXPECT_FALSE(point.Records.LastHand);
        HandInPlay records = kept.Point.Records;
        records.LastHand.reset();
        EXPECT_EQ(point.Records, records);
        for (const SavePoint& back : decoded.Game->TakeBack) {
            EXPECT_EQ(back.GameAt.Step.At, Stage::Card);
            EXPECT_EQ(back.GameAt.Step.Seat, 1);
            EXPECT_EQ(back.LogTail, "Tester bid, ");
        }
        EXPECT_EQ(decoded.Game->TakeBack.size(), file.Kind == Wait::Card ? 3u : 0u);

        KeptGame resumed(999, KeptGame::DefaultOptions(), kept.Stats);
        resumed.Resume(point);
        EXPECT_TRUE(resumed.game == never.game);
        EXPECT_EQ(resumed.table, never.table);
        EXPECT_EQ(resumed.Records,
                  std::vector<std::string>(never.Records.begin() + kept.HandsKept, never.Records.end()));
        EXPECT_EQ(resumed.statistics.Stats(), never.statistics.Stats());
        // It waits again at every later moment the game never stopped waited at, with the same
        // game: the suggestion is made again as the first wait is asked.
        ASSERT_EQ(resumed.Points.size(), never.Points.size() - file.Point);
        for (std::size_t i = 0; i < resumed.Points.size(); ++i) {
            const KeptPoint& again = resumed.Points[i];
            const KeptPoint& first = never.Points[file.Point + i];
            ASSERT_EQ(again.Kind, first.Kind) << i;
            // The last hand the resumed run has played out, none until its hand ends.
            SavePoint expected = first.Point;
            if (!again.Point.Records.LastHand)
                expected.Records.LastHand.reset();
            // Nor the bids behind the scores of the rows it held.
            for (int row = 0; row < point.GameAt.Sheet.Rows(); ++row)
                for (int col = 0; col < 2; ++col)
                    expected.GameAt.Sheet.Cell(row, col).Bid = again.Point.GameAt.Sheet.Cell(row, col).Bid;
            ASSERT_TRUE(again.Point == expected) << i;
        }
    }
}

}  // namespace
}  // namespace trickmere::tests

namespace trickmere::tests {
namespace {

// A game kept before the house rules (format 2) resumes as it was, every house rule off; one
// kept with them comes back with its nils, bags and rules.
TEST(SaveFormat, TheFormatBeforeTheHouseRulesStillReads) {
    const SavedGame saved = SampleGame();
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "format-2-pause.sav", std::ios::binary);
    const std::vector<unsigned char> old(std::istreambuf_iterator<char>(in), {});
    const DecodedGame decoded = DecodeSavedGame(old);
    ASSERT_TRUE(decoded.Game) << int(decoded.Problem);
    const TableState& was = decoded.Game->Now.GameAt.State;
    EXPECT_FALSE(was.Options.Nil || was.Options.BlindNil || was.Options.BagPenalty);
    for (const Player& p : was.Players)
        EXPECT_EQ(p.Nil, NilBid::None);
    for (const TeamScore& team : was.TeamScores)
        EXPECT_EQ(team.Bags, 0);

    // The same hand at every point, as a game under the rules keeps it: seat 2 bid Blind Nil.
    SavedGame ruled = saved;
    auto rule = [](SavePoint& point) {
        TableState& state = point.GameAt.State;
        state.Options.Nil = state.Options.BlindNil = state.Options.BagPenalty = true;
        state.Players[2].Bid = 0;
        state.Players[2].Nil = NilBid::Blind;
        state.TeamScores[2].Bid = state.Players[4].Bid;
        state.TeamScores[2].Bags = 7;
        state.TeamScores[1].BagPenalties = 1;
        state.TeamScores[1].Nils[1] = {NilBid::Nil, true};
        state.TeamScores[1].NilScore = 100;
        if (point.Records.Record) {
            point.Records.Record->HouseRules = true;
            point.Records.Record->Bids[2] = 0;
            point.Records.Record->Nils[2] = NilBid::Blind;
            point.Records.Record->Totals[1] = -120;
        }
    };
    rule(ruled.Now);
    for (SavePoint& point : ruled.TakeBack)
        rule(point);
    const DecodedGame back = DecodeSavedGame(EncodeSavedGame(ruled));
    ASSERT_TRUE(back.Game) << int(back.Problem);
    EXPECT_EQ(*back.Game, ruled);
}

// A game under every house rule, kept at a card in its later hands.
SavedGame RuledGame(bool (*wanted)(const SavePoint&)) {
    RuleOptions options = KeptGame::DefaultOptions();
    options.Nil = options.BlindNil = options.BagPenalty = true;
    options.EndingScore = 500;
    KeptGame played(7, options);
    played.Play();
    for (auto kept = played.Points.rbegin(); kept != played.Points.rend(); ++kept)
        if (kept->Kind == Wait::Card && wanted(kept->Point))
            return SavedGame(kept->Point);
    ADD_FAILURE() << "no point of the game is the one wanted";
    return SavedGame(played.Points.back().Point);
}

bool CellMarked(const ScoreCell& cell) {
    return cell.Nils[0].Bid != NilBid::None || cell.Nils[1].Bid != NilBid::None || cell.Bags != kNoBags ||
           cell.BagPenalties != 0;
}

// The score card's marks of the house rules come back as they went; the card of a file of
// version 3, which had none, reads with every cell unmarked and the rest of the game intact.
TEST(SaveFormat, TheScoreCardsMarksAreKeptAndAFileOfVersion3ReadsWithout) {
    const SavedGame marked = RuledGame([](const SavePoint& point) {
        const ScoreCard& card = point.GameAt.Sheet;
        bool nil = false, bags = false;
        for (int row = 1; row < card.Rows(); ++row)
            for (const ScoreCell& cell : card.RowAt(row)) {
                nil = nil || cell.Nils[0].Bid != NilBid::None || cell.Nils[1].Bid != NilBid::None;
                bags = bags || cell.Bags > 0;
            }
        return nil && bags;
    });
    const DecodedGame back = DecodeSavedGame(EncodeSavedGame(marked));
    ASSERT_TRUE(back.Game) << int(back.Problem);
    EXPECT_EQ(*back.Game, marked);

    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "format-3-house-rules.sav",
                     std::ios::binary);
    const std::vector<unsigned char> old(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(old.size(), 8u);
    EXPECT_EQ(old[8], 3);
    const DecodedGame three = DecodeSavedGame(old);
    ASSERT_TRUE(three.Game) << int(three.Problem);
    EXPECT_EQ(three.Game->Format, 3);
    const Game& was = three.Game->Now.GameAt;
    EXPECT_TRUE(was.State.Options.Nil && was.State.Options.BlindNil && was.State.Options.BagPenalty);
    EXPECT_GT(was.State.TeamScores[1].Bags + was.State.TeamScores[2].Bags, 0);
    EXPECT_GT(was.Sheet.Rows(), 4);
    for (int row = 0; row < was.Sheet.Rows(); ++row)
        for (const ScoreCell& cell : was.Sheet.RowAt(row))
            EXPECT_FALSE(CellMarked(cell)) << row;
    // Kept again, it is a file of this version with the same game in it.
    const auto again = EncodeSavedGame(*three.Game);
    EXPECT_EQ(again[8], kSaveVersion);
    const DecodedGame four = DecodeSavedGame(again);
    ASSERT_TRUE(four.Game) << int(four.Problem);
    EXPECT_EQ(four.Game->Now, three.Game->Now);
    EXPECT_EQ(four.Game->TakeBack, three.Game->TakeBack);
}

}  // namespace
}  // namespace trickmere::tests

namespace trickmere::tests {
namespace {

// The point as a file of format 3 held it: its score card had no marks of the house rules.
SavePoint WithoutScoreCardMarks(SavePoint point) {
    for (int row = 0; row < point.GameAt.Sheet.Rows(); ++row)
        for (int col = 0; col < 2; ++col) {
            ScoreCell& cell = point.GameAt.Sheet.Cell(row, col);
            cell.Nils = {};
            cell.Bags = kNoBags;
            cell.BagPenalties = 0;
        }
    return point;
}

// Files the last game of format 3 wrote (KeptGame(31) with its default options, and with nil
// and the bag penalty): each reads as the game had it, the bidding from seat 1, and plays on to
// the very end of the game that was never stopped.
TEST(SaveFormat, AFormat3FileStillReadsAndPlaysOn) {
    RuleOptions nil = KeptGame::DefaultOptions();
    nil.Nil = nil.BagPenalty = true;
    const struct {
        const char* Name;
        RuleOptions Options;
        std::size_t Point;
        std::size_t TakeBack;
    } files[] = {
        {"format-3-bid.sav", KeptGame::DefaultOptions(), 27, 0},
        {"format-3-card.sav", KeptGame::DefaultOptions(), 34, 3},
        {"format-3-nil-card.sav", nil, 28, 0},
    };
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path() / "data";
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        KeptGame never(31, file.Options);
        never.Play();
        const std::vector<unsigned char> bytes = ReadBytes(data / file.Name);
        ASSERT_GT(bytes.size(), 8u);
        ASSERT_EQ(bytes[8], 3) << "written in format 3";
        const DecodedGame decoded = DecodeSavedGame(bytes);
        ASSERT_TRUE(decoded.Game) << int(decoded.Problem) << ' ' << decoded.Detail;
        EXPECT_EQ(decoded.Game->Format, 3);
        EXPECT_EQ(decoded.Game->TakeBack.size(), file.TakeBack);
        const SavePoint& point = decoded.Game->Now;
        EXPECT_FALSE(point.GameAt.State.Options.BidFromLeader);
        ASSERT_LT(file.Point, never.Points.size());
        const KeptPoint& kept = never.Points[file.Point];
        EXPECT_TRUE(point == WithoutScoreCardMarks(kept.Point)) << "the game at that wait, whole";

        KeptGame resumed(999, file.Options, kept.Stats);
        resumed.Resume(point);
        EXPECT_TRUE(resumed.game == never.game);
        EXPECT_EQ(resumed.Records,
                  std::vector<std::string>(never.Records.begin() + kept.HandsKept, never.Records.end()));
        EXPECT_EQ(resumed.statistics.Stats(), never.statistics.Stats());
        // Written again, it is of this format, the rule off.
        const DecodedGame again = DecodeSavedGame(EncodeSavedGame(*decoded.Game));
        ASSERT_TRUE(again.Game);
        EXPECT_EQ(again.Game->Format, kSaveVersion);
        EXPECT_TRUE(again.Game->Now == point);
    }
}

// The rule is kept with the game and with the hand's record, and a game waiting at the user's
// bid keeps the bids made before it.
TEST(SaveFormat, TheRuleThatTheBiddingStartsAtTheLeaderIsKept) {
    RuleOptions options = KeptGame::DefaultOptions();
    options.BidFromLeader = true;
    KeptGame played(41, options);
    played.Play();
    bool bidAfterOthers = false;
    for (const KeptPoint& kept : played.Points) {
        const TableState& state = kept.Point.GameAt.State;
        ASSERT_TRUE(state.Options.BidFromLeader);
        const DecodedGame decoded = DecodeSavedGame(EncodeSavedGame(SavedGame(kept.Point)));
        ASSERT_TRUE(decoded.Game) << WaitName(kept.Kind) << ": " << decoded.Detail;
        ASSERT_TRUE(decoded.Game->Now == kept.Point);
        if (kept.Kind == Wait::Bid && state.FirstLeader != 1) {
            bidAfterOthers = true;
            ASSERT_TRUE(kept.Point.Records.Record);
            EXPECT_TRUE(kept.Point.Records.Record->Bid);
            EXPECT_TRUE(decoded.Game->Now.Records.Record->Bid);
        }
        if (kept.Point.Records.LastHand) {
            EXPECT_TRUE(decoded.Game->Now.Records.LastHand->BidFromLeader);
        }
    }
    EXPECT_TRUE(bidAfterOthers);
}

}  // namespace
}  // namespace trickmere::tests
