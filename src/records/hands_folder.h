// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "hands" folder beside the learned table: one replay file a hand, the last 200 kept. A
// file's name starts with the hand's number in the order played, so the names sort in that
// order: "hand-00000042-20250301-101502.txt" (then the time it ended, UTC). Only regular files
// of exactly that pattern are the program's: anything else there is the user's and left alone.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/file_error.h"

namespace trickmere {

class HandsFolder {
  public:
    static constexpr std::size_t kKept = 200;
    static constexpr char kFolderName[] = "hands";

    explicit HandsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Writes text as hand number's file (the next number when 0), atomically, then removes the
    // oldest beyond kKept. A hand whose number is there already is not written again: its
    // record was written by a run that ended before the game was kept past it. path receives
    // the hand's file.
    std::optional<FileError> Add(const std::string& text, std::int64_t finished, std::uint64_t number,
                                 std::filesystem::path& path);
    std::optional<FileError> Add(const std::string& text, std::int64_t finished, std::filesystem::path& path) {
        return Add(text, finished, 0, path);
    }
    // The number the next hand's file takes.
    std::uint64_t NextNumber() const;

    // The hand files there, oldest first.
    std::vector<std::filesystem::path> Files() const;
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

// The name of hand number n, ended at finished.
std::string HandFileName(std::uint64_t n, std::int64_t finished);

}  // namespace trickmere
