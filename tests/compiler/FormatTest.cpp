/*
 * Tests the layers of a help file one by one, then a whole site. expectRoundTrip() packs files
 * with writeContainer() and has three readers unpack them again, on contents that strain
 * compression and names that deepen the directory. Further tests check Huffman lengths, the
 * cutting of words and the bits of the search index; the last one compiles 700 pages and searches
 * them.
 */
#include "CompilerTest.h"

#include "Characters.h"
#include "Container.h"
#include "Huffman.h"
#include "Lzx.h"
#include "SearchIndex.h"

#include <algorithm>
#include <random>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

class FormatTest : public CompilerTest {
protected:
    /// Returns the size of the help file.
    static std::uintmax_t expectRoundTrip(const FileMap& files)
    {
        std::vector<PackedFile> input;
        for (const auto& [name, bytes] : files)
            input.push_back({'/' + name, bytes});
        replaceFile("out.chm", writeContainer(input, 0x40C));

        // EXPECT_TRUE around the comparison keeps a mismatch from printing the whole contents.
        EXPECT_TRUE(readWithChmLib("out.chm") == files);
        EXPECT_TRUE(readWithMspack("out.chm") == files);
        EXPECT_TRUE(readWith7Zip("out.chm") == files);
        return fs::file_size("out.chm");
    }

    /// Runs and repeats at all lengths and distances.
    static std::string echoes(std::size_t size)
    {
        std::mt19937 random;
        std::string bytes = "start";
        while (bytes.size() < size) {
            bytes += static_cast<char>(random());
            // The upper bound is a power of two from 2 to 65536, which makes each magnitude
            // equally likely; the size caps it, as nothing lies before the start.
            const std::size_t distance = 1 + random() % std::min<std::size_t>(bytes.size(), 2U << random() % 16);
            // Copied byte by byte, at most 511 times: with distance 1 the last byte grows into a
            // run.
            for (std::size_t length = random() % (2U << random() % 9); length > 0; --length)
                bytes += bytes[bytes.size() - distance];
        }
        return bytes.substr(0, size);
    }
};

