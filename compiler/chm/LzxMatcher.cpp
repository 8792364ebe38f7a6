#include "LzxMatcher.h"

#include "Lzx.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr int FarthestMatch = PieceSize - 3;

// Effort, tuned on real sites.
constexpr int HashedBytes = 4;
constexpr int HashBits = 15;
constexpr int MostCandidates = 64;

// Rough prices in bits, to weigh a long, far match against a short, near one.
constexpr int BytePrice = 5;
constexpr int RecentMatchPrice = 7;
constexpr int NewMatchPrice = 7; // plus the width of its distance
constexpr int DelayPrice = 3;    // of putting a match off by one literal

struct Match {
    Token token{};
    int gain = 0; // bits saved; 0 when there is no match worth having
};

template <typename Integer>
Integer load(const char* bytes)
{
    Integer value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Hash chains, with a look one byte ahead before a match is taken.
class Matcher {
public:
    explicit Matcher(std::string_view piece) : data(piece) {}

    std::vector<Token> tokenizeFrame(int position, int end)
    {
        std::vector<Token> tokens;
        Match match = bestAt(position, end);
        while (position < end) {
            const Match next = bestAt(position + 1, end);
            if (match.gain > 0 && next.gain <= match.gain + DelayPrice) {
                tokens.push_back(match.token);
                remember(match.token);
                position += match.token.length;
                match = bestAt(position, end);
            } else {
                tokens.push_back({1, static_cast<unsigned char>(data[position++])});
                match = next;
            }
        }
        return tokens;
    }

private:
    using Place = std::uint16_t; // a position + 1, or 0 for none; the last positions of a piece are never hashed

    Match bestAt(int position, int end)
    {
        const int limit = std::min(LongestMatch, end - position);
        Match best;
        if (limit < ShortestMatch)
            return best;

        const auto consider = [&](int distance, int value, int price) {
            const int length = commonLength(position - distance, position, limit);
            const int gain = length * BytePrice - price;
            if (length >= ShortestMatch && gain > best.gain)
                best = {{static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(value)}, gain};
        };
        for (int slot = 0; slot < RecentDistances; ++slot)
            if (recent[slot] <= position)
                consider(recent[slot], slot, RecentMatchPrice + slot);
        if (limit < HashedBytes)
            return best;

        indexUpTo(position);
        const auto considerNew = [&](int candidate) {
            const unsigned distance = position - candidate;
            consider(distance, distance + 2, NewMatchPrice + std::bit_width(distance));
        };
        if (const Place nearest = latestTriple[hashAt<3>(position)]; nearest != 0 && best.token.length < 3)
            considerNew(nearest - 1);

        Place place = latest[hashAt<HashedBytes>(position)];
        for (int tries = MostCandidates; place != 0 && tries > 0 && best.token.length < limit; --tries) {
            const int candidate = place - 1;
            place = earlier[candidate];
            // Candidates get farther, so only a longer one can win; most fail at the byte that would make them so.
            if (data[candidate + best.token.length] == data[position + best.token.length])
                considerNew(candidate);
        }
        return best;
    }
    static_assert(PieceSize - HashedBytes <= FarthestMatch, "a candidate is never too far");

    int commonLength(int from, int position, int limit) const
    {
        int length = 0;
        while (length + 8 <= limit
               && load<std::uint64_t>(&data[from + length]) == load<std::uint64_t>(&data[position + length]))
            length += 8;
        while (length < limit && data[from + length] == data[position + length])
            ++length;
        return length;
    }

    template <int Count>
    std::uint32_t hashAt(int position) const
    {
        // On a little-endian machine, the shift drops the last bytes. On another, some short matches are missed.
        const std::uint32_t bytes = load<std::uint32_t>(&data[position]) << 8 * (HashedBytes - Count);
        return bytes * 0x9E3779B1 >> (32 - HashBits);
    }

    void indexUpTo(int position)
    {
        for (; indexed < position; ++indexed) {
            Place& head = latest[hashAt<HashedBytes>(indexed)];
            earlier[indexed] = head;
            head = latestTriple[hashAt<3>(indexed)] = indexed + 1;
        }
    }

    /// As the decoder will.
    void remember(Token match)
    {
        if (match.value < RecentDistances)
            std::swap(recent[0], recent[match.value]);
        else
            recent = {match.value - 2, recent[0], recent[1]};
    }

    std::string_view data;
    std::array<int, RecentDistances> recent{1, 1, 1};
    std::vector<Place> latest = std::vector<Place>(1 << HashBits); // by hash
    std::vector<Place> earlier = std::vector<Place>(PieceSize);    // by position: the one before it with the same hash
    std::vector<Place> latestTriple = std::vector<Place>(1 << HashBits); // three bytes pay only from close by
    int indexed = 0;
};

} // namespace

std::vector<std::vector<Token>> tokenize(std::string_view piece)
{
    Matcher matcher(piece);
    std::vector<std::vector<Token>> frames;
    for (int start = 0; start < std::ssize(piece); start += FrameSize)
        frames.push_back(matcher.tokenizeFrame(start, start + static_cast<int>(FrameSize)));
    return frames;
}
