/*
 * Runs the compiler as a child process in a temporary folder and turns the help file it leaves
 * into maps that tests can compare. A test writes its site and project, calls run or compile, then
 * reads out.chm through one of the readers or the search script. The relative names used
 * throughout, scratch files included, depend on the constructor having changed the current
 * directory.
 */
#include "CompilerTest.h"

#include <chm_lib.h>
#include <mspack.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include <sys/wait.h>

namespace {

// Returns the raw wait status, not the exit code, so run takes it apart with the W macros.
int shell(const std::string& command)
{
    return std::system(command.c_str());
}

} // namespace

FileMap readWithChmLib(const fs::path& helpFile)
{
    const std::unique_ptr<chmFile, void (*)(chmFile*)> handle(chm_open(helpFile.c_str()), chm_close);
    if (!handle)
        throw Failure("CHMLib cannot open the file");

    // The lambda captures nothing, as CHMLib takes a plain function pointer; the map travels
    // through the untyped last argument instead.
    const auto readOne = [](chmFile* file, chmUnitInfo* listed, void* files) -> int {
        // Looked up again by name, so that the directory's index is put to use.
        chmUnitInfo unit{};
        EXPECT_EQ(chm_resolve_object(file, listed->path, &unit), CHM_RESOLVE_SUCCESS) << listed->path;
        std::string bytes(unit.length, '\0');
        const auto size = std::ssize(bytes);
        EXPECT_EQ(chm_retrieve_object(file, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, size), size);
        static_cast<FileMap*>(files)->emplace(listed->path + 1, std::move(bytes));
        return CHM_ENUMERATOR_CONTINUE;
    };
    FileMap files;
    // The special flag brings in the tables, whose names start with # or $. packedNames filters
    // them out again.
    chm_enumerate(handle.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_SPECIAL | CHM_ENUMERATE_FILES, readOne, &files);
    return files;
}

FileMap readWithMspack(const fs::path& helpFile)
{
    const std::unique_ptr<mschm_decompressor, void (*)(mschm_decompressor*)> reader(
        mspack_create_chm_decompressor(nullptr), mspack_destroy_chm_decompressor);
    // The header owns the list of files and their names, so it is closed only after the loop has
    // copied everything.
    mschmd_header* header = reader->open(reader.get(), helpFile.c_str());
    if (!header)
        throw Failure("libmspack cannot open the file");

    FileMap files;
    for (mschmd_file* file = header->files; file; file = file->next) {
        EXPECT_EQ(reader->extract(reader.get(), file, "extracted"), MSPACK_ERR_OK) << file->filename;
        files[file->filename + 1] = readFile("extracted");
    }
    reader->close(reader.get(), header);
    return files;
}

FileMap readWith7Zip(const fs::path& helpFile)
{
    // Leftovers of an earlier call would be read as part of this help file, and 7-Zip would ask
    // before overwriting them.
    fs::remove_all("unzipped");
    EXPECT_EQ(shell("LC_ALL=C.UTF-8 7zz x -ounzipped " + helpFile.string() + " >/dev/null"), 0);
    FileMap files;
    for (const auto& entry : fs::recursive_directory_iterator("unzipped"))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative("unzipped")] = readFile(entry);
    return files;
}

std::uint32_t u32At(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down: 78 56 34 12 gives 0x12345678. The cast keeps bytes above 7F
    // from being sign-extended, and at() throws when fewer than four bytes are left.
    for (int byte = 3; byte >= 0; --byte)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + byte));
    return value;
}

std::string noise(std::size_t size)
{
    std::string bytes(size, '\0');
    // A default-constructed generator has a fixed seed, which makes the bytes repeatable.
    std::ranges::generate(bytes, std::mt19937());
    return bytes;
}

CompilerTest::CompilerTest()
{
    std::string pattern = fs::temp_directory_path() / "hhc-test-XXXXXX";
    // mkdtemp replaces the six X in place, hence the mutable string. canonical resolves links on
    // the way, so that folder matches what the system reports as the current directory.
    folder = fs::canonical(mkdtemp(pattern.data()));
    fs::current_path(folder);
    write("site/index.html");
}

CompilerTest::~CompilerTest()
{
    // Leaves the folder before deleting it, or the process would be left in a directory that no
    // longer exists.
    fs::current_path("/");
    fs::remove_all(folder);
}

void CompilerTest::write(const fs::path& name, std::string_view bytes)
{
    // A bare name such as "found" has an empty parent path, which cannot be created; made
    // absolute, it has a real one.
    fs::create_directories(fs::absolute(name).parent_path());
    std::ofstream(name, std::ios::binary) << bytes;
}

void CompilerTest::writeSite(const FileMap& files)
{
    for (const auto& [name, bytes] : files)
        write("site/" + name, bytes);
}

void CompilerTest::writeProject(const std::string& more)
{
    write("site/p.hhp", "[FILES]\nindex.html\n[OPTIONS]\nCompiled File=../out.chm\nLanguage=0x40c\n" + more);
}

bool CompilerTest::run(const std::string& prefix, const std::string& project)
{
    const int status = shell(prefix + " '" COMPILER "' '" + project + "' >/dev/null 2>errors");
    // A sanitizer's report ends the program with the status of an honest failure.
    EXPECT_THAT(readFile("errors"), testing::Not(testing::ContainsRegex("Sanitizer|runtime error")));
    // A crash shows either as a signal or, when the shell stays in between, as 128 plus the
    // signal's number, such as 139 for a segmentation fault. Both fail here; 0 and 1 pass.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "status " << status;
    return status == 0;
}

bool CompilerTest::compile(const std::string& more)
{
    writeProject(more);
    return run();
}

std::vector<std::string> CompilerTest::packedNames()
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : readWithChmLib("out.chm"))
        if (!name.starts_with('#') && !name.starts_with('$'))
            names.push_back(name);
    return names;
}

std::vector<std::string> CompilerTest::search(const std::string& words)
{
    // The words are left unquoted so that the shell hands over each one as a separate argument.
    EXPECT_EQ(shell("'" SEARCH_SCRIPT "' out.chm " + words + " >found"), 0);
    std::vector<std::string> lines;
    std::ifstream found("found");
    for (std::string line; std::getline(found, line);)
        lines.push_back(line);
    return lines;
}
