/*
 * Builds a tree of words in two stages. First collectWords packs the words of one page into sorted
 * records; then writeSearchIndex merges the records of all pages through a queue of cursors,
 * smallest key first. For each key the coded occurrences go straight into the output, and an entry
 * that points to them goes into the current leaf, which is written out when the next entry does
 * not fit. Branches follow once the words are used up, and the header is filled in last, from
 * totals gathered on the way.
 */
#include "SearchIndex.h"

#include "Bytes.h"
#include "Characters.h"

#include <algorithm>
#include <bit>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

// With its title byte a key has at most 100 bytes, so its length stays positive when takeKey reads
// it as a char, even a signed one.
constexpr std::size_t LongestWord = 99;
constexpr std::size_t HeaderSize = 0x400;
// Four bytes for the offset of the next leaf, two zero bytes, and two for the unused space. A
// branch has only the last of these.
constexpr std::size_t LeafHeaderSize = 8;
constexpr std::size_t BranchHeaderSize = 2;

// Numbers below two to the power of their root have the shortest code.
constexpr int TopicRoot = 2;
constexpr int CountRoot = 1;
constexpr int PositionRoot = 5;

using Bits = BitWriter<std::uint8_t>;

// A number below two to the power of `root` is a 0 bit and `root` bits. A larger one has a 1 for
// each bit of width beyond the root, a 0, and then the value without its top bit, which the width
// implies. With root 2, 3 becomes 011, 5 becomes 10 01, and 9 becomes 110 001.
void putNumber(Bits& bits, std::uint32_t value, int root)
{
    const int width = static_cast<int>(std::bit_width(value));
    if (width <= root) {
        bits.put(value, 1 + root);
    } else {
        bits.put(((1U << (width - root)) - 1) << 1, width - root + 1);
        bits.put(value - std::bit_floor(value), width - 1);
    }
}

/// Reads through one page's words.
struct Cursor {
    bool takeKey()
    {
        if (rest.empty())
            return false;
        key = rest.substr(1, rest.front());
        rest.remove_prefix(1 + key.size());
        return true;
    }

    // Takes seven bits from each byte, lowest first, up to a byte without the top bit: AC 02 gives
    // 0x2C + (2 << 7) = 300.
    std::uint32_t takeNumber()
    {
        std::uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = rest.front();
            rest.remove_prefix(1);
            value |= (byte & 0x7FU) << shift;
            if (byte < 0x80)
                return value;
        }
    }

    /// By key, and then by topic.
    friend bool operator>(const Cursor& a, const Cursor& b)
    {
        // Keys must compare as in the sort of collectWords, or the merge breaks. Topics must
        // ascend within a key, or their differences in addNextWord would wrap.
        const int order = a.key.compare(b.key);
        return order != 0 ? order > 0 : a.topic > b.topic;
    }

    std::string_view key;
    std::uint32_t topic;
    std::string_view rest;
};

/// A node being filled. Each word is given by how it differs from the one before.
class Node {
public:
    explicit Node(std::size_t headerSize) : room(BlockSize - headerSize) {}

    bool fits(std::string_view word, std::size_t fieldsSize) const
    {
        return 2 + word.size() - sharedWithLast(word) + fieldsSize <= unused();
    }

    // After "held", "help" is stored as 2, 3 and "p": the length of the rest plus one, the count
    // of shared letters, and the rest. The first word of a node shares nothing, so a node can be
    // read without the one before.
    void add(std::string_view word, const Bytes& fields)
    {
        const std::size_t shared = sharedWithLast(word);
        entries.u8(word.size() - shared + 1, shared).raw(word.substr(shared)).raw(fields.view());
        lastWord = word;
    }

    std::size_t unused() const { return room - entries.size(); }

    Bytes entries;
    std::string lastWord;

private:
    std::size_t sharedWithLast(std::string_view word) const
    {
        return std::ranges::mismatch(word, lastWord).in1 - word.begin();
    }

    std::size_t room;
};

/// Writes the tree from the bottom up: each leaf after the occurrences of its words, then the branches, the root last.
class IndexWriter {
public:
    IndexWriter() { file.at(HeaderSize); }

    /// Merges the pages' sorted lists.
    void addWords(std::span<const PageWords> topics)
    {
        for (std::uint32_t topic = 0; topic < topics.size(); ++topic)
            advance({{}, topic, topics[topic].records});
        while (!cursors.empty())
            addNextWord();
    }

    std::string finish(std::size_t topicCount, std::uint32_t locale)
    {
        if (differentWords == 0)
            return {};
        writeLeaf();
        // Must be read before writeBranches replaces the level.
        const std::size_t leafCount = level.size();
        int depth = 1;
        for (; level.size() > 1; ++depth)
            writeBranches();

        const std::size_t root = level.front().offset;
        Bytes header;
        header.u8(0, 0, 0x28, 0).u32(topicCount, root, 0, leafCount, root).u16(depth).u32(7);
        header.u8(2, TopicRoot, 2, CountRoot, 2, PositionRoot);
        header.at(0x2E).u32(BlockSize, 1, highestPosition);
        header.at(0x3E).u32(longestWord, occurrences, differentWords, lettersOfOccurrences);
        header.at(0x52).u32(lettersOfEntries, unusedBytes);
        // Cannot wrap, since a word implies at least one topic.
        header.at(0x5E).u32(topicCount - 1);
        header.at(0x7A).u32(CodePage, locale);
        file.overwrite(0, header);
        return file.take();
    }

private:
    struct WrittenNode {
        std::string lastWord;
        std::size_t offset;
    };

    void advance(Cursor cursor)
    {
        if (cursor.takeKey())
            cursors.push(cursor);
    }

