#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Command line of dispatcher-host.
struct HostOptions
{
    QString conninfo;
    std::optional<int> company;
    std::optional<QString> language;
    QStringList params; // NAME=VALUE, written as further "*BDE*" rows
    bool modal = true;
    bool openReport = true;
    int cycles = 1; // load, sync and release the plug-in this many times
    QString library;
    bool help = false;

    // Parses arguments (without the program name); throws std::invalid_argument.
    static HostOptions parse(const QStringList &arguments);
    static QString usage();
};
