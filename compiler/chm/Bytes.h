#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

/// Directory chunks, search nodes and the blocks of the tables all have this size.
constexpr std::size_t BlockSize = 4096;

struct Guid {
    std::uint32_t first;
    std::uint16_t second, third;
    std::array<std::uint8_t, 8> rest;
};

/// Builds a record field by field. Integers are little-endian, and are cut to the width of their field.
class Bytes {
public:
    Bytes& u8(std::integral auto... values) { return integers(1, values...); }
    Bytes& u16(std::integral auto... values) { return integers(2, values...); }
    Bytes& u32(std::integral auto... values) { return integers(4, values...); }
    Bytes& u64(std::integral auto... values) { return integers(8, values...); }

    Bytes& raw(std::string_view bytes)
    {
        data += bytes;
        return *this;
    }

    /// With a zero byte after it.
    Bytes& text(std::string_view characters) { return raw(characters).u8(0); }

    Bytes& utf16(std::string_view ascii)
    {
        for (const char c : ascii)
            u16(c);
        return *this;
    }

    Bytes& guid(const Guid& id)
    {
        u32(id.first).u16(id.second, id.third);
        data.append(id.rest.begin(), id.rest.end());
        return *this;
    }

    /// Seven bits a byte, and the top bit set on all bytes but the last. The directory puts the high group first.
    Bytes& varintHighFirst(std::uint64_t value)
    {
        for (int shift = 63; shift > 0; shift -= 7)
            if (value >> shift)
                u8(value >> shift | 0x80);
        return u8(value & 0x7F);
    }

    /// The search index puts the low group first.
    Bytes& varintLowFirst(std::uint64_t value)
    {
        for (; value > 0x7F; value >>= 7)
            u8(value | 0x80);
        return u8(value);
    }

    /// Fills with zeros up to `offset`, which must not lie behind.
    Bytes& at(std::size_t offset)
    {
        data.append(offset - size(), '\0');
        return *this;
    }

    /// Moves on to the next block if a record of `length` bytes would cross into it.
    Bytes& keepInBlock(std::size_t length)
    {
        const std::size_t room = BlockSize - size() % BlockSize;
        return length > room ? at(size() + room) : *this;
    }

    void overwrite(std::size_t offset, const Bytes& field) { data.replace(offset, field.size(), field.data); }

    std::size_t size() const { return data.size(); }
    std::string_view view() const { return data; }
    std::string take() { return std::exchange(data, {}); }

private:
    Bytes& integers(int width, std::integral auto... values)
    {
        for (const std::uint64_t value : {static_cast<std::uint64_t>(values)...})
            for (int byte = 0; byte < width; ++byte)
                data += static_cast<char>(value >> 8 * byte);
        return *this;
    }

    std::string data;
};

/// Writes bits from the top down, into little-endian words: LZX has 16 bits to the word, the search index 8.
template <std::unsigned_integral Word>
class BitWriter {
public:
    /// `count` is at most 32, and `value` fits in it.
    void put(std::uint32_t value, int count)
    {
        pending = pending << count | value;
        for (pendingBits += count; pendingBits >= WordBits; pendingBits -= WordBits)
            for (int shift = 0; shift < WordBits; shift += 8)
                data += static_cast<char>(pending >> (pendingBits - WordBits + shift));
    }

    /// Fills the word with zeros.
    void align() { put(0, (WordBits - pendingBits) % WordBits); }

    /// All that was written since the last call, aligned.
    std::string take()
    {
        align();
        return std::exchange(data, {});
    }

private:
    static constexpr int WordBits = 8 * sizeof(Word);

    std::string data;
    std::uint64_t pending = 0; // only its lowest pendingBits count
    int pendingBits = 0;
};
