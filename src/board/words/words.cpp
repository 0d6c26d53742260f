// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/words/words.h"

#include <iterator>

#include "core/game.h"
#include "core/tables.h"

namespace trickmere {

QString Words::SeatName(int seat) {
    switch (seat) {
        case 1:
            return tr("Player One");
        case 2:
            return tr("Player Two");
        case 3:
            return tr("Player Three");
        case 4:
            return tr("Player Four");
        default:
            return QString();
    }
}

QString Words::SeatName(const Game& game, int seat) {
    // The engine keeps its own default name at a seat nobody renamed; anything else was typed.
    const std::string& name = game.Names[seat];
    if (seat >= 1 && seat <= 4 && name != trickmere::SeatName(seat))
        return QString::fromStdString(name);
    return SeatName(seat);
}

QString Words::TeamName(int team) {
    return team == 1 ? tr("Team One") : team == 2 ? tr("Team Two") : QString();
}

QString Words::RankName(int rankIndex) {
    static constexpr const char* kNames[] = {
        "",
        QT_TR_NOOP("Ace"),
        QT_TR_NOOP("King"),
        QT_TR_NOOP("Queen"),
        QT_TR_NOOP("Jack"),
        QT_TR_NOOP("Ten"),
        QT_TR_NOOP("Nine"),
        QT_TR_NOOP("Eight"),
        QT_TR_NOOP("Seven"),
        QT_TR_NOOP("Six"),
        QT_TR_NOOP("Five"),
        QT_TR_NOOP("Four"),
        QT_TR_NOOP("Three"),
        QT_TR_NOOP("Two"),
    };
    if (rankIndex < 1 || rankIndex >= int(std::size(kNames)))
        return QString();
    return tr(kNames[rankIndex]);
}

QString Words::RankLetter(int rankIndex) {
    static constexpr struct {
        const char* Source;
        const char* Comment;
    } kLetters[] = {
        {"", ""},
        QT_TRANSLATE_NOOP3("Words", "A", "rank letter of the ace"),
        QT_TRANSLATE_NOOP3("Words", "K", "rank letter of the king"),
        QT_TRANSLATE_NOOP3("Words", "Q", "rank letter of the queen"),
        QT_TRANSLATE_NOOP3("Words", "J", "rank letter of the jack"),
        QT_TRANSLATE_NOOP3("Words", "T", "rank letter of the ten"),
    };
    if (rankIndex >= 1 && rankIndex < int(std::size(kLetters)))
        return tr(kLetters[rankIndex].Source, kLetters[rankIndex].Comment);
    if (rankIndex >= 6 && rankIndex <= 13)
        return QString::number(15 - rankIndex);
    return QString();
}

QString Words::SuitName(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return tr("Spades");
        case Suit::Clubs:
            return tr("Clubs");
        case Suit::Hearts:
            return tr("Hearts");
        case Suit::Diamonds:
            return tr("Diamonds");
    }
    return QString();
}

QString Words::CardName(Card card) {
    if (card.IsBlank())
        return QString();
    //: A card: its rank (%1) and its suit (%2), "Ten of Hearts".
    return tr("%1 of %2").arg(RankName(card.RankIndex()), SuitName(card.Suit()));
}

QString Words::StartGameCaption() {
    return tr("Start Game");
}

QString Words::EndGameCaption() {
    return tr("End Game");
}

QString Words::LogText(const LogEntry& entry, const Game& game) {
    const auto& lead = std::get<TopSpadeLead>(entry);
    //: The information log: a computer seat (%1) leads the highest spade still out, of rank %2.
    return tr("%1 %2 is highest spade").arg(SeatName(game, lead.Seat), RankName(lead.Rank));
}

Words::Message Words::VictoryMessage(const Victory& victory, const QString& humanName) {
    // Team Two's message is read by the user, who has just lost, so it says who won rather
    // than "YOU WON!".
    if (victory.Team == 1)
        return {tr("CONGRATULATIONS TEAM ONE!"), humanName + QStringLiteral(" \n\n") + tr("YOU WON!")};
    return {tr("CONGRATULATIONS TEAM TWO!"), tr("Team Two won the game.")};
}

}  // namespace trickmere
