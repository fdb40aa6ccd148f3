#include "search/TitleSortSql.h"

#include "search/SearchSql.h"

#include <algorithm>

namespace search {

namespace {

constexpr QLatin1StringView kAscending{" ASC /* ORDER ASC */"};
constexpr QLatin1StringView kDescending{" DESC /* ORDER DESC */"};
constexpr qsizetype kWhereSkip = 6;   // "where" and the character after it
constexpr qsizetype kOrderBySkip = 9; // "order by" and the character after it

// From start to the end of text, without its closing line break.
QString toEnd(const QString &text, qsizetype start)
{
    const qsizetype end = text.endsWith(u'\n') ? text.size() - 1 : text.size();
    return start < end ? text.mid(start, end - start) : QString();
}

} // namespace

QString statementText(const QStringList &lines) { return lines.join(u'\n') + u'\n'; }

QString sortedByTitle(const QString &text, const QString &fieldName)
{
    const QString lower = text.toLower();
    const qsizetype where = lower.indexOf(QLatin1String("where"));
    const qsizetype orderBy = lower.indexOf(QLatin1String("order by"));

    QString head = text;
    QString condition;
    QString ordering;
    if (where >= 0 && orderBy < 0) {
        condition = toEnd(text, where + kWhereSkip);
        head = text.left(where);
    } else if (where < 0 && orderBy >= 0) {
        ordering = toEnd(text, orderBy + kOrderBySkip);
        head = text.left(orderBy);
    } else if (where >= 0 && orderBy >= 0) {
        const qsizetype start = where + kWhereSkip;
        condition = text.mid(start, std::max<qsizetype>(0, orderBy - start));
        ordering = toEnd(text, orderBy + kOrderBySkip);
        head = text.left(where);
    }

    // Blanks before the old "where" or "order by" go, so repeated clicks do not pile them up.
    while (head.endsWith(u' ') || head.endsWith(u'\t'))
        head.chop(1);
    QString sorted = head;
    if (!condition.trimmed().isEmpty())
        sorted += QStringLiteral(" where ") + condition.trimmed();
    const QString column = quoteIdentifier(fieldName);
    const QString direction =
        text.contains(QStringLiteral(" order by ") + column + kAscending) ? kDescending : kAscending;
    if (ordering != column)
        sorted += QStringLiteral(" order by ") + column + direction;
    return sorted;
}

} // namespace search
