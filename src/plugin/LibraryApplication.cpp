#include "LibraryApplication.h"

#include "common/Decimal.h"
#include "framework/errors/U_Erro.h"
#include "library/U_Datamodule_Library.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "services/Services.h"
#include "mapping/UDeDadosParaJSON.h"

#include <QApplication>

#include <cstdlib>

namespace plugin {

namespace {

LibraryApplication *g_instance = nullptr;

// QApplication keeps references to these for its whole life.
int g_argc = 1;
char g_arg0[] = "exportdispatcher";
char *g_argv[] = {g_arg0, nullptr};

template <typename T>
void release(T *&reference)
{
    // The global reference is cleared before the object goes.
    T *object = reference;
    reference = nullptr;
    delete object;
}

} // namespace

LibraryApplication *LibraryApplication::instance() { return g_instance; }

LibraryApplication::LibraryApplication()
{
    if (!QCoreApplication::instance()) {
        // A host without Qt and without a display must not be aborted by the platform plug-in.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_ownApplication = std::make_unique<QApplication>(g_argc, g_argv);
    }
}

LibraryApplication::~LibraryApplication()
{
    releaseProcessObjects();
    delete m_mainWindow; // and the report windows it still owns
    m_ownApplication.reset();
}

void LibraryApplication::load()
{
    if (g_instance)
        return;
    // The modules' own load steps come first, the library's main block after them.
    // Service contracts stay registered until the process ends.
    services::registerAtLoad();
    mapping::load();
    common::Decimal::registerMetaType();
    g_instance = new LibraryApplication;
    g_instance->createProcessObjects();
}

void LibraryApplication::unload()
{
    if (!g_instance)
        return;
    delete g_instance;
    g_instance = nullptr;
    mapping::unload();
}

QWidget *LibraryApplication::ensureMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new QWidget;
        m_mainWindow->setObjectName(QStringLiteral("Application"));
        m_mainWindow->setWindowTitle(QStringLiteral("Relatório Despachante - Exportação"));
    }
    return m_mainWindow;
}

void LibraryApplication::closeWindows()
{
    delete m_mainWindow;
}

void LibraryApplication::createProcessObjects()
{
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
}

void LibraryApplication::releaseProcessObjects()
{
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
    release(F_Erro);
    release(DataModule_Library);
}

} // namespace plugin
