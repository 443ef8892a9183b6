#pragma once

// What the module does when its data changed under the views: the parts
// that are data (FX status, the loaded-unit list, the current program) are
// done here, the rest is passed to the window through ModuleServices.
namespace tessary_editor::quarro
{
// Rebuilds the loaded-unit list and the GENERIC FX slot list.
void refreshSlotList();
// Recomputes the FX status of every program and refreshes the program views.
void refreshPrograms();
// Re-reads the global settings into the GLOBAL page.
void refreshGlobals();
// Posts the window-title refresh to the main component.
void postWindowTitleRefresh();
// Makes program row n the current program, as when the device selects it.
void selectProgramRow(int n);
} // namespace tessary_editor::quarro
