#pragma once

// The plug-in's shared object as an ERP host holds it: dlopen, its three exports, dlclose.

#include "exportdispatcher.h"

#include <QString>

namespace host {

class PluginLibrary
{
public:
    PluginLibrary() = default;
    explicit PluginLibrary(const QString &path) { load(path); }
    ~PluginLibrary() { unload(); }
    PluginLibrary(const PluginLibrary &) = delete;
    PluginLibrary &operator=(const PluginLibrary &) = delete;

    // Throws std::runtime_error("cannot load the plug-in: ...") when dlopen fails or an
    // export is missing; nothing stays loaded then.
    void load(const QString &path);
    void unload();
    // Leaves the library mapped until the process ends, as hosts that never dlclose do.
    void keepLoaded() { m_handle = nullptr; }

    DBSyncFn dbSync = nullptr;
    Ex_F_VUzuzeRuvFn openReport = nullptr;
    LibExitFn libExit = nullptr;

private:
    void *m_handle = nullptr;
};

} // namespace host
