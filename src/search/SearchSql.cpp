/*
 * Builds and edits a search statement kept as a list of lines with marker lines. It also turns the
 * operator, word, field type and letter case chosen in the controls into a WHERE line and a bound
 * value. searchStatement() wraps the caller's SQL in a subquery followed by the WHERE and ORDER BY
 * markers. withCondition() and withOrdering() replace what follows those markers. comparison()
 * maps an operator to SQL text and a value, columnComparison() adds case folding and typed values,
 * and conditionLine() picks the column expression that is compared.
 */
#include "search/SearchSql.h"

#include "search/GridText.h"

#include <stdexcept>

namespace search {

namespace {

// Constant-initialised: the dialogs read them while the library loads.
constexpr QLatin1StringView kIniciado{"Iniciado"};
constexpr QLatin1StringView kFinalizado{"Finalizado"};
constexpr QLatin1StringView kContendo{"Contendo"};

// Compared in the column's own type when typed as is; the rest compare the grid's text.
bool comparesOwnType(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Decimal:
    case db::FieldType::Float:
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return true;
    default:
        return false;
    }
}

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every code unit at or below a space counts as blank, control characters included.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

QStringList operators()
{
    // The three pattern words come first, followed by the six relational operators.
    return {kIniciado,          kFinalizado,         kContendo,          QStringLiteral("="), QStringLiteral("<"),
            QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

QString quoteIdentifier(const QString &name)
{
    QString inner = name;
    // Inner quotes are doubled: a"b becomes "a""b".
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

qsizetype lastLineContaining(const QStringList &lines, const QString &marker)
{
    // Searches from the end, so the marker appended last is the one found.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].contains(marker))
            return i;
    return -1;
}

QStringList searchStatement(const QString &sql, const QString &orderField)
{
    // PostgreSQL before 16 wants a name for a subquery in FROM; nothing refers to it.
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") pesquisa"), WhereMarker,
                      OrderByMarker};
    const QString order = orderField.trimmed();
    // The caller's own text, as it wrote it: nothing inside is doubled.
    if (!order.isEmpty())
        lines.append(QStringLiteral("ORDER BY \"") + order + u'"');
    return lines;
}

QStringList withCondition(QStringList lines, const QString &condition)
{
    // No WHERE marker puts the condition before the ORDER BY marker, or at the end. A WHERE marker
    // before the ORDER BY marker loses the lines between them. For example, [select, W, old, O,
    // order] becomes [select, W, new, O, order].
    const qsizetype where = lastLineContaining(lines, WhereMarker);
    const qsizetype order = lastLineContaining(lines, OrderByMarker);
    qsizetype at = where;
    if (where < 0) {
        at = order >= 0 ? order : lines.size();
    } else if (order > where) {
        lines.remove(where, order - where);
    } else {
        // No ordering marker after the condition: the condition runs to the end.
        lines.remove(where, lines.size() - where);
    }
    lines.insert(at, WhereMarker);
    lines.insert(at + 1, condition);
    return lines;
}

QStringList withOrdering(QStringList lines, const QString &fieldName)
{
    const qsizetype order = lastLineContaining(lines, OrderByMarker);
    // Everything from the last ordering marker on is dropped, so a new sort replaces the previous
    // one.
    if (order >= 0)
        lines.remove(order, lines.size() - order);
    lines.append(OrderByMarker);
    lines.append(QStringLiteral("ORDER BY ") + quoteIdentifier(fieldName));
    return lines;
}

QString foldCase(const QString &word, LetterCase letterCase)
{
    QString out = word;
    for (QChar &c : out) {
        // Only ASCII letters change; accented letters keep their case.
        const char16_t u = c.unicode();
        if (letterCase == LetterCase::Upper && u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - u'a' + u'A'));
        else if (letterCase == LetterCase::Lower && u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u - u'A' + u'a'));
    }
    return out;
}

Comparison comparison(const QString &op, const QString &word)
{
    const QString w = trimBlanks(word);
    const QString param = u':' + WordParam;
    // Typed % and _ keep their pattern meaning; a backslash is an ordinary character,
    // as it was in the ERP's database.
    const QString like = QStringLiteral("LIKE ") + param + QStringLiteral(" ESCAPE ''");
    // The pattern words add the % wildcards: ab becomes ab% here, %ab for Finalizado and %ab% for
    // Contendo.
    if (op == kIniciado)
        return {like, w + u'%', true, db::ParamType::Text, {}};
    if (op == kFinalizado)
        return {like, u'%' + w, true, db::ParamType::Text, {}};
    if (op == kContendo)
        return {like, u'%' + w + u'%', true, db::ParamType::Text, {}};
    static const QStringList relational{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                        QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    if (!relational.contains(op))
        throw std::invalid_argument(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(op).toStdString());
    // An empty text was a null in the ERP's database: compared with it, no row matches.
    return {op + u' ' + param, w.isEmpty() ? QVariant() : QVariant(w), false, db::ParamType::Text, {}};
}

Comparison columnComparison(const QString &op, const QString &word, db::FieldType type, LetterCase letterCase)
{
    Comparison c = comparison(op, foldCase(word, letterCase));
    // The word is converted to the column's type only for a relational operator, a word as typed,
    // a non-empty word and a numeric or date column. Otherwise it is compared as text.
    if (c.pattern || letterCase != LetterCase::AsTyped || c.value.isNull() || !comparesOwnType(type))
        return c;
    const TypedWord typed = readTypedWord(c.value.toString(), type);
    c.value = typed.value;
    c.type = typed.type;
    c.refusal = typed.problem;
    return c;
}

QString conditionLine(const QString &fieldName, db::FieldType type, LetterCase letterCase,
                      const Comparison &comparison)
{
    // A refused word gives a condition that matches nothing, so the statement still runs.
    if (!comparison.refusal.isEmpty())
        return QStringLiteral("WHERE FALSE");
    const QString quoted = quoteIdentifier(fieldName);
    QString column;
    switch (letterCase) {
    case LetterCase::Upper:
        // Folding applies to the column's grid text, so it compares with a word folded the same
        // way by foldCase().
        column = QStringLiteral("Upper(") + gridTextSql(quoted, type) + u')';
        break;
    case LetterCase::Lower:
        column = QStringLiteral("Lower(") + gridTextSql(quoted, type) + u')';
        break;
    case LetterCase::AsTyped:
        if (comparison.pattern || !comparesOwnType(type))
            column = gridTextSql(quoted, type);
        else if (type == db::FieldType::DateTime)
            column = QStringLiteral("date_trunc('second', ") + quoted + u')'; // the grid shows whole seconds
        else
            column = quoted;
        break;
    }
    return QStringLiteral("WHERE ") + column + u' ' + comparison.text;
}

// Matches ROWID in any letter case.
bool isRowIdField(const QString &fieldName) { return fieldName.toUpper() == QLatin1String("ROWID"); }

} // namespace search
