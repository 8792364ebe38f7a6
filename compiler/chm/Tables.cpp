/*
 * Writes the tables that describe a help file to its viewer. TableWriter makes them in a fixed
 * order from one description, and most of them refer to titles and URLs by offsets into a shared
 * string table. That table grows while windows, contexts and topics are written, so it can be
 * added only after them. The search index is not built here, only passed on as the last table.
 */
#include "Tables.h"

#include "Bytes.h"
#include "Characters.h"
#include "Text.h"

#include <algorithm>

namespace {

constexpr int None = -1;

/// With its zero byte, a text must fit in a block.
std::string_view clipped(std::string_view text)
{
    return text.substr(0, BlockSize - 1);
}

class StringTable {
public:
    StringTable() { bytes.u8(0); }

    /// Returns the text's offset, which is 0 for no text.
    std::size_t add(std::string_view text)
    {
        // The zero byte from the constructor stands at offset 0, so no real text can have that
        // offset.
        if (text.empty())
            return 0;
        text = clipped(text);
        const std::size_t offset = bytes.keepInBlock(text.size() + 1).size();
        bytes.text(text);
        return offset;
    }

    Bytes bytes;
};

// Small letters hash as capitals, and a slash as a backslash. Sums wrap at 32 bits, which also
// takes care of characters below '0'. For "a/": 65 - 48 = 17, then 17 * 43 + 92 - 48 = 775.
std::uint32_t hashOfUrl(std::string_view url)
{
    std::uint32_t hash = 0;
    for (const unsigned char c : url)
        hash = hash * 43 + (c == '/' ? '\\' : c > 'Z' ? c - 32 : c) - '0';
    return hash;
}

class TableWriter {
public:
    TableWriter(const HelpDescription& description, TableText& encoder) : help(description), text(encoder) {}

    std::vector<PackedFile> write()
    {
        const std::string header = indexHeader();
        tables.push_back({TableName::System, system(header), false});
        tables.push_back({TableName::Bits, ""});
        tables.push_back({TableName::IndexHeader, header});
        // Windows and contexts go first, since some viewers read only the first block of the strings for them.
        if (!help.windows.empty())
            writeWindows();
        if (!help.contexts.empty())
            writeContexts();
        writeTopics();
        // Takes the bytes away, so no offset may be handed out after this.
        add(TableName::Strings, strings.bytes);
        add(TableName::KeywordLinks, Bytes().u32(0));
        add(TableName::AssociativeLinks, Bytes().u32(0));
        tables.push_back({TableName::WordBreaker, writeWordBreaker(help.locale)});
        return std::move(tables);
    }

private:
    void add(const char* name, Bytes& table) { tables.push_back({name, table.take()}); }
    std::size_t addTitle(const std::string& title) { return strings.add(text.title(title)); }
    std::size_t addUrl(const Address& address) { return strings.add(text.url(address)); }

    std::string indexHeader() const
    {
        Bytes header;
        header.raw("T#SM").u32(0, 1, help.topics.size(), 0, None, 0, 0);
        header.u32(None, None, None, None, None, None, None, None, 0, 1);
        return header.at(BlockSize).take();
    }

    std::string system(std::string_view header)
    {
        // Names without a number count on from the one before: FileName is 6, Time 10 and Header
        // 13. Their order therefore matters.
        enum Code {
            DefaultTopic = 2,
            Title,
            Settings,
            DefaultWindow,
            FileName,
            Compiler = 9,
            Time,
            Types = 12,
            Header,
            TypeSum = 15
        };

        Bytes records;
        // The size has only 16 bits. Texts are clipped to a block, which also bounds their
        // records.
        const auto record = [&](int code, const Bytes& data) { records.u16(code, data.size()).raw(data.view()); };
        const auto textRecord = [&](int code, std::string_view value) {
            if (!value.empty())
                record(code, Bytes().text(clipped(value)));
        };
        records.u32(3);
        record(Time, Bytes().u32(0));
        textRecord(Compiler, "HHA Version 4.74.8702"); // the version of the format that viewers know
        record(Settings, Bytes().u32(help.locale, 0, !help.searchIndex.empty(), 0, 0).u64(0).u32(0, 0));
        textRecord(DefaultTopic, text.url(help.defaultTopic));
        textRecord(Title, text.title(help.title));
        textRecord(FileName, text.title(lowerAscii(help.fileName)));
        textRecord(DefaultWindow, text.title(help.defaultWindow));
        record(Types, Bytes().u32(0));
        record(Header, Bytes().raw(header));
        record(TypeSum, Bytes().u32(0));
        return records.take();
    }

