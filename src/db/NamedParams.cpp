#include "db/NamedParams.h"

#include <algorithm>

namespace db {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Past the literal or identifier opened by the quote at i. A doubled quote stays
// inside; with backslashEscapes (E'...') a backslash takes the next character along.
qsizetype pastQuoted(const QString &sql, qsizetype i, bool backslashEscapes)
{
    const QChar quote = sql[i];
    const qsizetype n = sql.size();
    qsizetype j = i + 1;
    while (j < n) {
        const QChar c = sql[j];
        if (backslashEscapes && c == u'\\') {
            j += 2;
        } else if (c == quote) {
            if (j + 1 < n && sql[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        } else {
            ++j;
        }
    }
    return n;
}

// An E'...' string starts at i: the letter E stands on its own, not at a name's end.
bool isEscapeString(const QString &sql, qsizetype i)
{
    return (sql[i] == u'E' || sql[i] == u'e') && i + 1 < sql.size() && sql[i + 1] == u'\''
           && (i == 0 || (!isNameChar(sql[i - 1]) && sql[i - 1] != u'$'));
}

// A ':' at i inside square brackets that follows a value is the bound separator of an
// array slice, as in a[1:2] or a[lo:hi].
bool isSliceColon(const QString &sql, qsizetype i, int bracketDepth)
{
    if (bracketDepth == 0)
        return false;
    qsizetype k = i - 1;
    while (k >= 0 && sql[k].isSpace())
        --k;
    return k >= 0 && (isNameChar(sql[k]) || sql[k] == u')' || sql[k] == u']' || sql[k] == u'"');
}

// A ':' at i opens a parameter: a name follows, or a number outside square brackets
// (":1" is the parameter "1"; inside brackets a[2:3] and a[:3] are slices).
bool isParameterStart(const QString &sql, qsizetype i, int bracketDepth)
{
    const QChar next = sql[i + 1];
    if (next.isDigit())
        return bracketDepth == 0;
    return isNameStart(next) && !isSliceColon(sql, i, bracketDepth);
}

} // namespace

NamedParams NamedParams::parse(const QString &sql)
{
    NamedParams out;
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    int brackets = 0;

    auto copyUntil = [&](qsizetype end) {
        out.text += QStringView(sql).mid(i, end - i);
        i = end;
    };

    while (i < n) {
        const QChar c = sql[i];
        if (isEscapeString(sql, i)) {
            copyUntil(pastQuoted(sql, i + 1, true));
        } else if (c == u'\'' || c == u'"') {
            copyUntil(pastQuoted(sql, i, false));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype j = sql.indexOf(u'\n', i);
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // Block comments nest.
            qsizetype j = i + 2;
            for (int depth = 1; j < n && depth > 0;) {
                if (sql[j] == u'/' && j + 1 < n && sql[j + 1] == u'*') {
                    ++depth;
                    j += 2;
                } else if (sql[j] == u'*' && j + 1 < n && sql[j + 1] == u'/') {
                    --depth;
                    j += 2;
                } else {
                    ++j;
                }
            }
            copyUntil(j);
        } else if (c == u'$' && (i == 0 || !isNameChar(sql[i - 1]))) {
            // Dollar quoting: $tag$ ... $tag$; a tag never starts with a digit, so $1 is
            // a placeholder written by hand.
            qsizetype j = i + 1;
            if (j < n && !sql[j].isDigit())
                while (j < n && isNameChar(sql[j]))
                    ++j;
            if (j < n && sql[j] == u'$') {
                const QString tag = sql.mid(i, j - i + 1);
                const qsizetype close = sql.indexOf(tag, j + 1);
                copyUntil(close < 0 ? n : close + tag.size());
            } else {
                copyUntil(i + 1);
            }
        } else if (c == u'[' || c == u']') {
            brackets = c == u'[' ? brackets + 1 : std::max(0, brackets - 1);
            copyUntil(i + 1);
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            copyUntil(i + 2); // a cast
        } else if (c == u':' && i + 1 < n && isParameterStart(sql, i, brackets)) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            qsizetype index = -1;
            for (qsizetype k = 0; k < out.names.size(); ++k) {
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) {
                    index = k;
                    break;
                }
            }
            if (index < 0) {
                out.names.append(name);
                index = out.names.size() - 1;
            }
            out.text += u'$' + QString::number(index + 1);
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

} // namespace db
