#pragma once

// Whether a kernel object (an event or a file mapping, by handle) belongs to the user this
// process runs as: its owner is the process token's user, or the token's default owner
// (the Administrators group for an elevated process). False when it cannot be told.
bool IsOwnedByProcessUser(void* handle);
