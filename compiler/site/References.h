#pragma once

// HTML's character references: "&eacute;", "&#233;", "&#xE9;", and their forms without a semicolon.

#include <string>
#include <string_view>

/// In an attribute, "?a=1&copy=2" holds no reference.
enum class Within { Text, Attribute };

std::string undoReferences(std::string_view source, Within place);

/// Traces the parts of an attribute's value back to its source.
class ValueTracer {
public:
    explicit ValueTracer(std::string_view source) : rest(source) {}

    /// The source of `size` bytes of the value from `start` on. Parts are asked for in order.
    std::string_view trace(std::size_t start, std::size_t size);

private:
    const char* advanceTo(std::size_t offset);

    std::string_view rest;
    std::size_t passed = 0; // in the value
};
