// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/hands_folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <span>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/link_target.h"

namespace trickmere {

namespace {

constexpr std::string_view kPrefix = "hand-";
constexpr std::size_t kNumberDigits = 8;
constexpr std::string_view kSuffix = ".txt";

// Digits only, exactly count of them.
bool AllDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a hand file's name, nothing for any other name. Only a name the program itself
// writes is one: "hand-" and the number (eight digits, more without a leading zero once it has
// outgrown them), "-", the date's eight digits, "-", the time's six, ".txt". A file of the
// user's that merely starts the same way is never counted, so never removed.
std::optional<std::uint64_t> NumberOf(const std::string& name) {
    constexpr std::size_t kWhen = 1 + 8 + 1 + 6;  // "-YYYYMMDD-HHMMSS"
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) ||
        name.size() < kPrefix.size() + kNumberDigits + kWhen + kSuffix.size())
        return std::nullopt;
    const std::string_view view(name);
    const std::string_view number = view.substr(kPrefix.size(), name.size() - kPrefix.size() - kWhen - kSuffix.size());
    const std::string_view when = view.substr(kPrefix.size() + number.size(), kWhen);
    if (!AllDigits(number, number.size()) || number.size() < kNumberDigits ||
        (number.size() > kNumberDigits && number[0] == '0') || when[0] != '-' || when[9] != '-' ||
        !AllDigits(when.substr(1, 8), 8) || !AllDigits(when.substr(10, 6), 6))
        return std::nullopt;
    std::uint64_t n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return n;
}

}  // namespace

std::string HandFileName(std::uint64_t n, std::int64_t finished) {
    const std::time_t when = std::time_t(finished);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "hand-%08llu-%04d%02d%02d-%02d%02d%02d.txt", (unsigned long long)n,
                  utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return name;
}

std::vector<std::filesystem::path> HandsFolder::Files() const {
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // A link is the user's, even one to a record: only the program's own files are trimmed.
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        if (const auto n = NumberOf(it->path().filename().string()))
            found.emplace_back(*n, it->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> files;
    for (auto& [n, path] : found)
        files.push_back(std::move(path));
    return files;
}

std::uint64_t HandsFolder::NextNumber() const {
    const std::vector<std::filesystem::path> files = Files();
    return files.empty() ? 1 : *NumberOf(files.back().filename().string()) + 1;
}

std::optional<FileError> HandsFolder::Add(const std::string& text, std::int64_t finished, std::uint64_t number,
                                          std::filesystem::path& path) {
    std::error_code ec;
    // A link that leads nowhere is told as such: creating the folder "fails" because the link
    // exists, which would read "File exists". Nothing is made where it leads (a disk not
    // mounted, say).
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder_, ec)) &&
        !std::filesystem::exists(folder_, ec)) {
        std::filesystem::path target;
        if (FollowLinks(folder_, target))
            target = std::filesystem::read_symlink(folder_, ec);
        return FileError{FileError::Kind::LeadsNowhere, ENOENT, FileType::SymbolicLink, target};
    }
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return SystemError(ec.value());
    std::vector<std::filesystem::path> files = Files();
    for (const std::filesystem::path& file : files)
        if (number != 0 && NumberOf(file.filename().string()) == number) {
            // Written already, by a run that ended before it kept the game past this hand.
            path = file;
            return std::nullopt;
        }
    const std::uint64_t next =
        number != 0 ? number : files.empty() ? 1 : *NumberOf(files.back().filename().string()) + 1;
    path = folder_ / HandFileName(next, finished);
    if (auto error = WriteFileAtomically(
            path, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size())))
        return error;
    files.push_back(path);
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return NumberOf(a.filename().string()) < NumberOf(b.filename().string());
    });
    for (std::size_t i = 0; i + kKept < files.size(); ++i)
        std::filesystem::remove(files[i], ec);
    return std::nullopt;
}

}  // namespace trickmere
