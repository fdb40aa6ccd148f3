#pragma once

#include "db/Types.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace db {

class Database;

// An SQL statement on a database, with named parameters (":name") bound on the server.
//
// open() reads the whole result (the report's and the routines' small queries);
// openOnDemand() reads through a cursor in batches as navigation or valueAt() asks
// for rows (the search grids over statements of millions of rows). While an on-demand
// query is open, other statements on the same session run inside savepoints.
class Query
{
public:
    explicit Query(Database &database);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    Database &database() const;

    // The statement as lines, joined by line breaks when sent.
    QStringList sql() const;
    void setSql(const QStringList &lines);
    void setSql(const QString &text);
    void addSql(const QString &line);
    // Named parameters found in the statement, in order of first appearance.
    QStringList paramNames() const;
    // Binds a parameter; a null QVariant binds SQL NULL. Throws Error when the
    // statement has no parameter of that name (compared without regard to case).
    void setParam(const QString &name, const QVariant &value, ParamType type = ParamType::Text);
    void clearParams();

    void open();
    void openOnDemand(int batchSize = 200);
    // On demand for one pass from the first row to the last (an export of a large
    // result): only the batch being read stays in memory; the rows passed are gone.
    void openForwardOnly(int batchSize = 2000);
    // Runs a statement that returns no rows to read; returns the affected row count.
    long long execSql();
    void close();
    bool isActive() const;

    // Navigation over the current result.
    bool first();
    bool next();
    bool eof() const;
    bool isEmpty() const;
    int recNo() const; // 0-based current row

    int fieldCount() const;
    QString fieldName(int column) const;
    FieldType fieldType(int column) const;
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when absent

    // Values of the current row; a null value is a null QVariant of the column's type.
    QVariant value(int column) const;
    QVariant value(const QString &name) const; // throws Error for an unknown field
    bool isNull(int column) const;
    bool isNull(const QString &name) const;
    // The current row's value as the server wrote it (text, UTF-8, terminated by a
    // zero byte); empty for a null. For readers that convert values themselves.
    QByteArrayView rawText(int column) const;

    // Random access for item models: rows 0..fetchedRowCount()-1 are in memory.
    int fetchedRowCount() const;
    bool allFetched() const;
    // Fetches up to count more rows (on-demand queries); returns how many arrived.
    int fetchMore(int count);
    QVariant valueAt(int row, int column) const;
    bool isNullAt(int row, int column) const;

private:
    friend class Database;
    // The database is being destroyed: the query keeps its text but can no longer run.
    void databaseDestroyed();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
