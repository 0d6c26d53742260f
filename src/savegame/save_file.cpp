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
        if (error->Code != ENOENT)
            Report("The saved game " + path_.string() + " could not be read (" + error->Reason +
                   "); a new game starts.");
        return std::nullopt;
    }
    DecodedGame decoded = bytes.size() > kMaxSaveBytes
                              ? DecodedGame{std::nullopt, "it is too long to be a saved game"}
                              : DecodeSavedGame(bytes);
    if (decoded.Game)
        return std::move(decoded.Game);
    SetAside(decoded.Problem);
    return std::nullopt;
}

void GameSaveFile::SetAside(const std::string& problem) {
    std::string moveError;
    if (MoveAside(moveError))
        Report("The saved game " + path_.string() + " could not be used: " + problem + ". It was kept as " +
               damaged_.string() + " and a new game starts.");
    else
        Report("The saved game " + path_.string() + " could not be used: " + problem +
               ". It could not be moved aside (" + moveError + "); a new game starts.");
}

// Beside the file, under a name no earlier damaged file has, so that none is ever replaced.
bool GameSaveFile::MoveAside(std::string& error) {
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path_;
        aside += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec)))
            continue;
        fs::rename(path_, aside, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        damaged_ = aside;
        return true;
    }
    error = "too many damaged saved games beside it";
    return false;
}

bool GameSaveFile::Save(const SavedGame& saved) {
    const std::vector<unsigned char> bytes = EncodeSavedGame(saved);
    if (const auto error = WriteFileAtomically(path_, bytes)) {
        lastError_ = error->Reason;
        if (!failing_)
            Report("The game could not be saved to " + path_.string() + " (" + error->Reason +
                   "); it goes on, but closing now would lose it.");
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
        lastError_ = ec.message();
    return !ec;
}

std::string GameSaveFile::LossAtExitMessage() const {
    return "The game could not be saved to " + path_.string() + " (" + lastError_ +
           "). The game in play and what the computer learned since it was last saved are lost; the "
           "next start plays on from where it was last saved, if it was.";
}

}  // namespace trickmere
