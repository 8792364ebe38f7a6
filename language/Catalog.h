#pragma once

#include <QString>

#include <map>
#include <optional>

/// Texts under keys whose letter case does not count. Blanks do.
class Catalog {
public:
    /// False, and nothing changes, when the key is already there.
    bool add(const QString& key, const QString& text) { return texts.emplace(key.toCaseFolded(), text).second; }

    std::optional<QString> find(const QString& key) const
    {
        const auto found = texts.find(key.toCaseFolded());
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<QString, QString> texts;
};
