#pragma once

#include "db/Database.h"
#include "library/LanguageDispatcher.h"

#include <QObject>

// The shared data module: the database behind the alias "Data_Base" and the language
// every form translator follows. One process-wide instance, DataModule_Library.
class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    db::Database Database1{QStringLiteral("Data_Base")};
    library::LanguageDispatcher siLangDispatcher_Main;

    // Sets the current company of the session Database1 uses.
    void SetEmpresa(double codigo_empresa);

    // Connect-time steps of a connection of Database1's own.
    void Database1AfterConnect();

    // The translation file of the toolkit's own texts, when beside the executable.
    bool localizerActive() const { return m_localizerActive; }

    // Installation setting holding the database role password; never logged.
    static QString rolePassword();

private:
    void DataModuleCreate();
    bool m_localizerActive = false;
};

extern TDataModule_Library *DataModule_Library;
