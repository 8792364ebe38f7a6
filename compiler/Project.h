#pragma once

#include "Files.h"
#include "Log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

/// A line of [WINDOWS]. Its places are as the project wrote them.
struct WindowDefinition {
    std::string name;
    std::string caption;
    std::string contents;
    std::string topic;
    std::string home;
    std::string jumpTarget;
    std::string jumpText;
    std::uint32_t properties = 0;
    std::uint32_t buttons = 0;
};

/// An HTML Help project (.hhp).
struct Project {
    /// A project that says nothing yet, but already has a place for its log.
    explicit Project(const fs::path& path);

    /// Takes in the text of the project's file. What is not understood is a warning, and is passed over.
    void read(std::string_view bytes, Log& log);

    /// Throws Failure unless a help file can be made from it.
    void validate() const;

    /// Whether writing at `written` would destroy the project's file or a listed one.
    bool isInput(const fs::path& written) const;

    /// A relative path counts from the project's folder, and may be written with backslashes.
    fs::path pathOf(std::string_view written) const;

    fs::path file; // this and all other paths are absolute
    fs::path output;
    fs::path logFile;
    fs::path contentsFile;
    std::vector<fs::path> listed;

    std::string title;
    std::uint32_t locale = 0x409;
    std::optional<unsigned> contentsDepth;
    bool search = false;
    bool showProgress = true;

    std::string defaultWindow;
    std::vector<WindowDefinition> windows;
    std::map<std::uint32_t, std::string> contexts; // the page of each help context, as the project wrote it
};
