/*
 * Checks how the compiler rewrites pages while packing them. expectPacked() writes small pages,
 * compiles them as one project and compares both the packed bytes and the source left on disk. The
 * tests cover characters turned into references, charsets that scripts and styles depend on, links
 * pointed at real files, and files that are not pages and stay as they are.
 */
#include "CompilerTest.h"

using namespace std::string_literals;

namespace {

class AdaptTest : public CompilerTest {
protected:
    struct Case {
        std::string source;
        // Left out, it copies `source` and so demands an unchanged page; `source` must stay
        // declared first for that.
        std::string packed = source;
    };

    /// Each case is a page of its own in the folder "dir".
    static void expectPacked(const std::vector<Case>& cases)
    {
        const auto nameOf = [](std::size_t index) { return "dir/" + std::to_string(index) + ".html"; };
        std::string listed = "[FILES]\n";
        for (std::size_t index = 0; index < cases.size(); ++index) {
            write("site/" + nameOf(index), cases[index].source);
            listed += nameOf(index) + '\n';
        }
        ASSERT_TRUE(compile(listed));
        for (std::size_t index = 0; index < cases.size(); ++index) {
            EXPECT_EQ(packed(nameOf(index)), cases[index].packed);
            EXPECT_EQ(readFile("site/" + nameOf(index)), cases[index].source);
        }
    }
};

TEST_F(AdaptTest, TextBecomesReferencesWhereverTheyMeanSomething)
{
    // A reference that is already there stays as written. Comments, raw text and element names
    // stay too, since references are not decoded there. A slash closes a script inside svg, so the
    // é after it is text and changes.
    expectPacked({
        {"<title>é</title>\r\n<P Title=œ>&eacute😀<textarea><!--é</textarea>",
         "<title>&#233;</title>\r\n<P Title=&#339;>&eacute&#128512;<textarea><!--&#233;</textarea>"},
        {"<!--é--><?é?><script>é</script><style>é</style><xmp>é</xmp><iframe>é</iframe><x-é é></x-é>"},
        {"<svg><![CDATA[é]]><script/>é</svg>", "<svg><![CDATA[é]]><script/>&#233;</svg>"},
        {"\u0092"}, // "&#146;" would be an apostrophe
    });
}

TEST_F(AdaptTest, ScriptsAndStylesKeepTheirCharset)
{
    // Bytes inside a script or style are kept, while 9C outside becomes reference 339. The
    // Shift_JIS character ends in the byte of a backslash, so handling script bytes one by one
    // could damage it.
    expectPacked({
        {"\x9C<script>\x9C\x81</script>", "&#339;<script>\x9C\x81</script>"},
        {"<meta charset=koi8-r>\xC4<style>\xC4</style>", "<meta charset=koi8-r>&#1076;<style>\xC4</style>"},
        {"<meta charset=shift_jis>\x95\\<script>'\x95\\\\n'</script>",
         "<meta charset=shift_jis>&#34920;<script>'\x95\\\\n'</script>"},
        {"<meta charset=utf-8><!--\xFF-->"},

        // A declaration takes the place of a mark only where something depends on it.
        {"\uFEFF<p>é", "<p>&#233;"},
        {"\uFEFF<meta charset=utf-8><script>é</script>", "<meta charset=utf-8><script>é</script>"},
        {"\uFEFF<!doctype html><html><head><meta charset=latin1><script src=a.js></script>",
         R"(<!doctype html><html><head><meta charset="utf-8"/><meta charset=latin1><script src=a.js></script>)"},
        {"\xFF\xFE<\0x\0m\0p\0>\0\xE9\0"s, R"(<meta charset="utf-8"/><xmp>é)"},
    });
}

TEST_F(AdaptTest, LinksThatWouldNotOpenAreRespelled)
{
    // These must exist before compiling, as a link to a missing file, like gone/ below, is not
    // respelled.
    for (const char* name : {"index.html", "blog/index.html", "dir/p.html", "dir/forêt.html", "dir/a b#?%&'.png",
                             "dir/a:b/index.html", "dir/(é),.png"})
        write("site/"s + name);
    // Positions in this list matter: ?page=2 stands in page 1 and becomes 1.html, so a case put
    // before it changes the expected text. Under a base element the respelled links start at the
    // root, and so does the one to a:b, which would otherwise read as a scheme.
    expectPacked({
        {"<a href=../blog/><a href='../blog#été'><a href=/ >",
         "<a href=../blog/index.html><a href='../blog/index.html#&#233;t&#233;'><a href=../index.html >"},
        {"<a href='p.html?a&amp;b&#35;c'><a href=?page=2>", "<a href='p.html&#35;c'><a href=1.html>"},
        {"<a href=for%C3%AAt.html><a href=FOR&#202;T.html><a href=forêt.html>",
         "<a href=for&#234;t.html><a href=for&#234;t.html><a href=for&#234;t.html>"},
        {R"(<img src="A b%23%3f%25%26'.png"><a href=./a:b/index.html><a href=..\..\site\dir\p.html>)",
         R"(<img src="a%20b%23%3F%25&amp;&#39;.png"><a href=/dir/a:b/index.html><a href=p.html>)"},
        {"<base href=../blog/><a href=.><a href=../dir/p.html#x><a href=/dir/p.html>",
         "<base href=../blog/><a href=/blog/index.html><a href=/dir/p.html#x><a href=/dir/p.html>"},
        {"<img style='a: url(&quot;p.html?1&quot;); b: url(p.html?2)' srcset='p.html?3 1x, (%C3%A9),.png 2x'>",
         "<img style='a: url(&quot;p.html&quot;); b: url(p.html)' srcset='p.html 1x, %28&#233;%29%2C.png 2x'>"},
        {"<meta http-equiv=refresh content='0; url=../blog'>",
         "<meta http-equiv=refresh content='0; url=../blog/index.html'>"},

        {"<a href=./P.HTML#x><a href=/dir/p.html><a href=\"a%20b%23%3F%25&'.png\"><a href=#x>"},
        {"<a href=gone/><a href=gone%C3%A9?x><a href=//host/blog/><a href=../../outside/>"},
        {"<style>p { a: url(p.html?1) }</style><noframes><a href=../blog></noframes>"},
    });
}

TEST_F(AdaptTest, WhatIsNotAPageIsNotEdited)
{
    const FileMap site{{"start.txt", "é <a href=a.css><a href=a.svg>"},
                       {"a.css", "\uFEFFp { content: 'é'; a: url(a.svg?1) }"},
                       {"a.svg", "<svg>é</svg>"}};
    writeSite(site);
    // Only start.txt is listed, so the style sheet and the image must get in through links.
    write("site/p.hhp", "[OPTIONS]\nCompiled File=../out.chm\n[FILES]\nstart.txt");
    ASSERT_TRUE(run());
    for (const auto& [name, bytes] : site)
        EXPECT_EQ(packed(name), bytes);
}

} // namespace
