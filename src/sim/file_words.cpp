// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/file_words.h"

namespace trickmere::sim {

namespace {

// Gives the type with its article, to follow "it is" or "which is" in EnglishReason. There is no
// default: Special, and a value without a case, reach the last line.
std::string TypeName(FileType type) {
    switch (type) {
        case FileType::Regular:
            return "a regular file";
        case FileType::Folder:
            return "a folder";
        case FileType::NamedPipe:
            return "a named pipe";
        case FileType::Socket:
            return "a socket";
        case FileType::CharacterDevice:
            return "a character device";
        case FileType::BlockDevice:
            return "a block device";
        case FileType::SymbolicLink:
            return "a symbolic link";
        case FileType::Special:
            break;
    }
    return "a special file";
}

// Uses MiB only for a whole number of them, so that nothing is rounded: 67108864 becomes "64 MiB",
// 1572864 stays "1572864 bytes", and 1 is "1 byte".
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// Why a saved game's content was refused, as a clause without a full stop, which EnglishText puts
// after "could not be used: ". It reads problem.Content and the fields that go with it, not
// problem.Error.
std::string ContentText(const FileProblem& problem) {
    switch (problem.Content) {
        case ContentProblem::CutShort:
            return "it is cut short";
        case ContentProblem::NotASavedGame:
            return "it is not a saved game";
        // The file's own format, then the range read here: format 9 against 2 to 5 gives "its
        // format 9, this game reads 2 to 5".
        case ContentProblem::OtherVersion:
            return "it was saved by another version of the game (its format " +
                   std::to_string(problem.Version) + ", this game reads " +
                   std::to_string(problem.ReadsFrom) + " to " + std::to_string(problem.Reads) + ")";
        case ContentProblem::TooLong:
            return "it is too long to be a saved game";
        // Detail goes in as it stands, a technical note for whoever reports the fault.
        case ContentProblem::Unreachable:
            return "it holds a game that cannot be played on (" + problem.Detail + ")";
        case ContentProblem::Damaged:
        // No content problem was named, yet the caller needs a clause, so None reads as damaged
        // too.
        case ContentProblem::None:
            break;
    }
    return "it is damaged";
}

}  // namespace

// Why a file operation failed, as a clause without a capital or full stop of its own: EnglishText
// and the analyze command set it in parentheses. An error kind without a case gives an empty
// string.
std::string EnglishReason(const FileError& error) {
    switch (error.What) {
        case FileError::Kind::System:
            return error.SystemText();
        case FileError::Kind::NotRegular:
        case FileError::Kind::NotReadable: {
            // Begins with its comma because it ends both sentences below. NotReadable mentions a
            // pipe, since a pipe would have done there; NotRegular accepts regular files alone.
            const std::string wanted = error.What == FileError::Kind::NotReadable ? ", not a file or a pipe"
                                                                                  : ", not a regular file";
            // Target is filled when the path was a link, and then Type tells of what it leads to.
            // A link to a folder "old" gives: it is a link to "old", which is a folder, not a
            // regular file.
            if (error.Target.empty())
                return "it is " + TypeName(error.Type) + wanted;
            return "it is a link to \"" + error.Target.string() + "\", which is " + TypeName(error.Type) +
                   wanted;
        }
        case FileError::Kind::TooLarge:
            return "it is larger than " + SizeText(error.Limit);
        case FileError::Kind::LeadsNowhere:
            return "it is a link to \"" + error.Target.string() + "\", which leads nowhere";
        case FileError::Kind::KeptBeingReplaced:
            return "it kept being replaced while it was being locked";
        case FileError::Kind::TooManyDamaged:
            return "too many damaged saved games beside it";
    }
    return std::string();
}

// The full message for a problem: what failed, why, and what becomes of the user's data. The
// second part is a promise about what the program does next, so a change of that behaviour needs a
// change here. The table's, statistics' and hand record's paths are quoted; the saved game's are
// not.
std::string EnglishText(const FileProblem& p) {
    const std::string& path = p.Path;
    // Made for all kinds before the switch, though some, such as TableInUse and SavedGameSetAside,
    // do not print it.
    const std::string reason = EnglishReason(p.Error);
    using Kind = FileProblem::Kind;
    switch (p.What) {
        case Kind::TableInUse:
            return "The learned table \"" + path +
                   "\" is in use by another copy of Trickmere. This copy learns for this run only and will "
                   "not "
                   "save what it learns.";
        case Kind::TableCannotWrite:
        // Shares the message with TableCannotWrite, but the reason is then about the lock, not the
        // table, and the prefix says so. Without it, the reason would seem to describe the table's
        // own file.
        case Kind::TableNoLock:
            return "The learned table \"" + path + "\" cannot be opened for writing (" +
                   (p.What == Kind::TableNoLock ? "no lock can be made beside it: " + reason : reason) +
                   "). What is learned in this run will not be saved.";
        case Kind::TableCannotRead:
            return "The learned table \"" + path + "\" cannot be read (" + reason +
                   "). This run starts from an empty table and leaves the file as it is.";
        case Kind::TableSaveFailed:
            return "The learned table could not be saved to \"" + path + "\" (" + reason +
                   "). The file keeps what it held before; learning goes on in memory.";
        case Kind::TableLostAtExit:
            return "The learned table could not be saved to \"" + path + "\" (" + reason +
                   "). What the computer learned since the last save is lost; the file keeps what it held "
                   "before.";
        case Kind::SavedGameUnreadable:
            return "The saved game " + path + " could not be read (" + reason + "); press Start Game for a new game.";
        // The file was read but its content refused, so the reason comes from ContentText, and
        // KeptAs names where the file went.
        case Kind::SavedGameSetAside:
            return "The saved game " + path + " could not be used: " + ContentText(p) + ". It was kept as " +
                   p.KeptAs + "; press Start Game for a new game.";
        // Two failures in one message: ContentText says why the game was refused, and reason says
        // why the file could not be moved.
        case Kind::SavedGameStuck:
            return "The saved game " + path + " could not be used: " + ContentText(p) +
                   ". It could not be moved aside (" + reason + "); press Start Game for a new game.";
        case Kind::GameSaveFailed:
            return "The game could not be saved to " + path + " (" + reason +
                   "); it goes on, but closing now would lose it.";
        // Unlike GameSaveFailed, where play goes on and a later save may succeed, this is the last
        // chance, so the message says what is lost.
        case Kind::GameLostAtExit:
            return "The game could not be saved to " + path + " (" + reason +
                   "). The game in play and what the computer learned since it was last saved are lost; the "
                   "next "
                   "start plays on from where it was last saved, if it was.";
        case Kind::StatisticsUnreadable:
            return "The statistics \"" + path + "\" cannot be read (" + reason +
                   "). They start afresh for this run and the file is left as it is.";
        // Differs from the two damaged cases below: here nothing is counted in this run, while
        // there the statistics start afresh.
        case Kind::StatisticsDamaged:
            return "The statistics \"" + path +
                   "\" are damaged. This copy of the game leaves the file alone and counts nothing.";
        // The reason is that of the failed move, not of the damage, which has no details here.
        case Kind::StatisticsStuck:
            return "The statistics \"" + path + "\" are damaged and could not be set aside (" + reason +
                   "). They start afresh for this run and the file is left as it is.";
        case Kind::StatisticsSetAside:
            return "The statistics \"" + path +
                   "\" were damaged. They start afresh; the old file is kept as \"" + p.KeptAs + "\".";
        case Kind::StatisticsSaveFailed:
            return "The statistics could not be saved to \"" + path + "\" (" + reason +
                   "). The file keeps what it held before.";
        case Kind::HandRecordFailed:
            return "The record of the hand could not be written to \"" + path + "\" (" + reason + ").";
    }
    // Reached only by a value that has no case above; the caller then gets an empty text.
    return std::string();
}

}  // namespace trickmere::sim
