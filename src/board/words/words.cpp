// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/words/words.h"

#include <iterator>

#include <QFile>
#include <QStringList>

#include "core/bid_order.h"
#include "core/game.h"
#include "core/tables.h"

namespace trickmere {

// Words the engine's values in the user's language through tr(); a seat, rank or suit without a
// word gives an empty string. The small functions feed the larger ones: LogText and BidsBefore
// name seats through SeatName, and FileProblemText sets ReasonText's clause into its sentences.
// Nothing is kept between calls except in LogWording, which holds the finished text of top spade
// entries and words one again when the seat's name has changed.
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
    // The qualified name reaches the engine's own function, which the member overloads would hide.
    // A name that differs from that default is shown as typed; an equal one falls through to the
    // translated form, so an untouched seat follows the user's language.
    if (seat >= 1 && seat <= 4 && name != trickmere::SeatName(seat))
        return QString::fromStdString(name);
    return SeatName(seat);
}

QString Words::TeamName(int team) {
    return team == 1 ? tr("Team One") : team == 2 ? tr("Team Two") : QString();
}

QString Words::RankName(int rankIndex) {
    // The empty entry at 0 lets the rank index, counted from 1, pick its name directly. QT_TR_NOOP
    // only marks each literal for the translation tools; the lookup waits for tr() on each call,
    // since a static table holds no translated text.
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
    // The comment is part of the key a translation is found by, so each letter carries its own and
    // tr() below is given the same one. The macro expands to a braced pair, which fills Source and
    // Comment.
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
    // Nine to Two need no translation: index 6 gives 15 - 6 = 9 and index 13 gives 15 - 13 = 2.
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

// Each of the four outcomes is a sentence of its own, so a translation is free to change word
// order or verb with it.
QString Words::NilText(const QString& name, bool blind, bool made) {
    //: The information log, as a hand is scored: the seat (%1) took no trick after bidding Nil.
    if (made)
        return blind ? tr("%1 made Blind Nil").arg(name) : tr("%1 made Nil").arg(name);
    //: The information log, as a hand is scored: the seat (%1) took a trick after bidding Nil.
    return blind ? tr("%1 broke Blind Nil").arg(name) : tr("%1 broke Nil").arg(name);
}

QString Words::LogText(const GameEvent& entry, const Game& game) {
    // In this event an Index other than 0 marks a blind nil and Flag a nil that was made: seat 3
    // with Index 1 and Flag true reads "Player Three made Blind Nil" under its default name.
    if (entry.Kind == EventKind::NilEnded)
        return NilText(SeatName(game, entry.Seat), entry.Index != 0, entry.Flag);
    // Past this test only a top spade is left. Its name and rank go to arg in one call, because a
    // typed name holding "%2" would otherwise be filled in by a second arg.
    if (entry.Kind != EventKind::TopSpadeLed)
        return QString();
    //: The information log: a computer seat (%1) leads the highest spade still out, of rank %2.
    return tr("%1 %2 is highest spade").arg(SeatName(game, entry.Seat), RankName(entry.Card.RankIndex()));
}

std::string LogWording::operator()(const Game& game, const GameEvent& entry) {
    // Only a top spade at a real seat is kept, and the seat test also guards the array index
    // below. Other entries are worded afresh on each call.
    if (entry.Kind != EventKind::TopSpadeLed || entry.Seat < 1 || entry.Seat > kSeats)
        return Words::LogText(entry, game).toStdString();
    std::optional<Worded>& kept = topSpades_[std::size_t(entry.Seat)][std::size_t(entry.Card.RankIndex())];
    // The options may rename a seat between games.
    if (!kept || kept->Name != game.Names[entry.Seat])
        kept = Worded{game.Names[entry.Seat], Words::LogText(entry, game).toStdString()};
    return kept->Text;
}

QString Words::BidsBefore(const Game& game, int seat) {
    const TableState& s = game.State;
    QStringList bids;
    for (int turn = 0; turn < kSeats; ++turn) {
        const int other = BidderAt(s, turn);
        const Player& p = s.Players[other];
        // A blind nil is listed even when its seat bids after the user: with the user second in
        // turn and the fourth bidder on Blind Nil, the first and fourth bids are listed and an
        // ordinary third is passed over. The qualified name is the engine's function, hidden here
        // by this member.
        if (other == seat || !(trickmere::BidsBefore(s, other, seat) || p.Nil == NilBid::Blind))
            continue;
        const QString bid = p.Nil == NilBid::Blind ? tr("Blind Nil")
                            : p.Nil == NilBid::Nil ? tr("Nil")
                                                   : QString::number(p.Bid);
        //: In the bid box, one bid made before the user's: a seat's name, then its bid (a number, Nil or Blind Nil).
        bids << tr("%1 bid %2").arg(SeatName(game, other), bid);
    }
    //: In the bid box, between the bids made before the user's ("Player Three bid 3, Player Four bid 2").
    return bids.join(tr(", "));
}

// Team Two's text also answers for any team other than 1, and humanName goes unused there. For
// team 1 the name stands on a line of its own, with an empty line before "YOU WON!".
Words::Message Words::VictoryMessage(int team, const QString& humanName) {
    // Team Two's message is read by the user, who has just lost, so it says who won rather
    // than "YOU WON!".
    if (team == 1)
        return {tr("CONGRATULATIONS TEAM ONE!"), humanName + QStringLiteral(" \n\n") + tr("YOU WON!")};
    return {tr("CONGRATULATIONS TEAM TWO!"), tr("Team Two won the game.")};
}

namespace {

// Reads the bytes of a path in the system's file name encoding, whereas QString::fromStdString
// would take them for UTF-8 and could garble a name.
QString Local(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

}  // namespace

// The texts worded here open in lower case and have no full stop, because FileProblemText sets
// them inside its own sentences, in brackets or after a colon.
QString Words::ReasonText(const FileError& error) {
    switch (error.What) {
        case FileError::Kind::System:
            // The system's own words, in the language of the C library's locale.
            return QString::fromLocal8Bit(QByteArray::fromStdString(error.SystemText()));
        case FileError::Kind::NotRegular:
        // Both kinds say what the file turned out to be, so the noun is picked first and then one
        // of four sentences, by kind and by whether Target is empty. NotReadable with a Folder and
        // Target "old" reads: it is a link to "old", which is a folder, not a file or a pipe.
        case FileError::Kind::NotReadable: {
            QString type;
            switch (error.Type) {
                case FileType::Regular:
                    type = tr("a regular file");
                    break;
                case FileType::Folder:
                    type = tr("a folder");
                    break;
                case FileType::NamedPipe:
                    type = tr("a named pipe");
                    break;
                case FileType::Socket:
                    type = tr("a socket");
                    break;
                case FileType::CharacterDevice:
                    type = tr("a character device");
                    break;
                case FileType::BlockDevice:
                    type = tr("a block device");
                    break;
                case FileType::SymbolicLink:
                    type = tr("a symbolic link");
                    break;
                case FileType::Special:
                    type = tr("a special file");
                    break;
            }
            if (error.What == FileError::Kind::NotReadable) {
                if (error.Target.empty())
                    //: Why a file was refused: %1 is what it is instead, "a folder", "a character device"...
                    return tr("it is %1, not a file or a pipe").arg(type);
                return tr("it is a link to \"%1\", which is %2, not a file or a pipe")
                    .arg(Local(error.Target.string()), type);
            }
            if (error.Target.empty())
                //: Why a file was refused: %1 is what it is instead, "a folder", "a named pipe"...
                return tr("it is %1, not a regular file").arg(type);
            //: Why a file was refused: it is a link to %1, which is %2 ("a folder", "a named pipe"...).
            return tr("it is a link to \"%1\", which is %2, not a regular file")
                .arg(Local(error.Target.string()), type);
        }
        case FileError::Kind::TooLarge: {
            constexpr std::size_t kMiB = std::size_t(1) << 20;
            // The first test keeps a limit of 0 from reading as "0 MiB", since 0 divides evenly
            // too. A limit of 2,097,152 reads "2 MiB", while 1,500,000 is no whole number of MiB
            // and reads in bytes, with %n choosing the plural form.
            const QString size = error.Limit >= kMiB && error.Limit % kMiB == 0
                                     ? tr("%1 MiB").arg(qulonglong(error.Limit / kMiB))
                                     : tr("%n bytes", "", int(error.Limit));
            return tr("it is larger than %1").arg(size);
        }
        case FileError::Kind::LeadsNowhere:
            return tr("it is a link to \"%1\", which leads nowhere").arg(Local(error.Target.string()));
        case FileError::Kind::KeptBeingReplaced:
            return tr("it kept being replaced while it was being locked");
        case FileError::Kind::TooManyDamaged:
            return tr("too many damaged saved games beside it");
    }
    return QString();
}

// The path, the reason and the content clause are worked out before the kind of problem is looked
// at; each sentence then uses those it needs. StatisticsDamaged, for one, takes the path alone.
QString Words::FileProblemText(const FileProblem& p) {
    const QString path = Local(p.Path);
    const QString reason = ReasonText(p.Error);
    QString content;
    switch (p.Content) {
        case ContentProblem::CutShort:
            content = tr("it is cut short");
            break;
        case ContentProblem::NotASavedGame:
            content = tr("it is not a saved game");
            break;
        case ContentProblem::OtherVersion:
            // Each arg fills the lowest number still open, so the order of the calls matters: 9, 3
            // and 7 read "its format 9, this game reads 3 to 7".
            content =
                tr("it was saved by another version of the game (its format %1, this game reads %2 to %3)")
                    .arg(p.Version)
                    .arg(p.ReadsFrom)
                    .arg(p.Reads);
            break;
        case ContentProblem::TooLong:
            content = tr("it is too long to be a saved game");
            break;
        case ContentProblem::Unreachable:
            //: %1 is a technical note in English on what in the file cannot be.
            content =
                tr("it holds a game that cannot be played on (%1)").arg(QString::fromStdString(p.Detail));
            break;
        case ContentProblem::Damaged:
        case ContentProblem::None:
            content = tr("it is damaged");
            break;
    }
    using Kind = FileProblem::Kind;
    // Path and reason go to arg together in these sentences. Passed one after the other, a path
    // such as "a%2b" would have its %2 replaced by the reason.
    switch (p.What) {
        case Kind::TableInUse:
            return tr("The learned table \"%1\" is in use by another copy of Trickmere. This copy learns for "
                      "this "
                      "run only and will not save what it learns.")
                .arg(path);
        // One sentence serves both kinds. For TableNoLock the reason is about the lock beside the
        // table, so words that say so lead it in.
        case Kind::TableCannotWrite:
        case Kind::TableNoLock:
            return tr("The learned table \"%1\" cannot be opened for writing (%2). What is learned in this "
                      "run "
                      "will not be saved.")
                .arg(path, p.What == Kind::TableNoLock ? tr("no lock can be made beside it: %1").arg(reason)
                                                       : reason);
        case Kind::TableCannotRead:
            return tr("The learned table \"%1\" cannot be read (%2). This run starts from an empty table and "
                      "leaves "
                      "the file as it is.")
                .arg(path, reason);
        case Kind::TableSaveFailed:
            return tr("The learned table could not be saved to \"%1\" (%2). The file keeps what it held "
                      "before; "
                      "learning goes on in memory.")
                .arg(path, reason);
        case Kind::TableLostAtExit:
            return tr("The learned table could not be saved to \"%1\" (%2). What the computer learned since "
                      "the "
                      "last save is lost; the file keeps what it held before.")
                .arg(path, reason);
        case Kind::SavedGameUnreadable:
            return tr("The saved game %1 could not be read (%2); press Start Game for a new game.").arg(path, reason);
        // The file was read but its content was refused, so the content clause explains it and the
        // reason is not used.
        case Kind::SavedGameSetAside:
            return tr("The saved game %1 could not be used: %2. It was kept as %3; press Start Game for a new game.")
                .arg(path, content, Local(p.KeptAs));
        // Here both clauses appear: content says why the save was refused, reason why it could not
        // be moved.
        case Kind::SavedGameStuck:
            return tr("The saved game %1 could not be used: %2. It could not be moved aside (%3); press Start "
                      "Game for a new game.")
                .arg(path, content, reason);
        case Kind::GameSaveFailed:
            return tr("The game could not be saved to %1 (%2); it goes on, but closing now would lose it.")
                .arg(path, reason);
        case Kind::GameLostAtExit:
            return tr("The game could not be saved to %1 (%2). The game in play and what the computer "
                      "learned "
                      "since it was last saved are lost; the next start plays on from where it was last "
                      "saved, if "
                      "it was.")
                .arg(path, reason);
        case Kind::StatisticsUnreadable:
            return tr("The statistics \"%1\" cannot be read (%2). They start afresh for this run and the "
                      "file is "
                      "left as it is.")
                .arg(path, reason);
        case Kind::StatisticsDamaged:
            return tr("The statistics \"%1\" are damaged. This copy of the game leaves the file alone and "
                      "counts "
                      "nothing.")
                .arg(path);
        case Kind::StatisticsStuck:
            return tr("The statistics \"%1\" are damaged and could not be set aside (%2). They start afresh "
                      "for "
                      "this run and the file is left as it is.")
                .arg(path, reason);
        case Kind::StatisticsSetAside:
            return tr("The statistics \"%1\" were damaged. They start afresh; the old file is kept as "
                      "\"%2\".")
                .arg(path, Local(p.KeptAs));
        case Kind::StatisticsSaveFailed:
            return tr("The statistics could not be saved to \"%1\" (%2). The file keeps what it held before.")
                .arg(path, reason);
        case Kind::HandRecordFailed:
            return tr("The record of the hand could not be written to \"%1\" (%2).").arg(path, reason);
    }
    return QString();
}

}  // namespace trickmere
