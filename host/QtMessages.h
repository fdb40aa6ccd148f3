#pragma once

namespace host {

// Installs a message handler that drops the platform's notes that say nothing to a
// user of the host programs (no XDG_RUNTIME_DIR, an off-screen platform without size
// hints) and passes every other message on. Call before the application object.
void quietenPlatformNotes();

} // namespace host
