/*
 * Feeds small pieces of HTML to scanPage() and checks the links, title, text and headings it
 * finds. Tables pair inputs with expected results, and in several tests the word "no" marks what
 * must not turn up. Charset, which decodes bytes before a scan, and resolve(), which turns an
 * address into a target inside the site, on disk or elsewhere, have tests of their own.
 */
#include "Page.h"

#include "Charset.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;

// GoogleTest finds this through the type of its argument, so it must stand in Heading's namespace
// and not in the unnamed one below.
void PrintTo(const Heading& heading, std::ostream* out)
{
    *out << 'h' << heading.level << ' ' << heading.text << " #" << heading.anchor;
}

namespace {

// Keeps the order of scanPage(), so a misplaced or repeated link shows as well.
std::string linksOf(std::string_view html)
{
    std::string urls;
    for (const Link& link : scanPage(html).links)
        urls += (urls.empty() ? "" : "|") + link.url;
    return urls;
}

std::string repeated(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(PageTest, FindsEveryKindOfLink)
{
    // The inputs are std::string because one holds a zero byte, at which a C string would end. In
    // srcset a comma inside an address belongs to it and one at its end closes it: a, then b,c,
    // then d. The first href of an element wins.
    const std::pair<std::string, const char*> cases[] = {
        {"<A HREF=a><area href='b'><link href=c><frame src=d><iframe src=e></iframe>", "a|b|c|d|e"},
        {"<script src=a>'<a href=no>'; '</b><a href=no>'</script><!-- <a href=no> --><bgsound src=b>", "a|b"},
        {"<video src=a poster=b><source src=c><track src=d></video><embed src=e>", "a|b|c|d|e"},
        {"<object data=a><param name=Movie value=b><param name=quality value=no></object>", "a|b"},
        {"text first <body background=a><td background=b>", "a|b"},
        {"<img srcset='a 1x,b,c 2x, d, data:x,y 3x'>", "a|b,c|d|data:x,y"},
        {"<meta http-equiv=Refresh content='0; URL = \"a b\"'><meta http-equiv=refresh content='5;urls'>", "a b|urls"},
        {"<meta http-equiv=refresh content=30><meta name=x content=no><a href=#top>", ""},
        {"<a href='a&amp;b&eacute;&#156;'>", "a&béœ"},
        {"<p style='background: URL( \"a b\" )'><svg><use xlink:href=c /></svg>", "a b|c"},
        {"<style>@import 'a'; @import url(b); /* url(no) */ p { content: 'url(no)'; x: url(c) }</style>", "a|b|c"},
        {R"(<style>p { x: url(a\ b\).png) url(img\bg.gif) url(caf\e9 .png) })", R"(a b).png|img\bg.gif|café.png)"},
        {"<p>\0<a href=a></body></html><a href=b>"s, "a|b"},
        {"<![if !vml]><img src=a><![endif]><?php x ?>1 < 2 <<a href=b><a href=c", "a|b|c"},
        {"<!--><a href=a><!---><a href=b><!-- --!><a href=c><!--!> -- ><a href=no>-->", "a|b|c"},
        {"<title><!--</title><a href=a><textarea><!-- <a href=no></TEXTAREA ><a href=b>", "a|b"},
        {"<a @click='x > 1' href=a href=no><img/src=b><a = href = c>", "a|b|c"},
        {"<script><!-- w('<script></script><a href=no>') --></script><a href=a><script><!--</script><a href=b>", "a|b"},
        {"<title>open<a href=a><script src=b /><a href=c><script></script><noframes><a href=d></noframes>", "a|b|c|d"},
        {"<a href='a&colon;caf&eacute'><a href='b?x&copy=1&notit'>", "a:café|b?x&copy=1&notit"},
        {"<meta http-equiv=refresh content='0.5;../2020'>", "../2020"},
    };
    for (const auto& [html, links] : cases)
        EXPECT_EQ(linksOf(html), links) << html;
}

TEST(PageTest, KeepsOnlyTheTextThatIsSeen)
{
    // Inline elements join their text, as in unseul, while br, td and a form feed part words.
    // Number 146 is read as Windows-1252 and gives ’.
    const Page page = scanPage("<title> L&#146;&eacute;t&#xE9;\n ici </title><style>no</style><script>no</script>"
                               "<p>un<b>seul</b> <i>mot</i><br>deux<td>trois</td>quatre\fcinq"
                               "<svg><title>no</title></svg><template>no</template><title>no</title>")
                          .page;
    EXPECT_EQ(page.title, "L’été ici");
    EXPECT_EQ(page.text, "unseul mot deux trois quatre cinq");
}

TEST(PageTest, ReadsTextAsABrowserWould)
{
    // &notit; falls back to the prefix &not and leaves "it;" behind, while the longer name &notin;
    // wins over that prefix. Zero, a surrogate and a number too large for a character each give
    // U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"caf&eacute &notit; &notin; &colon; &fjlig; &nothing &unknown; AT&T", "café ¬it; ∉ : fj ¬hing &unknown; AT&T"},
        {"&#233&#XE9;&#0;&#xD800;&#99999999999;&#;&#x", "éé\uFFFD\uFFFD\uFFFD&#;&#x"},
        {"<![if !supportLists]>a<![endif]></ b>c", "ac"},
        {"<textarea><b>a&amp;</b></textarea><xmp><b>&amp;</xmp>", "<b>a&</b> <b>&amp;"},
        {"<svg><title/><text><![CDATA[a > b]]></text></svg><![CDATA[no]]>", "a > b"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(scanPage(html).page.text, text);
}

TEST(PageTest, AHeadingHoldsWhatItWrapsButNoSignThatLinksToItself)
{
    // A sign is dropped when its link leads to the anchor of the heading or its section, compared
    // after decoding, so %C3%A9t%C3%A9 matches été. Letters and digits stay even then, and + stays
    // because its link leads elsewhere.
    const std::pair<const char*, const char*> cases[] = {
        {"<h2>Title</h1>text", "Title"},
        {"<h2><p>One</p><div>two</div><table><td>three</table></h2>", "One two three"},
        {"<h2><div>Never<br>closed<p>text", "Never closed"},
        {"<h2>C#<span><a href=#c id=c>#</a></span></h2>", "C#"},
        {"<section id=été><h2><a href='p.html#%C3%A9t%C3%A9'>§ </a> Summer <a href=#été>&#xF0C1;</a></h2>", "Summer"},
        {"<h2 id=a><a href=#a>Да</a> <a href=#a>1</a></h2>", "Да 1"},
        {"<h2 id=a>Operator <a href=#plus>+</a></h2>", "Operator +"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_THAT(scanPage(html).page.headings, ElementsAre(Field(&Heading::text, text))) << html;
}

TEST(PageTest, FindsTheAnchorOfEachHeading)
{
    // The heading's own id comes first; without one, a name inside it, the id of the section it
    // opens or an empty anchor just before it will do. Text ahead of Five keeps it from taking
    // "far", and the h6 without visible text is left out.
    const Page page = scanPage("<div id=outer><h1 id=on><a name=in></a>One</h1>"
                               "<h2>T<b>w</b>o <a name=in></a></h2>"
                               "<section id=section><span id=other></span> <h3>Three<a href=#x>¶</a></h3></section>"
                               "<a name=before></a><h4>Four</h4>"
                               "<div id=far>text<h5>Five<h6>&nbsp;</h6><h2>Never closed")
                          .page;
    EXPECT_THAT(page.headings,
                ElementsAre(Heading{1, "One", "on"}, Heading{2, "Two", "in"}, Heading{3, "Three", "section"},
                            Heading{4, "Four", "before"}, Heading{5, "Five", ""}, Heading{2, "Never closed", ""}));
}

TEST(PageTest, ReadsOnAfterAbsurdInput)
{
    std::string attributes;
    for (int number = 0; number < 500'000; ++number)
        attributes += " a" + std::to_string(number);

    // Nesting this deep would exhaust the stack of a reader that calls itself for each level, and
    // the alt text is one attribute of 11 million characters.
    for (const std::string& absurd :
         {repeated("<div>", 200'000) + repeated("</span>", 200'000), "<p" + attributes + ">",
          "<h1>" + repeated("€", 100'000), "<img alt='" + repeated("0123456789", 1'100'000) + "'>",
          repeated("<title><iframe>", 100'000), repeated("<noframes>", 100'000) + "</noframes>"}) {
        const ScannedPage scanned = scanPage(absurd + "<h2>End</h2><a href=last>");
        ASSERT_EQ(scanned.links.size(), 1U) << absurd.substr(0, 20);
        EXPECT_EQ(scanned.page.headings.back().text, "End");
    }
}

TEST(PageTest, TakesTheCharsetFromMarkThenDeclarationThenBytes)
{
    // Without mark or usable declaration, valid UTF-8 is read as such and other bytes as
    // Windows-1252, where 9C is œ. A declaration of utf-16 that can be read byte by byte
    // contradicts itself, so it is passed over. A broken sequence gives U+FFFD: one for E2 82, two
    // for E0 80.
    const std::pair<std::string, const char*> cases[] = {
        {"é", "é"},
        {"\xE9\x9C", "éœ"},
        {"<meta charset=ISO-8859-1>\xC3\xA9\x9C", "Ã©œ"},
        {"<meta http-equiv=Content-Type content='text/html; charset=koi8-r'>\xC4\xC1", "да"},
        {"<?xml version='1.0' encoding='iso-8859-15'?><p>\xA4", "€"},
        {"<!-- <meta charset=koi8-r> --><meta charset=nonsense>é", "é"},
        {"<meta charset='utf-8'>a\xFFé", "a\uFFFDé"},
        {"<meta charset=utf-8>\xE2\x82.\xE0\x80", "\uFFFD.\uFFFD\uFFFD"},
        {"<meta charset=utf-16>é", "é"},
        {"<meta charset=unicode>é", "é"},
        {"<meta charset=ucs-2>\xE9", "é"},
        {"<meta name=about content='charset=koi8-r'><script>'<meta charset=koi8-r>'</script>é", "é"},
        {"\xEF\xBB\xBF<meta charset=koi8-r>é", "é"},
        {"\xFF\xFE<\0p\0>\0\xE9\0!"s, "é\uFFFD"},
        {"\xFE\xFF\0\xE9"s, "é"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(scanPage(Charset(bytes).decode(bytes).value_or(bytes)).page.text, text) << bytes;
}

TEST(PageTest, ResolvesLinksAsABrowserWould)
{
    // Query and fragment fall away, so ?page=2 is the page itself. An address from the root cannot
    // climb above it, but two steps up from dir/ can, and leave one ../ in the path. A single
    // letter before a colon is a drive, not a scheme.
    const std::pair<const char*, Target> cases[] = {
        {" b.htm?x=/1#top ", {Target::InSite, "dir/b.htm"}},
        {"?page=2", {Target::InSite, "dir/a.htm"}},
        {R"(..\img\.\a%20b%C3%A9.png)", {Target::InSite, "img/a bé.png"}},
        {"caf%E9-100%.htm%4", {Target::InSite, "dir/café-100%.htm%4"}},
        {"sub/..", {Target::InSite, "dir/"}},
        {"/../a.css", {Target::InSite, "a.css"}},
        {"%2e%2e/../up", {Target::InSite, "../up"}},
        {"FILE:///etc/passwd", {Target::OnDisk, "FILE:///etc/passwd"}},
        {R"(C:\a.htm)", {Target::OnDisk, "C:/a.htm"}},
        {"//host/a", {Target::Elsewhere, ""}},
        {"java\nscript:go()", {Target::Elsewhere, ""}},
    };
    for (const auto& [url, target] : cases)
        EXPECT_EQ(resolve({Target::InSite, "dir/a.htm"}, url), target) << url;
}

} // namespace
