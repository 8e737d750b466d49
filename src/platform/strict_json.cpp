// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/strict_json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <set>
#include <vector>

namespace ciphendo::platform {

namespace {

// A name as Qt reads it, escapes resolved, so that "a" and "\u0061" are the same name.
QString decodedName(QByteArrayView quoted) {
    const QJsonDocument wrapped =
        QJsonDocument::fromJson(QByteArray("[") + quoted.toByteArray() + QByteArray("]"));
    return wrapped.array().at(0).toString();
}

} // namespace

std::optional<LaxJson> findLaxJson(QByteArrayView json) {
    // One entry per open object or array: the names seen so far (objects only).
    struct Level {
        bool object;
        std::set<QString> names;
    };
    std::vector<Level> levels;
    bool expectName = false; // after "{" or "," in an object
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (static_cast<unsigned char>(json[i]) < 0x20)
                    return LaxJson{LaxJson::Kind::ControlCharacter, i, {}};
                if (json[i] == '\\')
                    ++i;
            }
            if (expectName && !levels.empty() && levels.back().object) {
                QString name = decodedName(json.sliced(start, i + 1 - start));
                if (!levels.back().names.insert(name).second)
                    return LaxJson{LaxJson::Kind::RepeatedMember, start, std::move(name)};
            }
            expectName = false;
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', {}});
            expectName = c == '{';
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
            expectName = false;
        } else if (c == ',') {
            expectName = !levels.empty() && levels.back().object;
        }
    }
    return std::nullopt;
}

} // namespace ciphendo::platform
