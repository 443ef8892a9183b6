#pragma once

// What the Quarro window's buttons, commands and warnings ask of the data:
// whether programs, user slots and globals match what the device holds.
namespace tessary_editor::quarro::sync
{
// Program p's edit copy equals its stored record, and that was written (state 1).
bool isProgramInSync(int p);
// Some program 0-199 is not in sync.
bool anyProgramNeedsWrite();
// Every user slot is empty, synced or loaded (states 1, 2 and 5).
bool allUserSlotsInSync();
// The device's global block was received or loaded ("GLOB" ... "GLED") and
// a setting was edited since the last receive or write.
bool canWriteGlobalData();
} // namespace tessary_editor::quarro::sync