    void addNextWord()
    {
        // This view points into a page's records, so it outlasts the cursors popped below.
        const std::string_view key = cursors.top().key;
        const std::string_view word = key.substr(0, key.size() - 1);

        Bits bits;
        std::size_t topicCount = 0;
        for (std::uint32_t previous = 0; !cursors.empty() && cursors.top().key == key; ++topicCount) {
            Cursor cursor = cursors.top();
            cursors.pop();
            // Topics 3, 4 and 9 are coded as 3, 1 and 5.
            putNumber(bits, cursor.topic - std::exchange(previous, cursor.topic), TopicRoot);
            const std::uint32_t count = putPositions(bits, cursor);
            occurrences += count;
            lettersOfOccurrences += count * word.size();
            advance(cursor);
        }
        const std::string encoded = bits.take();

        // A word found in both texts and titles has two keys, one right after the other, but
        // counts once here. The comparison must come before writeLeaf, which empties lastWord.
        differentWords += word != leaf.lastWord;
        lettersOfEntries += word.size();
        longestWord = std::max(longestWord, word.size());

        // Built anew for each use: writeLeaf moves the end of the file, and with it the offset
        // where the occurrences will start. The size stays the same, so the check still holds.
        const auto fields = [&] {
            Bytes bytes;
            bytes.u8(key.back()).varintLowFirst(topicCount).u32(file.size()).u16(0).varintLowFirst(encoded.size());
            return bytes;
        };
        if (!leaf.fits(word, fields().size()))
            writeLeaf();
        leaf.add(word, fields());
        file.raw(encoded);
    }

    /// Returns how many there were.
    std::uint32_t putPositions(Bits& bits, Cursor& cursor)
    {
        const std::uint32_t count = cursor.takeNumber();
        putNumber(bits, count, CountRoot);
        std::uint32_t position = 0;
        for (std::uint32_t done = 0; done < count; ++done) {
            const std::uint32_t distance = cursor.takeNumber();
            putNumber(bits, distance, PositionRoot);
            position += distance;
        }
        // Each topic's positions start on a fresh byte.
        bits.align();
        highestPosition = std::max(highestPosition, position);
        return count;
    }

    // The next-leaf offset is written as 0 and patched when another leaf follows, so the last leaf
    // keeps the 0.
    void writeLeaf()
    {
        if (!level.empty())
            file.overwrite(level.back().offset, Bytes().u32(file.size())); // each leaf points to the next
        writeNode(std::exchange(leaf, Node(LeafHeaderSize)), Bytes().u32(0).u16(0));
    }

    // Takes the finished level and builds its parents, which writeNode collects as the new level.
    // A child is listed under its last word.
    void writeBranches()
    {
        Node branch(BranchHeaderSize);
        for (const WrittenNode& child : std::exchange(level, {})) {
            const Bytes fields = Bytes().u32(child.offset).u16(0);
            if (!branch.fits(child.lastWord, fields.size()))
                writeNode(std::exchange(branch, Node(BranchHeaderSize)));
            branch.add(child.lastWord, fields);
        }
        writeNode(branch);
    }

    void writeNode(const Node& node, const Bytes& links = {})
    {
        const std::size_t offset = file.size();
        file.raw(links.view()).u16(node.unused()).raw(node.entries.view()).at(offset + BlockSize);
        level.push_back({node.lastWord, offset});
        unusedBytes += node.unused();
    }

    std::priority_queue<Cursor, std::vector<Cursor>, std::greater<>> cursors;
    Bytes file;
    Node leaf{LeafHeaderSize};
    std::vector<WrittenNode> level; // the nodes that have no parent yet

    // Statistics for the header.
    std::uint32_t highestPosition = 0;
    std::size_t longestWord = 0;
    std::size_t occurrences = 0;
    std::size_t differentWords = 0;
    std::size_t lettersOfOccurrences = 0;
    std::size_t lettersOfEntries = 0;
    std::size_t unusedBytes = 0;
};

} // namespace

PageWords collectWords(std::string_view title, std::string_view text)
{
    struct Positions {
        std::uint32_t count = 0;
        std::uint32_t last = 0;
        Bytes distances;
    };
    std::unordered_map<std::string, Positions> words;
    std::uint32_t position = 0;
    // Positions run on from the title into the text, and a word that is too long still takes one
    // up, so distances stay true. The first distance counts from 0: positions 3 and 10 are stored
    // as 3 and 7.
    const auto collect = [&](std::string_view from, char inTitle) {
        forEachWord(from, [&](const std::string& word) {
            if (word.size() <= LongestWord) {
                Positions& seen = words[word + inTitle];
                seen.distances.varintLowFirst(position - std::exchange(seen.last, position));
                ++seen.count;
            }
            ++position;
        });
    };
    collect(title, 1);
    collect(text, 0);

    // The last byte of a key is below any letter, so keys sort as their words do.
    std::vector<const decltype(words)::value_type*> sorted;
    sorted.reserve(words.size());
    for (const auto& word : words)
        sorted.push_back(&word);
    // Sorting pointers avoids copying the entries, which stay in place as long as the map is not
    // changed.
    std::ranges::sort(sorted, {}, [](const auto* word) { return std::string_view(word->first); });

    Bytes records;
    for (const auto* word : sorted) {
        const auto& [key, positions] = *word;
        records.u8(key.size()).raw(key).varintLowFirst(positions.count).raw(positions.distances.view());
    }
    return {std::string(records.view())}; // a copy has no spare capacity
}

std::string writeSearchIndex(std::span<const PageWords> topics, std::uint32_t locale)
{
    IndexWriter writer;
    writer.addWords(topics);
    return writer.finish(topics.size(), locale);
}
