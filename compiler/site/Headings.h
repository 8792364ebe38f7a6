#pragma once

#include "HtmlParser.h"

#include <optional>
#include <set>

struct Heading {
    unsigned level; // 1 to 6
    std::string text;
    std::string anchor; // empty when it has none

    bool operator==(const Heading&) const = default;
};

/// The anchors that lead to the present point of a page: those with no text between them and it.
class NearAnchors {
public:
    void open(std::string_view tag, std::string_view anchor);
    void close(std::string_view tag);
    void passText();

    /// That of the innermost section that opens here, else that of an empty <a> just before, else none.
    const std::string& best() const { return around.empty() ? before : around.back().anchor; }

private:
    struct Section {
        std::string tag;
        std::string anchor;
        long open = 1; // elements with this tag: itself, and those in it
    };

    std::vector<Section> around;
    std::string before;
};

/// Follows the reading of a page, and cuts its headings out of its text.
class HeadingFinder {
public:
    /// The text grows as the page is read.
    explicit HeadingFinder(const std::string& pageText) : text(pageText) {}

    void open(const Tag& tag);
    void close(std::string_view tag);
    void passText() { nearAnchors.passText(); }
    void passBlockEdge();
    std::vector<Heading> finish();

private:
    // Places count in the page's text.

    struct InnerLink {
        std::string fragment;
        std::size_t start;
        std::optional<std::size_t> end{};
    };

    struct OpenHeading {
        unsigned level;
        std::size_t start;
        std::string nearAnchor;
        std::string ownAnchor{};
        std::optional<std::size_t> firstBlockEnd{};
        std::vector<InnerLink> links{};
    };

    void closeLink();
    void closeHeading(std::size_t end);
    void closeForgottenHeading();
    std::string wordsOfHeading(std::size_t end) const;

    const std::string& text;
    NearAnchors nearAnchors;
    std::set<std::string> recentAnchors; // since the last heading ended
    std::optional<OpenHeading> heading;
    std::vector<Heading> headings;
};
