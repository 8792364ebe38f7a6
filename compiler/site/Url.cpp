#include "Url.h"

#include "Text.h"

#include <algorithm>
#include <vector>

namespace {

bool needsEscape(char c)
{
    return (isAscii(c) && c <= ' ') || c == '%' || c == '#' || c == '?' || c == '\\';
}

/// Viewers take a colon in a link's first name for the end of a scheme, even after "./".
bool looksLikeScheme(std::string_view path)
{
    takeWord(path, "./");
    return takeUntil(path, "/").find(':') != std::string_view::npos;
}

/// Removes ".", ".." and doubled slashes. Only a path that does not start with "/" can climb above the root.
std::string normalize(std::string_view path)
{
    const bool fromRoot = path.starts_with('/');
    const bool isFolder = path.ends_with('/') || path.ends_with("/.") || path.ends_with("/..") || path == "..";

    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::string_view part = takeThrough(path, "/");
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!part.empty() && part != "." && !(part == ".." && fromRoot))
            parts.push_back(part);
    }

    std::string normal;
    for (const std::string_view part : parts)
        normal.append(part).push_back('/');
    if (!isFolder && !normal.empty())
        normal.pop_back();
    return normal;
}

} // namespace

std::optional<std::string> schemeOf(std::string_view url)
{
    const auto end =
        std::ranges::find_if_not(url, [](char c) { return isAlphanumeric(c) || c == '+' || c == '-' || c == '.'; });
    if (end == url.end() || *end != ':' || !isAsciiLetter(url.front()))
        return std::nullopt;
    return lowerAscii({url.begin(), end});
}

std::string_view folderOf(std::string_view path)
{
    return path.substr(0, path.rfind('/') + 1);
}

Target resolve(const Target& base, std::string_view url)
{
    url = trim(url);
    std::string path(takeUntil(url, "?#"));
    std::erase_if(path, [](char c) { return c != ' ' && isBlank(c); });
    std::ranges::replace(path, '\\', '/');

    if (const auto scheme = schemeOf(path))
        return *scheme == "file" || scheme->size() == 1 ? Target{Target::OnDisk, path} : Target{Target::Elsewhere, {}};
    if (path.starts_with("//"))
        return {Target::Elsewhere, {}};
    if (path.empty() || base.kind != Target::InSite)
        return base;

    const std::string folder(path.starts_with('/') ? "" : folderOf(base.path));
    return {Target::InSite, normalize(folder + unescape(path))};
}

bool isPlain(std::string_view url)
{
    url = takeUntil(url, "#");
    const bool hasOddSigns = url.find_first_of("?\\\t\r\n\f") != url.npos || url.find("//") != url.npos;
    if (hasOddSigns || url != trim(url) || looksLikeScheme(url))
        return false;
    for (takeThrough(url, "%"); url.size() >= 2; takeThrough(url, "%"))
        if (const auto byte = parseNumber(url.substr(0, 2), 16); byte && !needsEscape(static_cast<char>(*byte)))
            return false;
    return true;
}

std::string pathBetween(std::string_view from, std::string_view to)
{
    const std::size_t alike = std::ranges::mismatch(from, to).in1 - from.begin();
    const std::size_t shared = folderOf(from.substr(0, alike)).size();
    std::string path;
    for (const char c : from.substr(shared))
        path += c == '/' ? "../" : "";
    path += to.substr(shared);
    return looksLikeScheme(path) ? '/' + std::string(to) : path;
}

std::string escape(std::string_view path, std::string_view reserved)
{
    std::string url;
    for (const char c : path)
        url += needsEscape(c) || reserved.find(c) != reserved.npos ? percentEscapes(c) : std::string(1, c);
    return url;
}

std::string unescape(std::string_view path)
{
    std::string bytes;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const bool isEscape = path[at] == '%' && at + 2 < path.size();
        if (const auto byte = isEscape ? parseNumber(path.substr(at + 1, 2), 16) : std::nullopt) {
            bytes += static_cast<char>(*byte);
            at += 2;
        } else {
            bytes += path[at];
        }
    }
    return guessText(bytes); // old sites escape "é" as %E9
}
