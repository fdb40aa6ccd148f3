#pragma once

#include "db/Types.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The SQL text of the search dialogs, kept as a list of lines around two marker
// comments: a search condition goes after the WHERE marker, an ordering after the
// ORDER BY marker. Markers are found by substring, always the last line holding one.
// Names written into the text come from the result's own field names, double-quoted;
// the search word only ever travels as the bound parameter WordParam.
namespace search {

inline constexpr QLatin1StringView WhereMarker{"/* Clausula WHERE */"};
inline constexpr QLatin1StringView OrderByMarker{"/* Clausula ORDER BY */"};
inline constexpr QLatin1StringView WordParam{"palavra_pesquisa"};

// The operators of the operator box, in its order.
QStringList operators();

// How the word and the column are compared: the column's upper- or lower-case text,
// or both as they are.
enum class LetterCase { Upper, Lower, AsTyped };

// What follows the column expression in the condition, and the value bound to it.
struct Comparison
{
    QString text;         // "LIKE :palavra_pesquisa ESCAPE ''", "<= :palavra_pesquisa", ...
    QVariant value;       // the value bound as WordParam; null binds SQL NULL
    bool pattern = false; // LIKE: the column is compared as text
    db::ParamType type = db::ParamType::Text; // how value is bound
    QString refusal;      // not empty: the word cannot be compared, no row matches
};

// "name" with every double quote inside doubled.
QString quoteIdentifier(const QString &name);

// Index of the last line containing marker; -1 when none does.
qsizetype lastLineContaining(const QStringList &lines, const QString &marker);

// The caller's statement as an inline view, followed by the two markers and, when
// orderField is not blank, its ordering.
QStringList searchStatement(const QString &sql, const QString &orderField = {});

// Replaces the lines between the markers by the WHERE marker and condition, so
// searches never accumulate; an ordering after the ORDER BY marker stays.
QStringList withCondition(QStringList lines, const QString &condition);

// Replaces the ORDER BY marker and everything after it by the marker and an ascending
// ordering on fieldName; the condition before the marker stays.
QStringList withOrdering(QStringList lines, const QString &fieldName);

// text without the blanks the ERP trims: every character up to the space, control
// characters too, at either end.
QString trimBlanks(const QString &text);

// Word with only a-z (Upper) or A-Z (Lower) changed; accented letters stay as typed.
QString foldCase(const QString &word, LetterCase letterCase);

// The comparison for an operator of operators() and a word, trimmed of blanks. Throws
// std::invalid_argument for any other operator text: it is written into the statement.
Comparison comparison(const QString &op, const QString &word);

// The comparison of a search on a column of type: the word's letters folded, then
// compared with the column's text as the grid shows it (patterns, case functions, text
// columns), or, for an operator on a number, a date or a time compared as typed, read
// back from the grid's form into the column's own type. A word that cannot be read
// there carries a refusal.
Comparison columnComparison(const QString &op, const QString &word, db::FieldType type, LetterCase letterCase);

// "WHERE " + the column expression + " " + the comparison's text; "WHERE FALSE" for a
// refused comparison.
QString conditionLine(const QString &fieldName, db::FieldType type, LetterCase letterCase,
                      const Comparison &comparison);

// A field the grids hide: the row address column.
bool isRowIdField(const QString &fieldName);

} // namespace search
