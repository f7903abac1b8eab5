// What each platform file gives the shared environment table (environment.cpp).
#pragma once

namespace platform {

using EntryVisit = void (*)(const char* entry, void* context);

// Calls `visit` for every "NAME=value" entry of the process's environment, in order. The
// entries stay where they are for the whole run.
void for_each_environment_entry(EntryVisit visit, void* context);

}  // namespace platform
