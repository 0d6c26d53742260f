// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/string_table.h"

#include <algorithm>
#include <iterator>

namespace trickmere {

namespace {

struct Entry {
    int Id;
    std::string_view Text;
};

constexpr Entry kTable[] = {
#include "string_table_data.inc"
};

}  // namespace

std::string_view LoadResString(int id) {
    // The ids run without gaps, so the usual look-up is one index; a search covers the rest.
    constexpr int kFirst = kTable[0].Id;
    if (id >= kFirst && id - kFirst < int(std::size(kTable)) && kTable[id - kFirst].Id == id)
        return kTable[id - kFirst].Text;
    auto it = std::find_if(std::begin(kTable), std::end(kTable), [id](const Entry& e) { return e.Id == id; });
    return it == std::end(kTable) ? std::string_view() : it->Text;
}

}  // namespace trickmere
