#include "Root.h"

#include "Text.h"

#include <algorithm>
#include <climits>

namespace {

/// Lowers the letters of Western Europe.
std::string foldCase(std::string_view name)
{
    std::string folded;
    while (!name.empty()) {
        const char32_t c = takeCharacter(name);
        const bool capital = (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
        appendUtf8(folded, capital ? c + (U'a' - U'A') : c == U'Œ' ? U'œ' : c);
    }
    return folded;
}

bool isWithin(const fs::path& path, const fs::path& folder)
{
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

} // namespace

Root::Root(const fs::path& path) : folder(entryOf(path / "any").parent_path()) {}

Location Root::locate(std::string_view path)
{
    // The system would refuse the first, and cut the second short.
    if (path.size() >= PATH_MAX || path.find('\0') != std::string_view::npos)
        return {std::string(path), {}, {}, true};

    std::error_code ignored;
    const fs::path wanted = (folder / path).lexically_normal();
    if (!isWithin(wanted, folder))
        return {std::string(path), entryOf(wanted), fs::canonical(wanted, ignored), false};

    fs::path found = folder;
    std::string name;
    const auto descend = [&](const std::string& part) {
        found /= part;
        name.append(name.empty() ? "" : "/").append(guessText(part));
    };
    for (const fs::path& part : wanted.lexically_relative(folder))
        if (!part.empty() && part != ".")
            descend(spell(found, part));
    if (fs::is_directory(found, ignored)) {
        const std::string index = spell(found, "index.html");
        descend(fs::exists(found / index, ignored) ? index : spell(found, "index.htm"));
    }

    const fs::path real = fs::canonical(found, ignored);
    // A path with no symbolic link in it is its own entry, and need not be resolved a second time.
    return {name, real == found ? found : entryOf(found), real, real.empty() || isWithin(real, folder)};
}

std::string Root::spell(const fs::path& parent, const std::string& name)
{
    std::error_code error;
    if (!listings.contains(parent) && !fs::is_directory(parent, error))
        return name;

    const auto [listing, isNew] = listings.try_emplace(parent);
    auto& names = listing->second;
    if (isNew) {
        for (fs::directory_iterator entry(parent, error); !error && entry != end(entry); entry.increment(error)) {
            const std::string spelling = entry->path().filename();
            names.emplace(foldCase(guessText(spelling)), spelling);
        }
    }

    // The exact name if it is there; else the least, since the order of a listing is the disk's whim.
    const auto [first, last] = names.equal_range(foldCase(name));
    const auto best = std::ranges::min_element(
        first, last, {}, [&](const auto& entry) { return std::pair(entry.second != name, entry.second); });
    return best == last ? name : best->second;
}
