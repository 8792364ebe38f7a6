#pragma once

#include "Platform.h"

/// Starts the file at the path `program`, which shares our output and errors. Null when it cannot be started.
/// The caller polls until it no longer runs, or leaves a zombie.
std::unique_ptr<Process> startChildProcess(const QString& program, const QString& argument);
