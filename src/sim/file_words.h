// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's words for the files' problems: fixed English, as its output always was. The
// board has its own, in the user's language (board/words); in English the two agree.

#include <string>

#include "storage/file_problem.h"

namespace trickmere::sim {

std::string EnglishReason(const FileError& error);
std::string EnglishText(const FileProblem& problem);

}  // namespace trickmere::sim
