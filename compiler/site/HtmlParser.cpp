#include "HtmlParser.h"

#include "Text.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::string_view view(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Once an allocation has failed, the parser may loop for ever. So it is never told: we jump out of it instead.
thread_local std::jmp_buf* wayOut = nullptr;

template <typename Pointer>
Pointer orJumpOut(Pointer allocated)
{
    if (!allocated && wayOut)
        std::longjmp(*wayOut, 1);
    return allocated;
}

void startLibrary()
{
    xmlMemSetup(
        std::free, [](std::size_t size) { return orJumpOut(std::malloc(size)); },
        [](void* block, std::size_t size) { return orJumpOut(std::realloc(block, size)); },
        [](const char* text) { return orJumpOut(strdup(text)); });
    xmlInitParser();
}

/// libxml2's streaming parser, kept out of its traps.
class Parser {
public:
    Parser(std::string_view html, HtmlHandler& receiver) : unread(html), handler(receiver) {}

    void run()
    {
        std::jmp_buf here;
        wayOut = &here;
        if (setjmp(here) == 0)
            parse();
        else
            failure = std::make_exception_ptr(std::bad_alloc());
        wayOut = nullptr;

        if (failure)
            std::rethrow_exception(failure);
    }

private:
    /// May be jumped out of, so no local here has a destructor.
    void parse()
    {
        context.reset(htmlNewParserCtxt());
        context->_private = this;

        htmlSAXHandler& events = *context->sax;
        events = {};
        events.startElement = [](void* from, const xmlChar* tag, const xmlChar** pairs) {
            relay(from, [=](Parser& parser) { parser.open(view(tag), pairs); });
        };
        events.endElement = [](void* from, const xmlChar* tag) {
            relay(from, [=](Parser& parser) { parser.handler.close(view(tag)); });
        };
        events.characters = events.ignorableWhitespace = [](void* from, const xmlChar* text, int size) {
            const std::string_view characters(reinterpret_cast<const char*>(text), size);
            relay(from, [=](Parser& parser) { parser.handler.text(characters); });
        };
        const auto read = [](void* parser, char* buffer, int size) {
            return static_cast<Parser*>(parser)->fill({buffer, static_cast<std::size_t>(size)});
        };

        // Without RECOVER, a script would end at any end tag inside it. Without NOIMPLIED, a <body> that comes after
        // some text would be dropped with its attributes.
        constexpr int Options = HTML_PARSE_RECOVER | HTML_PARSE_NOIMPLIED | HTML_PARSE_IGNORE_ENC | HTML_PARSE_NONET
                                | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | static_cast<int>(XML_PARSE_HUGE);
        htmlCtxtReadIO(context.get(), read, nullptr, this, nullptr, "UTF-8", Options);
    }

    /// An exception must not unwind through C.
    template <typename Event>
    static void relay(void* context, Event event)
    {
        auto& parser = *static_cast<Parser*>(static_cast<htmlParserCtxt*>(context)->_private);
        try {
            event(parser);
        } catch (...) {
            parser.failure = std::current_exception();
            parser.unread = {};
        }
    }

    int fill(std::span<char> buffer)
    {
        const std::string_view piece = unread.substr(0, buffer.size());
        unread.remove_prefix(piece.size());
        // The parser would stop at a zero byte, and join the words around other control characters.
        std::ranges::replace_copy_if(
            piece, buffer.begin(), [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; }, ' ');
        breakEndlessTag(buffer.first(piece.size()));
        return static_cast<int>(piece.size());
    }

    /// Each attribute is compared with all before it, so a tag with a million of them would never end.
    void breakEndlessTag(std::span<char> piece) const
    {
        constexpr int MostAttributes = 1000;
        const auto blank = std::ranges::find(piece, ' ');
        if (xmlDictSize(context->dict) - namesAtLastTag > MostAttributes && blank != piece.end())
            *blank = '>';
    }

    /// Each stray end tag is compared with all open elements, so the parser is made to forget the outer ones.
    void limitDepth() const
    {
        constexpr int Deepest = 256;
        if (context->nameNr == Deepest) {
            std::shift_left(context->nameTab, context->nameTab + Deepest, Deepest / 2);
            context->nameNr = Deepest / 2;
        }
    }

    void open(std::string_view tag, const xmlChar** pairs)
    {
        namesAtLastTag = xmlDictSize(context->dict);
        limitDepth();
        attributes.clear();
        for (; pairs && pairs[0]; pairs += 2)
            attributes.push_back({view(pairs[0]), view(pairs[1])});
        handler.open(tag, attributes);
    }

    std::unique_ptr<htmlParserCtxt, void (*)(htmlParserCtxt*)> context{nullptr, htmlFreeParserCtxt};
    std::string_view unread;
    HtmlHandler& handler;
    std::vector<Attribute> attributes;
    int namesAtLastTag = 0;
    std::exception_ptr failure;
};

} // namespace

void parseHtml(std::string_view html, HtmlHandler& handler)
{
    static std::once_flag started;
    std::call_once(started, startLibrary);

    takeWord(html, Utf8Mark);
    Parser(html, handler).run();
}
