// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/format2_board.h"

namespace trickmere {

namespace {

// The picture's own version: a board that draws more writes another.
constexpr unsigned char kPictureVersion = 1;
// In the order written: version, two rows of four cards, five single bytes, HandShown, four Backs,
// four Squares, four Figures, HumanBid, Expert and the log's length. That makes 42 bytes, and the
// log starts right after them.
constexpr std::size_t kFixedBytes = 1 + 4 + 4 + 1 + 1 + 1 + 1 + 1 + 2 + 8 + 8 + 4 + 1 + 1 + 4;

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12.
void Put16(std::string& out, unsigned value) {
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

unsigned Get16(std::string_view in, std::size_t at) {
    // The bytes go through unsigned char because a plain char may be signed, and 0xFF would then
    // spread ones over the upper bits. The caller makes sure that at + 1 is inside the text.
    return unsigned((unsigned char)in[at]) | unsigned((unsigned char)in[at + 1]) << 8;
}

// The blank card is allowed besides the deck, for places that hold none.
bool CardOk(unsigned char id) {
    return id < kDeckSize || id == Card::kBlankId;
}

}  // namespace

// The order and widths here must match DecodeBoardPicture and kFixedBytes; a change to them needs
// a new kPictureVersion.
std::string EncodeBoardPicture(const BoardPicture& p) {
    std::string out;
    out.push_back(char(kPictureVersion));
    for (const Card card : p.Played)
        out.push_back(char(card.Id()));
    for (const Card card : p.LastHand)
        out.push_back(char(card.Id()));
    for (const unsigned value : {unsigned(p.LastHandWinner), unsigned(p.TurnSeat), unsigned(p.Arrows),
                                 unsigned(p.ShouldHavePlayed.Id()), unsigned(p.MarkerPos)})
        out.push_back(char(value));
    Put16(out, p.HandShown);
    for (const std::uint16_t backs : p.Backs)
        Put16(out, backs);
    for (const std::uint16_t squares : p.Squares)
        Put16(out, squares);
    for (const std::uint8_t figures : p.Figures)
        out.push_back(char(figures));
    out.push_back(char(p.HumanBid));
    out.push_back(char(p.Expert ? 1 : 0));
    // The length takes four bytes as two halves, low half first: 70000 is written as 4464 and then
    // 1.
    const std::uint32_t size = std::uint32_t(p.Log.size());
    Put16(out, size & 0xFFFF);
    Put16(out, size >> 16);
    out += p.Log;
    return out;
}

std::optional<BoardPicture> DecodeBoardPicture(std::string_view in) {
    // The length is tested first, so the version and every fixed field below can be read without a
    // further bounds check.
    if (in.size() < kFixedBytes || (unsigned char)in[0] != kPictureVersion)
        return std::nullopt;
    BoardPicture p;
    std::size_t at = 1;
    for (SeatArray<Card>* cards : {&p.Played, &p.LastHand})
        for (Card& card : *cards) {
            const auto id = (unsigned char)in[at++];
            if (!CardOk(id))
                return std::nullopt;
            card = Card::FromId(id);
        }
    p.LastHandWinner = std::uint8_t(in[at++]);
    p.TurnSeat = std::uint8_t(in[at++]);
    p.Arrows = std::uint8_t(in[at++]);
    const auto should = (unsigned char)in[at++];
    p.MarkerPos = std::uint8_t(in[at++]);
    // Zero passes for both seats and the marker, and each upper limit is itself allowed. Arrows
    // has four bits to use.
    if (p.LastHandWinner > kSeats || p.TurnSeat > kSeats || p.Arrows > 0xF || !CardOk(should) ||
        p.MarkerPos > kHandSize)
        return std::nullopt;
    p.ShouldHavePlayed = Card::FromId(should);
    // One bit for each card position: 13 positions give 0x1FFF, and a mask with a higher bit is
    // refused.
    constexpr unsigned kAllPositions = (1u << kHandSize) - 1;
    p.HandShown = std::uint16_t(Get16(in, at));
    at += 2;
    // Gathers the verdict while reading goes on, and is acted on once all fixed fields are read.
    bool fits = p.HandShown <= kAllPositions;
    for (SeatArray<std::uint16_t>* masks : {&p.Backs, &p.Squares})
        for (std::uint16_t& mask : *masks) {
            mask = std::uint16_t(Get16(in, at));
            at += 2;
            fits = fits && mask <= kAllPositions;
        }
    for (std::uint8_t& figures : p.Figures) {
        figures = std::uint8_t(in[at++]);
        // A figure is a number up to the hand's size or the mark for none.
        fits = fits && (figures <= kHandSize || figures == kNoFigures);
    }
    p.HumanBid = std::uint8_t(in[at++]);
    const auto expert = (unsigned char)in[at++];
    // Only 0 and 1 are accepted, so a damaged byte is not taken for true.
    fits = fits && expert <= 1;
    p.Expert = expert == 1;
    const std::size_t size = Get16(in, at) | std::size_t(Get16(in, at + 2)) << 16;
    at += 4;
    // The log must fill the rest exactly, so a text cut short or with bytes added is refused. The
    // subtraction cannot wrap, as at is 42 here and the text is at least that long.
    if (!fits || p.HumanBid > kHandSize || in.size() - at != size)
        return std::nullopt;
    p.Log = std::string(in.substr(at));
    return p;
}

}  // namespace trickmere
