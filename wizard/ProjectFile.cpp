#include "ProjectFile.h"

#include "Product.h"

namespace {

QString inQuotes(const QString& text)
{
    if (text.contains('"'))
        throw FileError("Un chemin contient une virgule et un guillemet");
    return '"' + text + '"';
}

QString pathField(const QString& path)
{
    return path.contains(',') ? inQuotes(path) : path;
}

QString windowDefinition(const QString& contentsFile, const QString& startPage, bool search)
{
    // Three panes 0x20, contents that follow the topic 0x100, a search tab 0x400, the topic's title shown 0x2000.
    const QString properties = search ? "0x2520" : "0x2120";
    const QStringList fields{
        "",                      // caption
        pathField(contentsFile), // table of contents
        "",                      // index
        pathField(startPage),    // default topic
        "",                      // Home target
        inQuotes(SiteAddress),   // Jump 1 target
        inQuotes("@Doruvel"),    // Jump 1 text
        "",                      // Jump 2 target
        "",                      // Jump 2 text
        properties,              // of the navigation pane
        "",                      // width of the navigation pane
        "0x4300e",               // buttons: Hide, Back, Forward, Options, Print, Jump 1
        "",                      // position
        "",                      // style
        "",                      // extended style
        "",                      // show state
        "",                      // navigation pane closed
        "",                      // its first tab
        "",                      // its position
        "0",                     // notification id
    };
    return "default=" + fields.join(',');
}

} // namespace

QStringList ProjectFile::lines() const
{
    const QString contentsFile = contentsDepth ? WorkFile::path(WorkFolder, separator, WorkFile::Contents) : "";

    QStringList text{"[Options]"};
    if (contentsDepth)
        text << "Auto TOC=" + *contentsDepth;
    text << "Compatibility=1.1 Or later";
    text << "Compiled File=" + output;
    if (contentsDepth)
        text << "Contents file=" + contentsFile;
    text << "Default Window=default";
    text << "Display compile progress=yes";
    text << "Error log file=" + WorkFile::Log;
    if (search)
        text << "Full-text search=Yes";
    text << "Language=0x40c Français - standard";
    text << "Title=" + title;
    text << QString() << "[WINDOWS]" << windowDefinition(contentsFile, startPage, search);
    text << QString() << "[FILES]" << startPage;

    for (const QString& line : text)
        if (line.contains('\r') || line.contains('\n'))
            throw FileError("Un chemin ou le titre contient un saut de ligne");
    return text;
}

bool ProjectFile::write(const FileSystem& FileSys) const
{
    const QStringList text = lines();
    const std::unique_ptr<TextWriter> TextFile = FileSys.CreateTextFile(path());
    bool whole = true;
    for (const QString& line : text)
        whole &= TextFile->WriteLine(line);
    return TextFile->Close() && whole;
}
