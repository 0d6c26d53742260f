// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A problem with one of the files the programs keep, told to the user as a value: which file,
// what went wrong, why. The board puts it into words in the user's language; the simulator
// prints it in English.

#include <string>
#include <utility>

#include "storage/file_error.h"

namespace trickmere {

// Why a file that was read whole still cannot be used.
enum class ContentProblem : unsigned char {
    None,
    CutShort,
    Damaged,
    NotASavedGame,
    OtherVersion,  // FileProblem::Version is the file's; this program reads ReadsFrom to Reads
    TooLong,
    Unreachable,  // a game play cannot lead to; FileProblem::Detail says what cannot be
};

struct FileProblem {
    enum class Kind : unsigned char {
        // The learned table (Bidding.hst).
        TableInUse,        // another copy holds its lock: learning in memory only
        TableCannotWrite,  // Error: why it cannot be written; learning in memory only
        TableNoLock,       // Error: why no lock can be made beside it; learning in memory only
        TableCannotRead,   // Error; the run starts from an empty table
        TableSaveFailed,   // Error; learning goes on in memory
        TableLostAtExit,   // Error: the last save failed as the program ends
        // The game kept between runs (Game.save).
        SavedGameUnreadable,  // Error; a new game starts
        SavedGameSetAside,    // Content: why; KeptAs: where it went
        SavedGameStuck,       // Content: why; Error: why it could not be moved aside
        GameSaveFailed,       // Error; closing now would lose the game
        GameLostAtExit,       // Error: the last save or removal of the game failed as the program ends
        // The statistics (Statistics.txt).
        StatisticsUnreadable,  // Error; fresh statistics, the file left alone
        StatisticsDamaged,     // a copy that does not write: left alone, nothing counted
        StatisticsStuck,       // damaged, Error: why it could not be set aside
        StatisticsSetAside,    // damaged; KeptAs: where it went
        StatisticsSaveFailed,  // Error
        // The hands' records (hands/).
        HandRecordFailed,  // Error; Path is the folder
    };

    Kind What = Kind::TableCannotRead;
    std::string Path;  // as the user knows it
    FileError Error;
    ContentProblem Content = ContentProblem::None;
    std::string KeptAs;
    std::string Detail;  // Unreachable: a technical note in English, shown as it is
    int Version = 0;
    int ReadsFrom = 0;
    int Reads = 0;

    bool operator==(const FileProblem&) const = default;
};

inline FileProblem ProblemOf(FileProblem::Kind what, std::string path = {}, FileError error = {}) {
    FileProblem problem;
    problem.What = what;
    problem.Path = std::move(path);
    problem.Error = std::move(error);
    return problem;
}

}  // namespace trickmere
