/*
 * Imports unit files into a module's user-unit slots and exports slot images back to files. An
 * import loads the file, checks it first loosely and then against the module it names, picks a
 * target slot, and stores the unit as local content in the working bank through
 * performSetUnitAction. A dropped file whose unit matches the drop target goes into the exact slot
 * it was dropped on; any other dropped file falls back to the normal slot choice. An export checks
 * every selected row before it opens any save dialog, then asks for one file per row.
 */
#include "rusvel/core/UnitImportExport.h"

#include "platform/Dialogs.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"

#include <algorithm>

namespace tessary_editor::rusvel::unit
{
namespace
{
std::vector<int> unitSelection(int module)
{
    // Without a main view, the selection comes from the UI's own record of selected slots.
    if (auto* v = mainView())
        return v->getUnitSelection(module);
    return ui::selectedSlotsOfModule(module);
}

const char* importTitle(int selector)
{
    switch (selector)
    {
        case modFXModule: return "rusvel_menu_file_import_modfx_unit";
        case delFXModule: return "rusvel_menu_file_import_delfx_unit";
        case revFXModule: return "rusvel_menu_file_import_revfx_unit";
        case oscModule: return "rusvel_menu_file_import_osc_unit";
        // Any selector not listed, such as the any-module value, gets the generic title.
        default: return "rusvel_menu_file_import_user_unit";
    }
}

const char* exportTitle(int module)
{
    switch (module)
    {
        case modFXModule: return "rusvel_menu_file_export_modfx_unit";
        case delFXModule: return "rusvel_menu_file_export_delfx_unit";
        case revFXModule: return "rusvel_menu_file_export_revfx_unit";
        default: return "rusvel_menu_file_export_osc_unit";
    }
}

void reportImport(int code, int detail)
{
    // A failure code takes precedence: the detail warning is only shown when the import itself
    // succeeded.
    if (code != 0)
        showUnitErrorAlert(readErrorKey(code));
    else if (detail != 0)
        data::file::showModuleWarning(readErrorKey(detail), anyModule);
}

bool storeLocalUnit(int module, int slot, const rusvel_data::Rusvel_UserUnitData& unit)
{
    // Built as local content, so its slot index is -1 and its state is load-pending when the image
    // is non-empty and has a target word, otherwise clear-pending.
    data::UserUnitSlotRecord record(slot, unit.image, unit.header, false);
    return performSetUnitAction(module, slot, record);
}
} // namespace

// Gives -1 when the module code is unknown, when the container does not exist, or when every slot
// is occupied.
int findFreeSlot(int module)
{
    const auto* info = findModule(module);
    auto* container = data::Container::getInstance();
    if (info == nullptr || container == nullptr)
        return -1;
    for (int s = 0; s < info->slotCount; ++s)
    {
        const int st = container->document.unitSlots.working.slot(module, s)->slotState;
        // A slot waiting to be cleared counts as free, the same as an empty one.
        if (st == clearPending || st == emptySlot)
            return s;
    }
    return -1;
}

void showUnitErrorAlert(const juce::String& key)
{
    data::file::showFileErrorAlert(key);
}

int importUnitFile(const juce::String& path, int& detail, int selector)
{
    juce::MemoryBlock image;
    const juce::File file(path);
    if (!juce::File::isAbsolutePath(path) || !file.existsAsFile() || !file.loadFileAsData(image))
        return errorReadData;

    rusvel_data::Rusvel_UserUnitData unit;
    rusvel_file::Rusvel_UserUnitFileReader reader(&unit, anyModule);
    // The first pass accepts any module so the checker can learn which module the file names.
    if (const int code = checkUnitElf(reader, image, detail); code != readOk)
        return code;
    const Rusvel_UnitDataChecker checker(selector, unit);
    if (!checker.accepted)
        return errorInvalidModule;
    // firstFailure gives the first check that failed, or 0.
    if (const int code = checker.firstFailure(); code != 0)
        return code;
    const int m = checker.module;
    // The library reader requires the module's entry points; so does the
    // import, or a saved library would not open again.
    {
        rusvel_file::Rusvel_UserUnitFileReader strict(&unit, m);
        int strictDetail = 0;
        if (const int code = checkUnitElf(strict, image, strictDetail); code != readOk)
            return code;
    }
    // A file that passes the checks can still carry no image; such a unit is refused.
    if (unit.image.isEmpty())
        return errorUserUnitData;
    auto* h = host();
    if (h == nullptr || h->getServices() == nullptr || !h->getServices()->hasMainWindow())
        return errorInvalidModule;

    auto* v = mainView();
    // The current tab is read before any switch. If the tab had to change, the old selection is
    // ignored and a free slot is used instead.
    const int currentTab = v != nullptr ? v->getSelectedTab() : -1;
    const int moduleTab = tabOfModule(m);
    if (v != nullptr && currentTab != moduleTab)
        v->selectTab(moduleTab);

    int slot = -1;
    const auto selection = unitSelection(m);
    // Importing while the module's tab is shown replaces the lowest selected slot: a selection of
    // {5, 2, 9} writes slot 2.
    if (currentTab == moduleTab && !selection.empty())
        slot = *std::min_element(selection.begin(), selection.end());
    else
        slot = findFreeSlot(m);
    if (slot < 0 || slot >= findModule(m)->slotCount)
    {
        // A slot index at or past the count is a data error; only -1 (no free slot) gets the
        // module-specific message.
        if (slot >= 0)
            return errorUserUnitData;
        switch (m)
        {
            case modFXModule: return errorNoFreeModFXSlot;
            case delFXModule: return errorNoFreeDelFXSlot;
            case revFXModule: return errorNoFreeRevFXSlot;
            default: return errorNoFreeOscSlot;
        }
    }
    if (v != nullptr)
        v->selectUnitRow(m, slot);
    storeLocalUnit(m, slot, unit);
    return readOk;
}

void importUserUnit(int selector)
{
    // Only a known module code or the any-module value opens a dialog; anything else does nothing.
    if (findModule(selector) == nullptr && selector != anyModule)
        return;
    juce::File chosen;
    {
        // The modal-dialog state only covers the chooser; it has ended before the import and its
        // alerts run.
        ui::ScopedModalDialog dialog;
        chosen = platform::Dialogs::get().chooseFileToOpen(juce::translate(importTitle(selector)), juce::File(),
                                                           unitPattern);
    }
    // A default File means the chooser was cancelled.
    if (chosen == juce::File())
        return;
    int detail = 0;
    const int code = importUnitFile(chosen.getFullPathName(), detail, selector);
    reportImport(code, detail);
}

void importDroppedUnitFiles(const juce::String& path, int slot, int module)
{
    int detail = 0;
    juce::MemoryBlock image;
    const juce::File file(path);
    if (!juce::File::isAbsolutePath(path) || !file.existsAsFile() || !file.loadFileAsData(image))
    {
        showUnitErrorAlert(readErrorKey(errorReadData));
        return;
    }
    rusvel_data::Rusvel_UserUnitData probe;
    int probeDetail = 0;
    rusvel_file::Rusvel_UserUnitFileReader loose(&probe, anyModule);
    // The loose probe only finds out which module the file belongs to; a probe that fails, or a
    // different module, takes the normal import path.
    const bool namesModule = checkUnitElf(loose, image, probeDetail) == readOk &&
                             Rusvel_UnitDataChecker(module, probe).module == module;
    int code;
    if (namesModule)
    {
        rusvel_data::Rusvel_UserUnitData unit;
        // The module is passed as both the selector and the expected module, so only a unit of the
        // drop target's module is accepted.
        code = checkUnitImage(image, module, module, unit, detail);
        const auto* info = findModule(module);
        if (code == readOk && (unit.image.isEmpty() || info == nullptr || slot < 0 || slot >= info->slotCount))
            code = errorUserUnitData;
        if (code == readOk)
        {
            if (auto* v = mainView())
                v->selectUnitRow(module, slot);
            storeLocalUnit(module, slot, unit);
        }
    }
    else
    {
        // A file for another module, or one that failed the probe, goes through the regular
        // import, which chooses the module and the slot itself.
        code = importUnitFile(path, detail, anyModule);
    }
    reportImport(code, detail);
}

void exportUserUnits()
{
    auto* v = mainView();
    auto* container = data::Container::getInstance();
    if (v == nullptr || container == nullptr)
        return;
    // The module comes from the selected tab; a tab that maps to no module ends the command
    // silently.
    const int module = moduleOfTab(v->getSelectedTab());
    if (findModule(module) == nullptr)
        return;
    auto selection = v->getUnitSelection(module);
    if (selection.empty())
        return;
    std::sort(selection.begin(), selection.end());
    if (module == oscModule)
        ui::printSelection(selection);
    auto& bank = container->document.unitSlots.working;
    // Every row is checked first, so one empty or image-less row aborts the whole export before
    // any file is written.
    for (int row : selection)
    {
        const int st = bank.slot(module, row)->slotState;
        if (st == clearPending || st == emptySlot)
        {
            showUnitErrorAlert("rusvel_write_error_export_failed_not_exist_list");
            return;
        }
        if (!holdsImageState(st))
        {
            showUnitErrorAlert("rusvel_write_error_export_failed_not_exist_local");
            return;
        }
    }
    // One save dialog is opened per row, in ascending slot order; cancelling skips only that row.
    for (int row : selection)
    {
        juce::File chosen;
        {
            ui::ScopedModalDialog dialog;
            chosen = platform::Dialogs::get().chooseFileToSave(juce::translate(exportTitle(module)), juce::File(),
                                                               unitPattern);
        }
        if (chosen == juce::File())
            continue;
        const auto& image = bank.slot(module, row)->image;
        const int code = data::file::replaceFileContent(chosen, image.getData(), image.getSize());
        // A write failure shows an alert, and the remaining rows are still offered.
        if (code != 0)
            showUnitErrorAlert(data::file::fileErrorKey(code));
    }
}
} // namespace tessary_editor::rusvel::unit
