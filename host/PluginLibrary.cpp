/*
 * Maps the plug-in's shared object, looks up its three exports and unmaps it again. load first
 * drops any library already held, resolves every symbol at once (RTLD_NOW) and keeps them out of
 * the global namespace (RTLD_LOCAL); if any export is missing it unloads before throwing.
 */
#include "PluginLibrary.h"

#include <QFile>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace host {

void PluginLibrary::load(const QString &path)
{
    unload();
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    dbSync = reinterpret_cast<DBSyncFn>(dlsym(m_handle, "DBSync"));
    openReport = reinterpret_cast<Ex_F_VUzuzeRuvFn>(dlsym(m_handle, "Ex_F_VUzuzeRuv"));
    libExit = reinterpret_cast<LibExitFn>(dlsym(m_handle, "LibExit"));
    if (!dbSync || !openReport || !libExit) {
        unload();
        throw std::runtime_error("the plug-in lacks one of DBSync, Ex_F_VUzuzeRuv, LibExit");
    }
}

void PluginLibrary::unload()
{
    if (m_handle)
        dlclose(m_handle);
    // Every pointer is reset so none points into an unmapped library.
    m_handle = nullptr;
    dbSync = nullptr;
    openReport = nullptr;
    libExit = nullptr;
}

} // namespace host
