#pragma once

#include "Files.h"

#include <ostream>

/// Makes the help file of a project, and returns whether it did. Either way it leaves a log, or else says on `errors`
/// why it could not; after a failure, an earlier help file is intact.
bool compile(const fs::path& projectFile, std::ostream& progress, std::ostream& errors);