    void writeWindows()
    {
        constexpr std::size_t RecordSize = 196;
        Bytes table;
        table.u32(help.windows.size(), RecordSize);
        for (const Window& window : help.windows) {
            // Tells which of the optional numbers are given: 0x402 with properties alone, 0x502
            // with buttons too.
            const unsigned given = 0x400 | (window.properties ? 0x2 : 0) | (window.buttons ? 0x100 : 0);
            Bytes record;
            record.u32(RecordSize);
            record.at(0x08).u32(addTitle(window.name), given, window.properties);
            record.at(0x14).u32(addTitle(window.caption.empty() ? help.title : window.caption));
            // An empty address gives an empty URL, and so offset 0.
            record.at(0x60).u32(addUrl(window.contents));
            record.at(0x68).u32(addUrl(window.topic));
            record.at(0x6C).u32(addUrl(window.home), window.buttons);
            record.at(0x9C).u32(addTitle(window.jumpText));
            record.at(0xA4).u32(addUrl(window.jumpTarget));
            table.raw(record.at(RecordSize).view());
        }
        add(TableName::Windows, table);
    }

    void writeContexts()
    {
        Bytes table;
        table.u32(help.contexts.size() * 8);
        for (const auto& [number, address] : help.contexts)
            table.u32(number, addUrl(address));
        add(TableName::Contexts, table);
    }

    /// A topic points to its row among the hashes of the URLs, which points to the URL and back to the topic.
    void writeTopics()
    {
        struct Row {
            std::uint32_t hash;
            std::size_t topic;
            std::size_t urlOffset;
        };
        std::vector<Row> rows;
        Bytes urls;
        urls.u8(0);
        for (const Topic& topic : help.topics) {
            const std::string url = text.url({topic.name});
            // The number of rows so far is the topic's number. The URL's offset is that of the two
            // zero fields before its text, taken after keepInBlock so that it counts any padding.
            rows.push_back({hashOfUrl(url), rows.size(), urls.keepInBlock(8 + url.size() + 1).size()});
            urls.u32(0, 0).text(url);
        }
        std::ranges::stable_sort(rows, {}, &Row::hash);

        Bytes hashes;
        std::vector<std::size_t> rowOffsets(rows.size());
        for (const Row& row : rows) {
            // Rows now stand in order of their hashes, so the offset is filed under the topic's
            // number for the loop below.
            rowOffsets[row.topic] = hashes.size();
            hashes.u32(row.hash, row.topic, row.urlOffset);
            // Fills the last four bytes of a block, so that no row crosses into the next. This
            // needs a block that is a multiple of the 12-byte row plus 4, such as 4096: 341 rows
            // take 4092 bytes.
            if (hashes.size() % BlockSize == BlockSize - 4)
                hashes.u32(BlockSize);
        }

        Bytes topics;
        for (std::size_t number = 0; number < help.topics.size(); ++number) {
            // Each entry takes 16 bytes, with or without a title, so a topic's number gives its
            // place. A missing title is marked by None, not by offset 0.
            if (const std::size_t title = addTitle(help.topics[number].title))
                topics.u32(0, title, rowOffsets[number]).u16(6, 0);
            else
                topics.u32(0, None, rowOffsets[number]).u16(2, 0);
        }
        add(TableName::Topics, topics);
        add(TableName::UrlTable, hashes);
        add(TableName::UrlStrings, urls);
    }

    const HelpDescription& help;
    TableText& text;
    StringTable strings;
    std::vector<PackedFile> tables;
};

} // namespace

std::vector<PackedFile> writeTables(HelpDescription help, TableText& text)
{
    std::vector<PackedFile> tables = TableWriter(help, text).write();
    // Moved only now, because the system table records whether the index is empty.
    tables.push_back({TableName::SearchIndex, std::move(help.searchIndex)});
    return tables;
}
