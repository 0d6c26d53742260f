// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/table_descriptions.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

namespace trickmere {

namespace {

// Every text below is marked where it stands, so that the translation tools find it.
QString Tr(const char* text, int n = -1) {
    // With n left at -1 no count is put in. With a real count Qt replaces %n and the loaded
    // translation picks the plural form for it.
    return QCoreApplication::translate("TableDescriptions", text, nullptr, n);
}

// Whole names, not "%1 of %2": languages put a card's rank and suit together in their own ways.
struct CardNameEntry {
    // Rank letter or digit, then suit letter, with T for ten. It has to match the text
    // Card::Code() gives, as CardName compares the two directly.
    std::string_view Code;
    // The untranslated source text: the macro only marks it for extraction, and CardName
    // translates it at lookup, so a static table can hold it.
    const char* Name;
};
// The size is spelled out: a 53rd entry would not compile, but a removed one would leave an empty
// code and a null name at the end. The lookup goes by code, so the order of the entries does not
// matter.
constexpr std::array<CardNameEntry, 52> kCardNames = {{
    {"AS", QT_TRANSLATE_NOOP("TableDescriptions", "Ace of Spades")},
    {"KS", QT_TRANSLATE_NOOP("TableDescriptions", "King of Spades")},
    {"QS", QT_TRANSLATE_NOOP("TableDescriptions", "Queen of Spades")},
    {"JS", QT_TRANSLATE_NOOP("TableDescriptions", "Jack of Spades")},
    {"TS", QT_TRANSLATE_NOOP("TableDescriptions", "Ten of Spades")},
    {"9S", QT_TRANSLATE_NOOP("TableDescriptions", "Nine of Spades")},
    {"8S", QT_TRANSLATE_NOOP("TableDescriptions", "Eight of Spades")},
    {"7S", QT_TRANSLATE_NOOP("TableDescriptions", "Seven of Spades")},
    {"6S", QT_TRANSLATE_NOOP("TableDescriptions", "Six of Spades")},
    {"5S", QT_TRANSLATE_NOOP("TableDescriptions", "Five of Spades")},
    {"4S", QT_TRANSLATE_NOOP("TableDescriptions", "Four of Spades")},
    {"3S", QT_TRANSLATE_NOOP("TableDescriptions", "Three of Spades")},
    {"2S", QT_TRANSLATE_NOOP("TableDescriptions", "Two of Spades")},
    {"AC", QT_TRANSLATE_NOOP("TableDescriptions", "Ace of Clubs")},
    {"KC", QT_TRANSLATE_NOOP("TableDescriptions", "King of Clubs")},
    {"QC", QT_TRANSLATE_NOOP("TableDescriptions", "Queen of Clubs")},
    {"JC", QT_TRANSLATE_NOOP("TableDescriptions", "Jack of Clubs")},
    {"TC", QT_TRANSLATE_NOOP("TableDescriptions", "Ten of Clubs")},
    {"9C", QT_TRANSLATE_NOOP("TableDescriptions", "Nine of Clubs")},
    {"8C", QT_TRANSLATE_NOOP("TableDescriptions", "Eight of Clubs")},
    {"7C", QT_TRANSLATE_NOOP("TableDescriptions", "Seven of Clubs")},
    {"6C", QT_TRANSLATE_NOOP("TableDescriptions", "Six of Clubs")},
    {"5C", QT_TRANSLATE_NOOP("TableDescriptions", "Five of Clubs")},
    {"4C", QT_TRANSLATE_NOOP("TableDescriptions", "Four of Clubs")},
    {"3C", QT_TRANSLATE_NOOP("TableDescriptions", "Three of Clubs")},
    {"2C", QT_TRANSLATE_NOOP("TableDescriptions", "Two of Clubs")},
    {"AH", QT_TRANSLATE_NOOP("TableDescriptions", "Ace of Hearts")},
    {"KH", QT_TRANSLATE_NOOP("TableDescriptions", "King of Hearts")},
    {"QH", QT_TRANSLATE_NOOP("TableDescriptions", "Queen of Hearts")},
    {"JH", QT_TRANSLATE_NOOP("TableDescriptions", "Jack of Hearts")},
    {"TH", QT_TRANSLATE_NOOP("TableDescriptions", "Ten of Hearts")},
    {"9H", QT_TRANSLATE_NOOP("TableDescriptions", "Nine of Hearts")},
    {"8H", QT_TRANSLATE_NOOP("TableDescriptions", "Eight of Hearts")},
    {"7H", QT_TRANSLATE_NOOP("TableDescriptions", "Seven of Hearts")},
    {"6H", QT_TRANSLATE_NOOP("TableDescriptions", "Six of Hearts")},
    {"5H", QT_TRANSLATE_NOOP("TableDescriptions", "Five of Hearts")},
    {"4H", QT_TRANSLATE_NOOP("TableDescriptions", "Four of Hearts")},
    {"3H", QT_TRANSLATE_NOOP("TableDescriptions", "Three of Hearts")},
    {"2H", QT_TRANSLATE_NOOP("TableDescriptions", "Two of Hearts")},
    {"AD", QT_TRANSLATE_NOOP("TableDescriptions", "Ace of Diamonds")},
    {"KD", QT_TRANSLATE_NOOP("TableDescriptions", "King of Diamonds")},
    {"QD", QT_TRANSLATE_NOOP("TableDescriptions", "Queen of Diamonds")},
    {"JD", QT_TRANSLATE_NOOP("TableDescriptions", "Jack of Diamonds")},
    {"TD", QT_TRANSLATE_NOOP("TableDescriptions", "Ten of Diamonds")},
    {"9D", QT_TRANSLATE_NOOP("TableDescriptions", "Nine of Diamonds")},
    {"8D", QT_TRANSLATE_NOOP("TableDescriptions", "Eight of Diamonds")},
    {"7D", QT_TRANSLATE_NOOP("TableDescriptions", "Seven of Diamonds")},
    {"6D", QT_TRANSLATE_NOOP("TableDescriptions", "Six of Diamonds")},
    {"5D", QT_TRANSLATE_NOOP("TableDescriptions", "Five of Diamonds")},
    {"4D", QT_TRANSLATE_NOOP("TableDescriptions", "Four of Diamonds")},
    {"3D", QT_TRANSLATE_NOOP("TableDescriptions", "Three of Diamonds")},
    {"2D", QT_TRANSLATE_NOOP("TableDescriptions", "Two of Diamonds")},
}};

}  // namespace

// Searches the table from the front and translates on each call, so a name follows the translation
// installed at that moment. For example, code "TH" gives "Ten of Hearts".
QString CardName(Card card) {
    // Tested first, so a blank card is never looked up by its code.
    if (card.IsBlank())
        return QString();
    const auto code = card.Code();
    for (const CardNameEntry& entry : kCardNames)
        if (entry.Code == code.View())
            return Tr(entry.Name);
    // Reached only when no entry has the card's code. The caller gets the same empty text as for a
    // blank card.
    return QString();
}

// The state chooses the sentence, and raised counts only for a Playable card: a Held or
// NotPlayable card reads the same whether raised or not. Blank cards get no wording of their own
// here, unlike in the functions for played cards.
QString DescribeHandCard(Card card, HandCardState state, bool raised) {
    const QString name = CardName(card);
    switch (state) {
        // Held adds nothing to the name, as there is no turn to tell of.
        case HandCardState::Held:
            return name;
        case HandCardState::Playable:
            // Two whole sentences rather than a joined-on "raised", so that a translation can put
            // the word where its language wants it.
            return raised ? Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1, raised, can be played")).arg(name)
                          : Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1, can be played")).arg(name);
        case HandCardState::NotPlayable:
            return Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1, cannot be played")).arg(name);
    }
    // The switch has no default, which lets a compiler warn when a new state is left out. This
    // line gives a value outside the enumerators the plain name.
    return name;
}

// Both texts go in through one arg call, which fills the markers in a single pass. With chained
// calls, a seat name that itself held "%2" would have the card's name put inside it.
QString DescribePlayedCard(const QString& seatName, Card card) {
    return card.IsBlank() ? Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1's played card: none")).arg(seatName)
                          : Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1's played card: %2"))
                                .arg(seatName, CardName(card));
}

// For a blank card won is ignored: there is no card that could have taken the trick.
QString DescribeLastTrickCard(const QString& seatName, Card card, bool won) {
    if (card.IsBlank())
        return Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Last hand, %1: none")).arg(seatName);
    return won ? Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Last hand, %1: %2, won the trick"))
                     .arg(seatName, CardName(card))
               : Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Last hand, %1: %2"))
                     .arg(seatName, CardName(card));
}

QString DescribeShouldHavePlayed(Card card) {
    return card.IsBlank()
               ? Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Should have played: none"))
               : Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Should have played: %1")).arg(CardName(card));
}

// Has no wording for a blank card, so the caller must pass a real one: CardName's empty text would
// leave a gap before the full stop.
QString DescribeCardHint(Card card) {
    return Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Hint: the Expert would play the %1.")).arg(CardName(card));
}

// The bid goes in as it comes, without translation, so the caller must pass it already worded in
// the user's language.
QString DescribeBidHint(const QString& bid) {
    return Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Hint: the Expert would bid %1.")).arg(bid);
}

QString DescribeBlindNilHint(bool blind) {
    return blind ? Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Hint: the Expert would bid Blind Nil."))
                 : Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Hint: the Expert would not bid Blind Nil."));
}

// Asks whether there is a bid, not whether it is above zero: a bid of 0 still reads "Bid 0, ...",
// and only an absent one leaves the trick count alone.
QString DescribeSeatFigures(std::optional<int> bid, int tricks) {
    // The count is worded first, as a text of its own, because the plural form depends on it. The
    // outer sentence then takes it in as a finished piece: bid 4 and 2 tricks give "Bid 4, %2",
    // then "Bid 4, 2 tricks".
    const QString taken = Tr(QT_TRANSLATE_N_NOOP("TableDescriptions", "%n tricks"), tricks);
    return bid ? Tr(QT_TRANSLATE_NOOP("TableDescriptions", "Bid %1, %2")).arg(*bid).arg(taken) : taken;
}

QString DescribePlay(const QString& seatName, Card card) {
    return Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1 plays the %2.")).arg(seatName, CardName(card));
}

// The trick count is worded separately for its plural, as in DescribeSeatFigures, then goes in
// together with the seat's name in one pass.
QString DescribeTrickWon(const QString& seatName, int tricks) {
    const QString taken = Tr(QT_TRANSLATE_N_NOOP("TableDescriptions", "%n tricks"), tricks);
    return Tr(QT_TRANSLATE_NOOP("TableDescriptions", "%1 takes the trick (%2).")).arg(seatName, taken);
}

// Each arg fills the lowest marker still left, so the calls must keep the order of the numbers:
// 52, 152, -30 and 40 fill %1 to %4 in turn. Chaining works here because a number never brings in
// a marker of its own.
QString DescribeHandScore(int handOne, int totalOne, int handTwo, int totalTwo) {
    return Tr(QT_TRANSLATE_NOOP("TableDescriptions",
                                "Hand scored: Team One %1, total %2; Team Two %3, total %4."))
        .arg(handOne)
        .arg(totalOne)
        .arg(handTwo)
        .arg(totalTwo);
}

}  // namespace trickmere
