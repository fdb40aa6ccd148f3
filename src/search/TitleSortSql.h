#pragma once

#include <QString>
#include <QStringList>

// The title sort of the first-generation lookup window, which rewrites the caller's
// whole statement by text rather than around marker lines.
namespace search {

// The statement text as that window reads it: its lines joined by line breaks, ending
// with a line break.
QString statementText(const QStringList &lines);

// text re-ordered by the result column fieldName, written as a double-quoted identifier:
// the head before the first "where" (or "order by"), the condition after "where" kept,
// any old ordering replaced. Ascending, unless text already holds the ascending ordering
// this function writes for the same column, then descending; a statement ordered by
// exactly that identifier comes back without an ordering. The split is textual and takes
// the first occurrences, so it is meant for statements of the form head [where
// condition] [order by ordering].
QString sortedByTitle(const QString &text, const QString &fieldName);

} // namespace search
