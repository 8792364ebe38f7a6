/*
 * Lays out a whole help file from the files given. Non-empty files marked compressed go end to end
 * into section 1, which is cut into frames and compressed; the rest stay as they are in section 0,
 * beside the tables that tell a reader how to unpack section 1. Each file leaves a directory entry
 * with its offset inside its section. The directory can be written only once both sections are
 * complete, and the header only once the directory's size is known.
 */
#include "Container.h"

#include "Bytes.h"
#include "Directory.h"
#include "Files.h"
#include "Lzx.h"
#include "Parallel.h"

#include <algorithm>

namespace {

constexpr std::array<std::uint8_t, 8> HeaderGuidTail{0x9E, 0x0C, 0x00, 0xA0, 0xC9, 0x22, 0xE6, 0xEC};
constexpr std::size_t FileHeaderSize = 0x60;
constexpr std::size_t SizeRecordSize = 0x18;
constexpr std::size_t DirectoryOffset = FileHeaderSize + SizeRecordSize;

/// Section 1: files end to end, without being copied there.
class CompressedSection {
public:
    /// Returns the file's offset. Its bytes must outlive the section.
    std::uint64_t append(std::string_view bytes)
    {
        parts.push_back({length, bytes});
        return std::exchange(length, length + bytes.size());
    }

    std::uint64_t size() const { return length; }

    /// The bytes of each frame.
    std::vector<std::string> compress() const
    {
        // libmspack cannot read the last file if it ends exactly with the last frame, so there is always some padding.
        std::vector<std::string> frames(length / FrameSize + 1);
        // Rounds up, so three frames make two pieces, the second with a single frame. Each call
        // fills only its own slots of `frames`, so the pieces may finish in any order.
        parallelFor((frames.size() + FramesInPiece - 1) / FramesInPiece, [&](std::size_t piece) {
            const std::size_t first = piece * FramesInPiece;
            const std::size_t count = std::min(FramesInPiece, frames.size() - first);
            std::ranges::move(compressPiece(read(first * FrameSize, count * FrameSize)), &frames[first]);
        });
        return frames;
    }

private:
    struct Part {
        std::uint64_t offset;
        std::string_view bytes;
    };

    /// Zeros past the end.
    std::string read(std::uint64_t offset, std::size_t count) const
    {
        std::string bytes;
        // Skips the parts that end at or before `offset`. The first one kept may begin earlier,
        // and then only its tail is taken; later parts are taken from their start.
        auto part = std::ranges::partition_point(parts, [&](auto& p) { return p.offset + p.bytes.size() <= offset; });
        for (; part != parts.end() && bytes.size() < count; ++part)
            bytes += part->bytes.substr(offset + bytes.size() - part->offset, count - bytes.size());
        bytes.resize(count);
        return bytes;
    }

    std::vector<Part> parts;
    std::uint64_t length = 0;
};

std::string sectionNames()
{
    Bytes list;
    // Each name takes a length, 12 letters and a zero, so 14 words. With the two words written
    // here, that makes 2 + 14 + 14 = 30.
    list.u16(30, 2); // its length in words, and the number of names
    for (const std::string_view name : {"Uncompressed", "MSCompressed"})
        list.u16(name.size()).utf16(name).u16(0);
    return list.take();
}

} // namespace

std::vector<std::string> writeContainer(const std::vector<PackedFile>& files, std::uint32_t locale)
{
    std::vector<DirectoryEntry> entries;
    Bytes plainSection;
    const auto storePlain = [&](const std::string& name, std::string_view bytes) {
        entries.push_back({name, 0, bytes.empty() ? 0 : plainSection.size(), bytes.size()});
        plainSection.raw(bytes);
    };
    storePlain("::DataSpace/NameList", sectionNames());

    CompressedSection section;
    for (const PackedFile& file : files) {
        if (file.compressed && !file.bytes.empty())
            entries.push_back({file.name, 1, section.append(file.bytes), file.bytes.size()});
        else
            storePlain(file.name, file.bytes);
    }
    if (section.size() > LargestContent)
        throw Failure("The site and its tables are too large for a help file.");

    std::vector<std::string> parts = section.compress();
    Bytes frameOffsets;
    std::uint64_t compressedSize = 0;
    for (const std::string& frame : parts) {
        frameOffsets.u64(compressedSize);
        compressedSize += frame.size();
    }
    Bytes resetTable;
    // The frame offsets have 8 bytes each and start at byte 40, after four fields of 4 bytes and
    // three of 8. The section's size leaves out the padding.
    resetTable.u32(2, parts.size(), 8, 40).u64(section.size(), compressedSize, FrameSize).raw(frameOffsets.view());

    const std::string storage = "::DataSpace/Storage/MSCompressed/";
    const std::string transform = "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}";
    const std::string instance = storage + "Transform/" + transform + "/InstanceData/";
    // Only half of the name, as in Microsoft's files: its length in characters was taken for its length in bytes.
    storePlain(storage + "Transform/List", Bytes().utf16(transform).view().substr(0, transform.size()));
    storePlain(storage + "SpanInfo", Bytes().u64(section.size()).view());
    storePlain(storage + "ControlData", Bytes().u32(6).raw("LZXC").u32(2, FramesInPiece, FramesInPiece, 1, 0).view());
    storePlain(instance, "");
    storePlain(instance + "ResetTable", resetTable.view());
    // The frames will follow section 0 directly, so they start at its present size. Nothing may be
    // stored in it after this, or the entry would point at the wrong bytes.
    entries.push_back({storage + "Content", 0, plainSection.size(), compressedSize});

    const std::string directory = writeDirectory(std::move(entries));
    const std::uint64_t plainOffset = DirectoryOffset + directory.size();
    Bytes head;
    // The fields up to `plainOffset` must fill FileHeaderSize: 4 + 20 + 32 + 40 = 96 bytes. The
    // size record after them has 8 + 8 + 8 = 24.
    head.raw("ITSF").u32(3, FileHeaderSize, 1, 0, locale);
    head.guid({0x7C01FD10, 0x7BAA, 0x11D0, HeaderGuidTail}).guid({0x7C01FD11, 0x7BAA, 0x11D0, HeaderGuidTail});
    head.u64(FileHeaderSize, SizeRecordSize, DirectoryOffset, directory.size(), plainOffset);
    head.u32(0x1FE, 0).u64(plainOffset + plainSection.size() + compressedSize).u32(0, 0);
    head.raw(directory).raw(plainSection.view());

    parts.insert(parts.begin(), head.take());
    return parts;
}
