// A SQLite VFS for the profile's power-cut tests: files live in memory, each with the bytes the
// program wrote and the bytes that have reached the "disk" (as of its last sync). A power cut at
// a chosen write or sync stops every later write from landing; a reboot keeps only what was
// synced (a file never synced is gone) and forgets the shared memory, as a real machine would.
// It can also present every file as write-protected.
#pragma once

#include <string>

namespace lntest::powercut {

// Registers the VFS under this name (once) and clears every file.
const char* Install();
void Reset();
// From the n-th write or sync from now on (1 = the next one), nothing reaches the disk and every
// write, sync and truncation fails.
void CutPowerAt(long n);
// Writes and syncs done since Install/Reset/Reboot.
long Operations();
bool PowerIsOut();
// What is on the disk stays, what was only written goes; the power comes back.
void Reboot();
// Every file opened from now on is write-protected (it opens for reading only).
void SetReadOnly(bool readOnly);
bool Exists(const std::string& path);

}  // namespace lntest::powercut