TEST_F(FormatTest, ThreeReadersGiveBackEveryKindOfContent)
{
    // With its first 300 bytes repeated behind it, this fills exactly one piece, and the repeat
    // reaches PieceSize - 300 back.
    const std::string far = noise(PieceSize - 300);
    const std::pair<const char*, std::string> cases[] = {
        {"one byte", "x"},
        {"ends with a frame", echoes(FrameSize)},
        {"ends with a piece", std::string(PieceSize, '\0')},
        {"does not compress", noise(3 * FrameSize + 1)},
        {"changes between frames", std::string(FrameSize, 'a') + noise(FrameSize)},
        {"repeats from afar", far + far.substr(0, 300)},
        {"many pieces", echoes(20 * PieceSize + 7)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        expectRoundTrip({{"dossier/été.bin", bytes}, {"empty", ""}});
    }
}

TEST_F(FormatTest, RepeatsAreCompressed)
{
    EXPECT_LT(expectRoundTrip({{"a", echoes(1'000'000)}}), 200'000U);
}

TEST_F(FormatTest, ADirectoryOfSeveralLevelsFindsEveryName)
{
    FileMap files;
    for (int number = 0; number < 700; ++number) {
        // Names of 204 to 255 characters make 700 files enough for three levels. The short name
        // serves as content, so a file found under the wrong name shows.
        const std::string name = "aZ_"[number % 3] + std::to_string(number);
        files[name + std::string(200, 'x') + '/' + std::string(number % 50 + 1, 'y')] = name;
    }
    expectRoundTrip(files);
    constexpr std::size_t DepthOfDirectory = 0x78 + 24;
    EXPECT_EQ(u32At(readFile("out.chm"), DepthOfDirectory), 3U);
}

TEST_F(FormatTest, AHuffmanCodeIsCompleteAndNotTooLong)
{
    // Without a limit, 24 such counts would reach a depth of 23, so the limit of 16 is put to
    // work.
    std::vector<std::uint32_t> fibonacci{1, 1}; // gives the deepest tree there is
    while (fibonacci.size() < 24)
        fibonacci.push_back(fibonacci.back() + fibonacci[fibonacci.size() - 2]);

    for (const auto& counts : {fibonacci, {0, 0, 0}, {0, 0, 5}}) {
        std::uint32_t space = 0;
        for (const int length : HuffmanCode(counts, 16).lengths) {
            ASSERT_LE(length, 16);
            // Each code takes its share of 65536: two codes of length 1 take 32768 each and fill
            // it. The sum must come out exact even with one symbol in use, or none.
            space += length > 0 ? 1U << (16 - length) : 0;
        }
        EXPECT_EQ(space, 1U << 16);
    }
}

TEST_F(FormatTest, WordsAreCutAndFoldedAsTheViewerDoes)
{
    // 10,000 joins and 1.4.2b stays whole, but "1, 2" and "a,1" split; a straight apostrophe
    // joins, a curly one splits.
    const std::pair<const char*, const char*> cases[] = {
        {"Arrêt ÇA_va-t-il", "arret ca_va t il "},
        {"Œuf cæcum Straße", "oeuf caecum strasse "},
        {"don't l’été", "dont l ete "},
        {"10,000 1, 2 a,1 3,b", "10000 1 2 a 1 3 b "},
        {"1.4.2b fin.1 2. 3..4", "1.4.2b fin 1 2 3 4 "},
        {"aΩb\u00A0c", "a b c "},
    };
    for (const auto& [text, expected] : cases) {
        std::string words;
        forEachWord(text, [&](const std::string& word) { words += word + ' '; });
        EXPECT_EQ(words, expected);
    }
}

TEST_F(FormatTest, PositionsCountOnFromTheTitle)
{
    // The title's a is at 0, and b at 1 and 3 with the long word between. For b that makes topic
    // 001, count 100 and distances 000001 and 000010, filled up with zeros to 30 10 80.
    const std::vector pages{collectWords("", ""), collectWords("a", "b " + std::string(100, 'x') + " b")};
    // Topic 1 is 0|01, a count of 1 is 0|1 and of 2 is 10|0, and a distance is 0|nnnnn.
    EXPECT_EQ(writeSearchIndex(pages, 0x40C).substr(0x400, 2 + 3), "\x28\x00"
                                                                   "\x30\x10\x80"s);
    EXPECT_EQ(writeSearchIndex({pages.data(), 1}, 0x40C), "");
}

TEST_F(FormatTest, ALargeSiteIsSearchableAndTheSameOnAnyNumberOfCores)
{
    // Long words that share little, so that few of them fill several levels of nodes.
    const auto wordOf = [](int number) { return 'w' + std::to_string(number) + std::string(90, 'x'); };
    std::string links = "<title>Hiver</title>";
    for (int page = 0; page < 700; ++page) {
        const std::string name = "page" + std::to_string(page) + ".html";
        // Pages 299 and 599 get the extra word, and word n stands on page n / 3, so 999 leads to
        // page 333.
        std::string html = "<title>Title of " + name + "</title>" + (page % 300 == 299 ? "été " : "");
        for (int word = 0; word < 3; ++word)
            html += wordOf(3 * page + word) + ' ';
        write("site/" + name, html);
        links += "<a href=" + name + '>';
    }
    write("site/index.html", links);
    writeProject("Full-text search=Yes\nAuto TOC=1\nContents file=toc.hhc");

    ASSERT_TRUE(run("OMP_NUM_THREADS=1"));
    const std::string onOneCore = readFile("out.chm");
    ASSERT_TRUE(run("OMP_NUM_THREADS=7"));
    EXPECT_TRUE(readFile("out.chm") == onOneCore);

    constexpr std::size_t DepthOfIndex = 0x18;
    EXPECT_EQ(packed("$FIftiMain").at(DepthOfIndex), 3);
    EXPECT_THAT(
        search("ete title:ete title:hiver " + wordOf(0) + ' ' + wordOf(999) + ' ' + wordOf(2099)),
        ElementsAre("page299.html page599.html", "", "index.html", "page0.html", "page333.html", "page699.html"));

    // No options are passed this time, and the index must then be empty.
    ASSERT_TRUE(compile());
    EXPECT_EQ(packed("$FIftiMain"), "");
}

} // namespace
