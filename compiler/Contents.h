#pragma once

#include "Site.h"
#include "TableText.h"

/// The contents file (.hhc): for each page in turn, its headings down to level `depth`, nested. A page that has none
/// is listed by its title, or else by its file name.
std::string writeContents(const std::vector<SiteFile>& files, unsigned depth, TableText& text);
