/*
 * Turns a piece of one or two frames into LZX bits. The matcher supplies literals and matches; a
 * block counts their symbols, builds Huffman codes from the counts, writes the code lengths and
 * then the tokens. Code lengths are written as differences from the block before, so blocks must
 * be written in the order in which they are read, by a writer that starts with all lengths at
 * zero. Each piece is coded in two ways, and one result is kept whole, because the frames of one
 * writer depend on each other.
 */
#include "Lzx.h"

#include "Bytes.h"
#include "Huffman.h"
#include "LzxMatcher.h"
#include "Text.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int Literals = 256;
constexpr int Slots = 32;        // of distances, for a window of 64 KiB
constexpr int LengthsInSlot = 8; // the last of them says that a length symbol follows
constexpr int MainSymbols = Literals + Slots * LengthsInSlot;
// Shorter matches are told by the main symbol alone. From this length on, they share the last of a
// slot's eight symbols, and the length symbol tells them apart.
constexpr int FirstLongMatch = ShortestMatch + LengthsInSlot - 1;
constexpr int LengthSymbols = LongestMatch - FirstLongMatch + 1;
constexpr int PreTreeSymbols = 20;

constexpr int LongestCode = 16;
constexpr int LongestPreTreeCode = 15;
// At nine bits a byte, a frame takes 36864 bytes, which leaves 2048 of these 38912 for the trees.
constexpr std::size_t LargestFrame = FrameSize + 6144;
constexpr int VerbatimBlock = 1;

using Frame = std::vector<Token>;
using Lengths = std::span<const std::uint8_t>;

/// Bits that are written as they are.
struct Extra {
    std::uint32_t value = 0;
    int count = 0;
};

/// Slots 0 to 3 hold one value each. From there on, each power of two is split between two slots.
int extraBitsOf(unsigned value)
{
    return std::max(0, static_cast<int>(std::bit_width(value)) - 2);
}

int mainSymbolOf(Token token)
{
    if (token.isLiteral())
        return token.value;
    // For a match, the value is the index of a recent distance, or the distance + 2. A value of 20
    // has 3 extra bits and slot 2 * 3 + (20 >> 3) = 8; the farthest, 65535, has 14 and slot 31,
    // the last.
    const int extraBits = extraBitsOf(token.value);
    const int slot = 2 * extraBits + (token.value >> extraBits);
    return Literals + slot * LengthsInSlot + std::min<int>(token.length, FirstLongMatch) - ShortestMatch;
}

struct PreTreeStep {
    int symbol;
    Extra extra{};
};

/// Code lengths as runs, and as differences from those of the block before.
std::vector<PreTreeStep> describe(Lengths lengths, Lengths previous)
{
    constexpr int FewZeros = 17, ManyZeros = 18, Repeat = 19;

    std::vector<PreTreeStep> steps;
    for (std::size_t at = 0; at < lengths.size();) {
        std::uint32_t run = 1;
        while (at + run < lengths.size() && lengths[at + run] == lengths[at])
            ++run;
        // Lengths run from 0 to 16, so the difference is taken modulo 17: from 5 to 7 it is 15,
        // and (5 - 15 + 17) % 17 gives 7 again. A run is told by the difference at its first
        // place.
        const int difference = (previous[at] - lengths[at] + 17) % 17;

        if (run < 4) {
            run = 1;
            steps.push_back({difference});
        } else if (lengths[at] != 0) {
            run = std::min(run, 4U + 1);
            steps.push_back({Repeat, {run - 4, 1}});
            steps.push_back({difference});
        } else if (run < 20) {
            steps.push_back({FewZeros, {run - 4, 4}});
        } else {
            // Five bits hold 0 to 31, so one step covers at most 51 zeros. Of 60 zeros, the other
            // 9 are left to the next turn, which writes them as FewZeros with 9 - 4 = 5.
            run = std::min(run, 20U + 31);
            steps.push_back({ManyZeros, {run - 20, 5}});
        }
        at += run;
    }
    return steps;
}

class PieceWriter {
public:
    PieceWriter()
    {
        bits.put(0, 1); // no translation of x86 calls
    }

