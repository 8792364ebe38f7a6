#pragma once

#include "Files.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

using FileMap = std::map<std::string, std::string>; // name -> bytes

/// Three readers that owe nothing to our code. Each gives every file of a help file, tables too, without the first "/".
FileMap readWithChmLib(const fs::path& helpFile);
FileMap readWithMspack(const fs::path& helpFile);
FileMap readWith7Zip(const fs::path& helpFile);

/// The little-endian number at `offset`.
std::uint32_t u32At(const std::string& bytes, std::size_t offset);

/// Bytes that do not compress, the same at each run.
std::string noise(std::size_t size);

/// Runs the real compiler in a folder of the test's own, which is also the current directory. Unless a test says
/// otherwise, site/p.hhp makes out.chm from site/index.html.
class CompilerTest : public testing::Test {
protected:
    CompilerTest();
    ~CompilerTest() override;

    static void write(const fs::path& name, std::string_view bytes = "text");
    static void writeSite(const FileMap& files);

    /// `more` follows the project's options, and may override them or open other sections.
    static void writeProject(const std::string& more = "");

    /// Whether the exit status is 0. `prefix` is for the shell: variables and limits.
    static bool run(const std::string& prefix = "", const std::string& project = "site/p.hhp");
    static bool compile(const std::string& more = "");

    static std::string log() { return readFile("site/Error_log.txt"); }
    static std::string packed(const std::string& name) { return readWithChmLib("out.chm").at(name); }

    /// The names in out.chm, less its tables.
    static std::vector<std::string> packedNames();

    /// For each word, the pages that a fourth reader finds with the search index, between blanks.
    static std::vector<std::string> search(const std::string& words);

    fs::path folder;
};
