/*
 * Writes the directory as a tree of blocks of equal size, and decides which names may enter it.
 * Entries are sorted, joined by their folders and packed into listing chunks; then each level of
 * index chunks names the first entry of every chunk below, until a level has just one chunk.
 * Chunks are numbered in the order they are written, so the listings come first and the root last.
 * The same packing serves both kinds, which differ in their header and in the fields after a name.
 */
#include "Directory.h"

#include "Bytes.h"
#include "Tables.h"
#include "Text.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t LongestName = 512; // all that CHMLib reads
constexpr std::size_t ListingHeaderSize = 20;
constexpr std::size_t IndexHeaderSize = 8;
constexpr int Density = 2;
constexpr std::size_t EntriesPerShortcut = 1 + (1 << Density);
constexpr int None = -1;
constexpr Guid DirectoryGuid{0x5D02926A, 0x212E, 0x11D0, {0x9D, 0xF9, 0x00, 0xA0, 0xC9, 0x22, 0xE6, 0xEC}};

/// A chunk without its header. Entries fill it from the front, and shortcuts to every fifth of them from the back.
struct Chunk {
    std::string firstName;
    Bytes entries;
    std::size_t count = 0;
    std::vector<std::size_t> shortcuts;
};

/// The chunks of one level of the tree.
class Level {
public:
    explicit Level(std::size_t headerSize) : room(BlockSize - headerSize) {}

    // Names must come in sorted order, since a chunk is known above by its first name alone. The
    // entry that opens a chunk goes in without a check of its size.
    void add(const std::string& name, const Bytes& fields)
    {
        Bytes entry;
        entry.varintHighFirst(name.size()).raw(name).raw(fields.view());
        if (chunks.empty() || !fits(chunks.back(), entry))
            chunks.emplace_back().firstName = name;

        Chunk& chunk = chunks.back();
        // The first entry needs no shortcut, as it starts at 0. The 6th, 11th and so on get one,
        // with their offset from the first entry.
        if (chunk.count > 0 && chunk.count % EntriesPerShortcut == 0)
            chunk.shortcuts.push_back(chunk.entries.size());
        chunk.entries.raw(entry.view());
        ++chunk.count;
    }

    void write(Bytes& out, const Chunk& chunk, std::string_view magic, const Bytes& links = {}) const
    {
        const std::size_t end = out.size() + BlockSize;
        // The free space counts all that the entries leave, including the shortcuts and the count
        // at the end. Magic, free space and `links` must together fill the header size given to
        // the constructor.
        out.raw(magic).u32(room - chunk.entries.size()).raw(links.view()).raw(chunk.entries.view());
        out.at(end - 2 * (chunk.shortcuts.size() + 1));
        std::for_each(chunk.shortcuts.rbegin(), chunk.shortcuts.rend(), [&](std::size_t offset) { out.u16(offset); });
        out.u16(chunk.count);
    }

    std::vector<Chunk> chunks;

private:
    bool fits(const Chunk& chunk, const Bytes& entry) const
    {
        // Two bytes for each shortcut and two for the count, as they will be with the new entry:
        // after 5 entries, the sixth brings a shortcut, so 2 * (5 / 5 + 1) = 4.
        const std::size_t tail = 2 * (chunk.count / EntriesPerShortcut + 1);
        return chunk.entries.size() + entry.size() + tail <= room;
    }

    std::size_t room;
};

/// With their folders, and in the readers' order: bytewise, with A to Z lowered.
std::map<std::string, DirectoryEntry> sortWithFolders(std::vector<DirectoryEntry> entries)
{
    std::map<std::string, DirectoryEntry> sorted;
    for (DirectoryEntry& entry : entries) {
        const std::string key = lowerAscii(entry.name);
        // "/a/b.htm" adds "/" and "/a/" as empty entries, and the first spelling of a folder
        // stays. Names without a leading slash, such as "::DataSpace/NameList", get no folders.
        if (key.starts_with('/'))
            for (std::size_t slash = 0; slash != std::string::npos; slash = key.find('/', slash + 1))
                sorted.try_emplace(key.substr(0, slash + 1), DirectoryEntry{entry.name.substr(0, slash + 1)});
        sorted.emplace(key, std::move(entry));
    }
    return sorted;
}

/// "/a" for both "/a" and "/a/b".
std::string_view topOf(std::string_view name)
{
    return name.substr(0, name.find('/', 1));
}

} // namespace

std::string writeDirectory(std::vector<DirectoryEntry> entries)
{
    Level level(ListingHeaderSize);
    for (const auto& [key, entry] : sortWithFolders(std::move(entries)))
        level.add(entry.name,
                  Bytes().varintHighFirst(entry.section).varintHighFirst(entry.offset).varintHighFirst(entry.length));

    Bytes chunks;
    const int lastListing = static_cast<int>(level.chunks.size()) - 1;
    for (int number = 0; number <= lastListing; ++number)
        level.write(chunks, level.chunks[number], "PMGL",
                    Bytes().u32(0, number - 1, number < lastListing ? number + 1 : None));

    int depth = 1;
    for (; level.chunks.size() > 1; ++depth) {
        Level above(IndexHeaderSize);
        // The number of the level's first chunk. With 3 listings it is 3 - 3 = 0; if 2 index
        // chunks follow, it is 5 - 2 = 3 for the next round.
        std::size_t child = chunks.size() / BlockSize - level.chunks.size();
        for (const Chunk& chunk : level.chunks)
            above.add(chunk.firstName, Bytes().varintHighFirst(child++));
        level = std::move(above);
        for (const Chunk& chunk : level.chunks)
            level.write(chunks, chunk, "PMGI");
    }

    constexpr int HeaderSize = 0x54;
    constexpr int English = 0x409; // whatever the help file's language
    const int count = static_cast<int>(chunks.size() / BlockSize);
    const int rootIndex = depth > 1 ? count - 1 : None;
    return Bytes()
        .raw("ITSP")
        .u32(1, HeaderSize, 10, BlockSize, Density, depth, rootIndex, 0, lastListing, None, count, English)
        .guid(DirectoryGuid)
        .u32(HeaderSize, None, None, None)
        .raw(chunks.view())
        .take();
}

std::optional<std::string> DirectoryNames::claim(const std::string& name)
{
    const std::string key = lowerAscii('/' + name);
    if (key.size() > LongestName)
        return "has a name too long for a help file";
    const std::string_view top = topOf(key);
    // Only the first step of each path counts, so a file inside a folder is refused too if that
    // folder has the name of a table.
    const auto clashes = [&](std::string_view table) {
        return std::ranges::equal(top, topOf(table), {}, {}, [](char c) { return lowerAscii(c); });
    };
    if (std::ranges::any_of(TableName::All, clashes))
        return "has the name of one of the help file's own tables";
    if (!taken.insert(key).second)
        return "has the name of another file in the help file, where letter case does not count";
    return std::nullopt;
}
