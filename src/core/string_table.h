// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's string table (rank, suit and seat names), compiled in from
// resources/strings.txt.

#include <string_view>

namespace trickmere {

// The text of string id, or an empty view for an id the table does not hold. The view
// points at static storage and stays valid for the program's life.
std::string_view LoadResString(int id);

}  // namespace trickmere
