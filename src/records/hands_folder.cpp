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

namespace trickmere {

namespace {

constexpr std::string_view kPrefix = "hand-";
constexpr std::size_t kNumberDigits = 8;
constexpr std::string_view kSuffix = ".txt";

// The number of a hand file's name, nothing for any other name.
std::optional<std::uint64_t> NumberOf(const std::string& name) {
    if (name.size() < kPrefix.size() + kNumberDigits + kSuffix.size() || name.rfind(kPrefix, 0) != 0 ||
        !name.ends_with(kSuffix))
        return std::nullopt;
    std::uint64_t n = 0;
    const char* first = name.data() + kPrefix.size();
    const auto [end, error] = std::from_chars(first, first + kNumberDigits, n);
    if (error != std::errc() || end != first + kNumberDigits)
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
        if (!it->is_regular_file(ec))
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

std::optional<FileError> HandsFolder::Add(const std::string& text, std::int64_t finished,
                                          std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return SystemError(ec.value());
    std::vector<std::filesystem::path> files = Files();
    const std::uint64_t next = files.empty() ? 1 : *NumberOf(files.back().filename().string()) + 1;
    path = folder_ / HandFileName(next, finished);
    if (auto error = WriteFileAtomically(
            path, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size())))
        return error;
    files.push_back(path);
    for (std::size_t i = 0; i + kKept < files.size(); ++i)
        std::filesystem::remove(files[i], ec);
    return std::nullopt;
}

}  // namespace trickmere
