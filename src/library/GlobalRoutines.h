#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include <optional>

// Routines the windows share. Each runs on the alias Data_Base with a query of its own.

// Legal name in capitals (a-z only), "<Todas>" for codes of 0 or less.
QString GetNomeEmpresa(double empresa);
// Logo of the session's current company; nullopt when none or on any failure.
std::optional<QImage> GetLogotipoEmpresa();
// First column of the first matching row, or a null QVariant.
QVariant BuscaCodigo(const QString &tabela, const QString &campoRetorno, const QString &campoChave,
                     const QString &condicao, const QVariant &valor);
// The session's current company; 0 when none is set.
QVariant GetEmpresaPadrao();
// The database server's clock: the session's wall-clock time, carrying the session's
// offset from UTC.
QDateTime GetDataHoraServidor();
// The host's "*BDE*" rows as "name=value" lines (each followed by a line break); deletes them.
QString LeParametrosSessao();
