#pragma once

#include "Url.h"

#include <vector>

/// Appends the links of url() and @import in a style sheet, a style block or a style attribute.
void findStyleLinks(std::string_view css, std::vector<Link>& links);
