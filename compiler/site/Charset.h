#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A page or a style sheet as valid UTF-8; nothing if it already is, which spares most files a copy. The charset comes
/// from its byte-order mark, else from its declaration, else it is UTF-8 if it is valid, else Windows-1252.
std::optional<std::string> transcode(std::string_view bytes);
