#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

namespace library {

// Translates the toolkit's own texts from an INI file: section [N] of language N holds
// "source text=translation" pairs.
class IniTranslator : public QTranslator
{
public:
    // Throws std::runtime_error when the file exists but cannot be read.
    IniTranslator(const QString &path, int languageIndex, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
};

} // namespace library
