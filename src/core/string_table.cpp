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
    auto it = std::find_if(std::begin(kTable), std::end(kTable), [id](const Entry& e) { return e.Id == id; });
    return it == std::end(kTable) ? std::string_view() : it->Text;
}

}  // namespace trickmere