    void writeBlock(std::span<const Frame> frames)
    {
        std::array<std::uint32_t, MainSymbols> mainCounts{};
        std::array<std::uint32_t, LengthSymbols> lengthCounts{};
        for (const Frame& frame : frames) {
            for (const Token token : frame) {
                ++mainCounts[mainSymbolOf(token)];
                if (token.length >= FirstLongMatch)
                    ++lengthCounts[token.length - FirstLongMatch];
            }
        }
        const HuffmanCode mainCode(mainCounts, LongestCode);
        const HuffmanCode lengthCode(lengthCounts, LongestCode);

        bits.put(VerbatimBlock, 3);
        bits.put(frames.size() * FrameSize, 24);
        // Literals and matches are described apart, each with its own pre-tree, so no run may
        // cross from one to the other.
        writeLengths(Lengths(mainCode.lengths).first(Literals), Lengths(previousMain).first(Literals));
        writeLengths(Lengths(mainCode.lengths).subspan(Literals), Lengths(previousMain).subspan(Literals));
        writeLengths(lengthCode.lengths, previousLength);
        previousMain = mainCode.lengths;
        previousLength = lengthCode.lengths;

        for (const Frame& frame : frames) {
            for (const Token token : frame)
                writeToken(token, mainCode, lengthCode);
            // Ends the frame on a 16-bit word, so that the next starts on a fresh one. The block's
            // header and trees count towards its first frame.
            written.emplace_back(bits.take()).shrink_to_fit();
        }
    }

    std::vector<std::string> written; // one for each frame

private:
    void writeSymbol(const HuffmanCode& code, int symbol) { bits.put(code.codes[symbol], code.lengths[symbol]); }

    void writeLengths(Lengths lengths, Lengths previous)
    {
        const std::vector<PreTreeStep> steps = describe(lengths, previous);
        std::array<std::uint32_t, PreTreeSymbols> counts{};
        for (const PreTreeStep& step : steps)
            ++counts[step.symbol];

        const HuffmanCode preTree(counts, LongestPreTreeCode);
        // Four bits for each length are the reason that a pre-tree code may not exceed 15.
        for (const std::uint8_t length : preTree.lengths)
            bits.put(length, 4);
        for (const auto& [symbol, extra] : steps) {
            writeSymbol(preTree, symbol);
            bits.put(extra.value, extra.count);
        }
    }

    void writeToken(Token token, const HuffmanCode& mainCode, const HuffmanCode& lengthCode)
    {
        writeSymbol(mainCode, mainSymbolOf(token));
        if (token.isLiteral())
            return;
        if (token.length >= FirstLongMatch)
            writeSymbol(lengthCode, token.length - FirstLongMatch);
        const int extraBits = extraBitsOf(token.value);
        // The low bits that the slot leaves open: for 20, 20 & 7 = 4 in 3 bits. They come after
        // the length symbol, if there is one.
        bits.put(token.value & ((1U << extraBits) - 1), extraBits);
    }

    BitWriter<std::uint16_t> bits;
    std::vector<std::uint8_t> previousMain = std::vector<std::uint8_t>(MainSymbols);
    std::vector<std::uint8_t> previousLength = std::vector<std::uint8_t>(LengthSymbols);
};

} // namespace

std::vector<std::string> compressPiece(std::string_view piece)
{
    const std::vector<Frame> frames = tokenize(piece);

    // One block saves a set of trees; a block for each frame suits a change of content. It also always fits, since a
    // frame's own code is no worse than nine bits for every byte.
    PieceWriter together;
    together.writeBlock(frames);
    PieceWriter apart;
    for (const Frame& frame : frames)
        apart.writeBlock({&frame, 1});

    // One frame that is too large rules out the shared block, however small the total. On a tie,
    // the shared block wins.
    const bool fits = std::ranges::all_of(together.written, [](auto& frame) { return frame.size() <= LargestFrame; });
    const bool smaller = totalSize(together.written) <= totalSize(apart.written);
    return std::move(fits && smaller ? together.written : apart.written);
}
