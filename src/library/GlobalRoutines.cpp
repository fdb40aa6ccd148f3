/*
 * Shared database lookups, each building its own query on the library data module's database.
 * Results are converted from the first row's columns, and failures other than the logo's propagate
 * to the caller.
 */
#include "library/GlobalRoutines.h"

#include "db/Query.h"
#include "library/U_Datamodule_Library.h"

#include <QTimeZone>

namespace {

db::Database &dataBase() { return DataModule_Library->Database1; }

// Only a to z change: accented letters stay as they are.
QString upperAscii(QString text)
{
    // Shifts only ASCII letters: 'a' (97) becomes 'A' (65), while 'é' and other non-ASCII letters
    // are left unchanged.
    for (QChar &c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return text;
}

} // namespace

QString GetNomeEmpresa(double empresa)
{
    // Zero or negative codes answer without touching the database.
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query q(dataBase());
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from TARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.setParam(QStringLiteral("empresa"), empresa, db::ParamType::Float);
    q.open();
    return upperAscii(q.value(QStringLiteral("NOME")).toString());
}

std::optional<QImage> GetLogotipoEmpresa()
{
    try {
        db::Query q(dataBase());
        q.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM TARVO_FIS.EMPRESA"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = PKG_TARVO.GET_EMPRESA()")});
        q.open();
        // No row or a null column both mean there is no logo.
        if (q.eof() || q.isNull(0))
            return std::nullopt;
        QImage image;
        // The stored bytes are decoded only as BMP; any other format fails to load and yields
        // nullopt.
        if (!image.loadFromData(q.value(0).toByteArray(), "BMP"))
            return std::nullopt;
        return image;
    } catch (...) {
        // A missing logo never stops a report.
        return std::nullopt;
    }
}

QVariant BuscaCodigo(const QString &tabela, const QString &campoRetorno, const QString &campoChave,
                     const QString &condicao, const QVariant &valor)
{
    db::Query q(dataBase());
    q.addSql(QStringLiteral("SELECT ") + campoRetorno + QStringLiteral(" FROM ") + tabela
             + QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1"));
    // The extra condition is joined with AND inside parentheses, so an OR in it stays within the
    // filter.
    if (!condicao.isEmpty())
        q.addSql(QStringLiteral("AND (") + condicao + u')');
    // The key is always bound as text; a null value binds an empty string.
    q.setParam(QStringLiteral("1"), valor.isNull() ? QString() : valor.toString(), db::ParamType::Text);
    q.open();
    if (q.eof())
        return {};
    return q.value(0);
}

QVariant GetEmpresaPadrao()
{
    db::Query q(dataBase());
    q.setSql(QStringLiteral("select PKG_TARVO.Get_Empresa() EMPRESA"));
    q.open();
    // The value is read as a 64-bit integer, then narrowed to int.
    return QVariant(int(q.value(QStringLiteral("EMPRESA")).toLongLong()));
}

QDateTime GetDataHoraServidor()
{
    // The session's wall clock with its offset from UTC, so that comparing it with the
    // desktop's clock compares instants, whatever time zone either side is set to.
    db::Query q(dataBase());
    q.setSql(QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\", "
                            "EXTRACT(TIMEZONE FROM CURRENT_TIMESTAMP)::integer \"DeslocamentoUtc\""));
    q.open();
    const QDateTime wall = q.value(QStringLiteral("Data")).toDateTime();
    const int offsetSeconds = int(q.value(QStringLiteral("DeslocamentoUtc")).toLongLong());
    // QTimeZone(seconds) is a fixed offset, so -10800 gives UTC-3 for that instant, with no
    // daylight-saving rules.
    return QDateTime(wall.date(), wall.time(), QTimeZone(offsetSeconds));
}

QString LeParametrosSessao()
{
    db::Query q(dataBase());
    q.setSql(QStringLiteral("select * from tarvo.tarvo_session where name like '*BDE*%' order by n_value"));
    q.open();
    QString lines;
    for (q.first(); !q.eof(); q.next()) {
        QString name = q.value(QStringLiteral("name")).toString();
        // Only the prefix is stripped: "*BDE*X" becomes "X".
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines += name + u'=' + q.value(QStringLiteral("c_value")).toString() + u'\n';
    }
    // The rows are deleted once read, so a second call finds none of the rows already returned.
    q.setSql(QStringLiteral("delete from tarvo.tarvo_session where name like '*BDE*%'"));
    q.execSql();
    return lines;
}
