/*
 * Gives the program's name and its addresses one shared definition each, however many source files
 * include them.
 */
#pragma once

#include <QString>

inline const QString ProductName = "Brovane";

inline const QString SiteAddress = "https://doruvel.example";
inline const QString MailAddress = "hi@doruvel.example";
inline const QString DownloadAddress =
    "https://learn.microsoft.com/en-us/previous-versions/windows/desktop/htmlhelp/microsoft-html-help-downloads";
