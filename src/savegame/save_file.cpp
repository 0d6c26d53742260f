// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/save_file.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "savegame/save_format.h"
#include "storage/atomic_file.h"
#include "storage/regular_file.h"

namespace trickmere {

namespace fs = std::filesystem;

GameSaveFile::GameSaveFile(fs::path path, Reporter report)
    : path_(std::move(path)), report_(std::move(report)) {}

std::optional<SavedGame> GameSaveFile::Load() {
    RemoveLeftoverTemporaries(path_);
    std::vector<unsigned char> bytes;
    // One byte over the limit tells a file too long to be ours from one exactly at it.
    if (const auto error = ReadRegularFile(path_, bytes, kMaxSaveBytes + 1)) {
        // A missing file just means no game is kept, so it goes unreported. Any other read error
        // is reported and leaves the file where it is.
        if (error->Code != ENOENT || error->What != FileError::Kind::System)
            Report(ProblemOf(FileProblem::Kind::SavedGameUnreadable, {}, *error));
        return std::nullopt;
    }
    // The length is judged before decoding, since an overlong file was read only up to one byte
    // past the limit.
    DecodedGame decoded = bytes.size() > kMaxSaveBytes
                              ? DecodedGame{std::nullopt, ContentProblem::TooLong, 0, {}}
                              : DecodeSavedGame(bytes);
    if (decoded.Game)
        return std::move(decoded.Game);
    SetAside(decoded.Problem, decoded.Version, decoded.Detail);
    return std::nullopt;
}

void GameSaveFile::SetAside(ContentProblem problem, int version, const std::string& detail) {
    FileError moveError;
    FileProblem told;
    told.Content = problem;
    told.Version = version;
    told.Detail = detail;
    told.ReadsFrom = kOldestSaveVersion;
    told.Reads = kSaveVersion;
    // MoveAside sets damaged_ when it succeeds and moveError when it fails, so each branch reads
    // the one just set.
    if (MoveAside(moveError)) {
        told.What = FileProblem::Kind::SavedGameSetAside;
        told.KeptAs = damaged_.string();
    } else {
        told.What = FileProblem::Kind::SavedGameStuck;
        told.Error = moveError;
    }
    Report(told);
}

// Beside the file, under a name no earlier damaged file has, so that none is ever replaced.
bool GameSaveFile::MoveAside(FileError& error) {
    // The names tried are .damaged, then .damaged-2 up to .damaged-999; with all of them taken the
    // file stays put.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path_;
        aside += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        std::error_code ec;
        // symlink_status does not follow links, so a link to nothing still counts as a name in
        // use.
        if (fs::exists(fs::symlink_status(aside, ec)))
            continue;
        fs::rename(path_, aside, ec);
        if (ec) {
            error = SystemError(ec.value());
            return false;
        }
        damaged_ = aside;
        return true;
    }
    error = FileError{FileError::Kind::TooManyDamaged, 0, FileType::Special, {}};
    return false;
}

bool GameSaveFile::Save(const SavedGame& saved) {
    const std::vector<unsigned char> bytes = EncodeSavedGame(saved);
    if (const auto error = WriteFileAtomically(path_, bytes)) {
        lastError_ = *error;
        // Of a run of failed saves only the first is reported; a success arms the report again.
        if (!failing_)
            Report(ProblemOf(FileProblem::Kind::GameSaveFailed, {}, *error));
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

bool GameSaveFile::Discard() {
    std::error_code ec;
    fs::remove(path_, ec);
    if (ec)
        lastError_ = SystemError(ec.value());
    // Removing a file that is not there sets no error, so having nothing to discard counts as
    // success.
    return !ec;
}

// lastError_ outlives a later success, so this holds only while the latest Save or Discard failed,
// which KeptFiles tracks in gameBehind_.
FileProblem GameSaveFile::LossAtExit() const {
    return ProblemOf(FileProblem::Kind::GameLostAtExit, path_.string(), lastError_);
}

}  // namespace trickmere
