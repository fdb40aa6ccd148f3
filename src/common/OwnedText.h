#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace common {

// Texts in memory of their own, for what Qt keeps for the life of the process (font
// families stay in its font cache): a literal's characters live in this library's
// image and would be gone once the host unloads it.
inline QString ownedText(QStringView text) { return QString(text.data(), text.size()); }

inline QStringList ownedTexts(std::initializer_list<QStringView> texts)
{
    QStringList out;
    out.reserve(qsizetype(texts.size()));
    for (QStringView text : texts)
        out.append(ownedText(text));
    return out;
}

} // namespace common
