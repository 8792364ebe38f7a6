#pragma once

#include "Container.h"
#include "TableText.h"

#include <array>
#include <map>

namespace TableName {

constexpr const char* System = "/#SYSTEM";
constexpr const char* Bits = "/#ITBITS";
constexpr const char* IndexHeader = "/#IDXHDR";
constexpr const char* Strings = "/#STRINGS";
constexpr const char* Topics = "/#TOPICS";
constexpr const char* UrlStrings = "/#URLSTR";
constexpr const char* UrlTable = "/#URLTBL";
constexpr const char* Windows = "/#WINDOWS";
constexpr const char* Contexts = "/#IVB";
constexpr const char* WordBreaker = "/$OBJINST";
constexpr const char* SearchIndex = "/$FIftiMain";
constexpr const char* KeywordLinks = "/$WWKeywordLinks/Property";
constexpr const char* AssociativeLinks = "/$WWAssociativeLinks/Property";

inline constexpr std::array All{System,  Bits,     IndexHeader, Strings,     Topics,       UrlStrings,      UrlTable,
                                Windows, Contexts, WordBreaker, SearchIndex, KeywordLinks, AssociativeLinks};

} // namespace TableName

/// A page, or the contents file. Its number is its place in the list of topics.
struct Topic {
    std::string name;
    std::string title;
};

/// A window of the viewer. What is empty or 0 is not given.
struct Window {
    std::string name;
    std::string caption;
    Address contents;
    Address topic;
    Address home;
    Address jumpTarget;
    std::string jumpText;
    std::uint32_t properties;
    std::uint32_t buttons;
};

/// All that a viewer needs to know of a help file, beside its files.
struct HelpDescription {
    std::string fileName; // without folder and extension
    std::string title;
    std::uint32_t locale;
    Address defaultTopic;
    std::string defaultWindow;
    std::vector<Window> windows;
    std::vector<Topic> topics;
    std::map<std::uint32_t, Address> contexts;
    std::string searchIndex; // empty without search
};

std::vector<PackedFile> writeTables(HelpDescription help, TableText& text);
