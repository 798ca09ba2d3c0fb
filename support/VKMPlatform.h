#pragma once
// What the program needs to know about the machine and its user: one small function each, with
// the best the platform offers and a stated fallback, so nothing else branches on the platform.

#include <QString>

#include <cstdint>
#include <optional>

enum TLockKey { lkCapsLock, lkScrollLock, lkNumLock };

// Whether the lock key is on; no value where the platform does not tell (no X11 display, for
// instance on the offscreen platform).
std::optional<bool> LockKeyState(TLockKey Key);

// The person the installation belongs to: the full name of the user's account (its GECOS field on
// Unix, the registered owner on Windows), or the login name when the account has no full name.
QString RegisteredOwner();
// The organisation the installation belongs to: the registered organisation on Windows; empty
// where the platform keeps none.
QString RegisteredOrganization();

// Physical memory in bytes, installed and currently free; 0 where unknown.
std::uint64_t TotalMemory();
std::uint64_t FreeMemory();

// The processor's name as the system reports it ("AMD EPYC", for instance), or its architecture.
QString ProcessorName();
// The number of logical processors.
int ProcessorCount();

// The operating system's name and version ("Debian GNU/Linux 12 (bookworm), kernel 6.1.0").
QString SystemVersion();
