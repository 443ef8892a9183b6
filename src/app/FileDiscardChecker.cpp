/*
 * Asks the user, for each kind of unsaved data named in a bit mask, whether to save it, discard it
 * or cancel, and reports whether the caller may go on. Scene data is asked about first. Global
 * data is asked about only if the scene step ended in goOn and the model has global data. A yes
 * saves through the host's file manager, a no clears the modified flag, and any other answer
 * cancels. Without a data center nothing is at stake, so the result is goOn; while the GUI is busy
 * no question is shown.
 */
#include "app/FileDiscardChecker.h"

#include "app/FileManager.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SupportedModels.h"
#include "gui/MasterGuiManager.h"
#include "platform/Dialogs.h"

using tessary_editor::platform::Dialogs;

// The environment may be null; check then returns goOn without asking.
FileDiscardChecker::FileDiscardChecker(DeviceEnvironment* env) : environment(env) {}
FileDiscardChecker::~FileDiscardChecker() = default;

int FileDiscardChecker::check(int kinds)
{
    // With no environment or no data center there is no document to lose, so going on is allowed.
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (dataCenter == nullptr)
        return goOn;
    auto* host = Host::getInstance();
    auto* models = SupportedModels::getInstance();
    // Without the host or the model list no save could run, so the answer is cancelled rather than
    // goOn.
    if (host == nullptr || models == nullptr)
        return cancelled;

    // Whoever asks is about to drop or replace the document. While another
    // modal step runs (a chooser, a question, the write warning, a transfer)
    // that step still works on the document, so nothing may go on, even
    // when there is nothing to save.
    auto* gui = host->getMasterGuiManager();
    if (gui == nullptr || gui->isBusy())
        return notAsked;

    // For example, check(both) with the scene modified and the answer no clears the scene flag,
    // keeps goOn and goes on to global data. An answer of cancel gives cancelled and skips the
    // global question.
    int result = goOn;
    if ((kinds & sceneData) != 0 && dataCenter->isSceneModified())
    {
        result = ask(*gui, "FileDiscardCheck_Message");
        if (result == Dialogs::yes)
        {
            auto* files = host->getFileManager();
            // A failed or refused save counts as cancelled, so the caller keeps the unsaved data.
            result = files != nullptr && files->saveSceneSet(environment) ? goOn : cancelled;
        }
        else if (result == Dialogs::no)
        {
            dataCenter->setSceneModified(false);
            result = goOn;
        }
        else
        {
            result = cancelled;
        }
    }

    if ((kinds & globalData) != 0 && result == goOn)
    {
        // Models without global data are never asked about it, even when the global flag is set.
        const auto* model = models->findModel(environment->getDeviceId().modelIndex);
        if (model != nullptr && model->hasGlobalData() && dataCenter->isGlobalModified())
        {
            result = ask(*gui, "FileDiscardCheck_GlobalMessage");
            if (result == Dialogs::yes)
            {
                auto* files = host->getFileManager();
                result = files != nullptr && files->saveGlobalDataFile(environment) ? goOn : cancelled;
            }
            else if (result == Dialogs::no)
            {
                dataCenter->setGlobalModified(false);
                result = goOn;
            }
            else
            {
                result = cancelled;
            }
        }
    }
    return result;
}

// The busy scope covers the question, so a check started meanwhile sees isBusy and gets notAsked.
int FileDiscardChecker::ask(MasterGuiManager& gui, const char* messageKey)
{
    MasterGuiManager::BusyScope scope(gui);
    return Dialogs::get().askYesNoCancel(Dialogs::Icon::question, getLocalisedText("FileDiscardCheck_Title"),
                                         getLocalisedText(messageKey), TRANS("Yes"), TRANS("No"),
                                         TRANS("Cancel"));
}
