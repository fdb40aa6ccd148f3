#include "search/SearchSql.h"

#include <stdexcept>

namespace search {

namespace {

// Constant-initialised: the dialogs read them while the library loads.
constexpr QLatin1StringView kIniciado{"Iniciado"};
constexpr QLatin1StringView kFinalizado{"Finalizado"};
constexpr QLatin1StringView kContendo{"Contendo"};

// The column as text, written the way the grid shows dates.
QString asText(const QString &quoted, db::FieldType type)
{
    switch (type) {
    case db::FieldType::Text:
        return quoted;
    case db::FieldType::Date:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(quoted);
    case db::FieldType::DateTime:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(quoted);
    default:
        return QStringLiteral("CAST(%1 AS text)").arg(quoted);
    }
}

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

QStringList operators()
{
    return {kIniciado,          kFinalizado,         kContendo,          QStringLiteral("="), QStringLiteral("<"),
            QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

QString quoteIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

qsizetype lastLineContaining(const QStringList &lines, const QString &marker)
{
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
    if (!order.isEmpty())
        lines.append(QStringLiteral("ORDER BY ") + quoteIdentifier(order));
    return lines;
}

QStringList withCondition(QStringList lines, const QString &condition)
{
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
    if (op == kIniciado)
        return {like, w + u'%', true};
    if (op == kFinalizado)
        return {like, u'%' + w, true};
    if (op == kContendo)
        return {like, u'%' + w + u'%', true};
    static const QStringList relational{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                        QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    if (!relational.contains(op))
        throw std::invalid_argument(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(op).toStdString());
    // An empty text was a null in the ERP's database: compared with it, no row matches.
    return {op + u' ' + param, w.isEmpty() ? QVariant() : QVariant(w), false};
}

QString conditionLine(const QString &fieldName, db::FieldType type, LetterCase letterCase,
                      const Comparison &comparison)
{
    const QString quoted = quoteIdentifier(fieldName);
    QString column;
    switch (letterCase) {
    case LetterCase::Upper:
        column = QStringLiteral("Upper(") + asText(quoted, type) + u')';
        break;
    case LetterCase::Lower:
        column = QStringLiteral("Lower(") + asText(quoted, type) + u')';
        break;
    case LetterCase::AsTyped:
        // Compared with its own type the column reads the word under the usual conversion.
        column = comparison.pattern ? asText(quoted, type) : quoted;
        break;
    }
    return QStringLiteral("WHERE ") + column + u' ' + comparison.text;
}

bool isRowIdField(const QString &fieldName) { return fieldName.toUpper() == QLatin1String("ROWID"); }

} // namespace search
