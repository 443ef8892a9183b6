/*
 * Reads and writes the scene-set, scene-data and global-data files of a device environment. Reads
 * go through readFile, which checks the path, shows any error and returns false. Writes go through
 * writeFile. openFile reads a scene set straight into the current environment when the file's
 * model matches it. Otherwise it reads into a scratch environment of the file's model, which
 * becomes current only after the read has succeeded. Successful opens and saves set the data
 * center's path and modified flags and post data-changed or file-saved messages. Choosers and save
 * questions are shown only while the GUI is not busy.
 */
#include "app/FileManager.h"

#include "app/FileDiscardChecker.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/MessageEngine.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SettingsFile.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "gui/MasterGuiManager.h"
#include "midi/DeviceId.h"
#include "platform/Dialogs.h"

using tessary_editor::platform::Dialogs;

namespace
{

// Null when the model list or the environment is missing; otherwise whatever findModel gives for
// the environment's model index.
const ModelInformation* modelOf(const DeviceEnvironment* environment)
{
    auto* models = SupportedModels::getInstance();
    if (models == nullptr || environment == nullptr)
        return nullptr;
    return models->findModel(environment->getDeviceId().modelIndex);
}

// Called after a document is replaced, because undo steps hold the document they were made on.
// Does nothing without a host or an undo manager.
void clearUndoHistory()
{
    if (auto* host = Host::getInstance())
        if (auto* undo = host->getUndoManager())
            undo->clearUndoHistory();
}

// A chooser whose panel counts as a modal step; nothing is shown (and no
// file comes back) while another step runs.
juce::File choose(bool forSaving, const juce::String& titleKey, const juce::String& patterns)
{
    // An empty File here is what callers compare against juce::File() and treat as the user
    // cancelling.
    auto* gui = hostGuiManager();
    if (gui == nullptr || gui->isBusy())
        return {};
    MasterGuiManager::BusyScope scope(*gui);
    auto& dialogs = Dialogs::get();
    auto title = getLocalisedText(titleKey);
    return forSaving ? dialogs.chooseFileToSave(title, {}, patterns)
                     : dialogs.chooseFileToOpen(title, {}, patterns);
}

// Relative paths are refused even when they would resolve against the working directory.
bool isReadableFile(const juce::String& path)
{
    return path.isNotEmpty() && juce::File::isAbsolutePath(path) && juce::File(path).existsAsFile();
}

// Reads through the accessor; errors are shown and give false. A failed
// read leaves the object unchanged.
bool readFile(const juce::String& path, const std::function<void(juce::InputStream&)>& body)
{
    // The same failedToOpen key is shown for a bad path and for a read that returns false, while a
    // FileException shows its own key.
    if (!isReadableFile(path))
    {
        showErrorDialog(FileException::failedToOpen);
        return false;
    }
    try
    {
        if (SettingsFile::read(juce::File(path), body))
            return true;
        showErrorDialog(FileException::failedToOpen);
    }
    catch (const FileException& e)
    {
        showErrorDialog(e.getKey());
    }
    return false;
}
} // namespace

FileManager::FileManager() = default;
FileManager::~FileManager() = default;

// With extension ".abc", "set.txt" becomes "set.abc", "set" becomes "set.abc" and "set.ABC" is
// kept. An empty extension keeps the chosen file as it is.
juce::File FileManager::withExpectedExtension(const juce::File& chosen, const juce::String& extension)
{
    if (extension.isEmpty() || chosen.getFileExtension().equalsIgnoreCase(extension))
        return chosen;
    return chosen.withFileExtension(extension);
}

// A false return from SettingsFile::write and a thrown FileException both end in a shown error and
// false, so callers only check the result.
bool FileManager::writeFile(const juce::File& target, const std::function<void(juce::OutputStream&)>& body)
{
    try
    {
        if (SettingsFile::write(target, body))
            return true;
        // The temporary file beside the target could not be made (a folder
        // without write access, a full disk): the user must hear of it.
        showErrorDialog(FileException::writeError);
    }
    catch (const FileException& e)
    {
        showErrorDialog(e.getKey());
    }
    return false;
}

// Does nothing when the environment or its data center is missing. The flags and path are cleared
// after the data is initialised, so the reset document counts as unsaved-free.
void FileManager::resetDocument(DeviceEnvironment* environment)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (dataCenter == nullptr)
        return;
    if (auto* sceneSet = dataCenter->getSceneSet())
        sceneSet->initialise();
    if (auto* globalData = dataCenter->getGlobalData())
        globalData->initialise();
    dataCenter->setSceneModified(false);
    dataCenter->setGlobalModified(false);
    dataCenter->setFilePath({});
    clearUndoHistory();
    postBroadcastMessage(Message4Param::dataChanged);
}

// Returns false on every failure. With askDiscard false, unsaved data is replaced without a
// question.
bool FileManager::openFile(const juce::String& path, bool askDiscard)
{
    if (!isReadableFile(path))
    {
        showErrorDialog(FileException::failedToOpen);
        return false;
    }
    auto* host = Host::getInstance();
    auto* models = SupportedModels::getInstance();
    if (host == nullptr || models == nullptr)
        return false;
    // The environment must not change under a dialog or transfer that works on it.
    if (auto* gui = host->getMasterGuiManager(); gui == nullptr || gui->isBusy())
        return false;

    // The extension alone picks the model. An unknown extension gives a negative index, and a
    // known one that is not a scene-set file (such as a scene-data file) is refused the same way.
    const auto extension = juce::File(path).getFileExtension();
    const auto formats = models->createFileFormats();
    const int fileModel = formats->getModelIndex(extension);
    if (fileModel < 0 || !formats->isSceneSetFile(extension))
    {
        showErrorDialog(FileException::invalidHeader);
        return false;
    }

    auto* current = host->getDeviceEnvironment();
    const int currentModel = getEnvironmentModelIndex(current);

    // Same model: only scene data is asked about, because the global data stays in place.
    if (current != nullptr && fileModel == currentModel)
    {
        auto* dataCenter = current->getDataCenter();
        if (dataCenter == nullptr || dataCenter->getSceneSet() == nullptr ||
            current->getFileAccessor() == nullptr)
            return false;
        if (askDiscard &&
            FileDiscardChecker(current).check(FileDiscardChecker::sceneData) != FileDiscardChecker::goOn)
            return false;
        if (!readFile(path, [&](juce::InputStream& in)
                      { current->getFileAccessor()->readSceneSet(*dataCenter->getSceneSet(), in); }))
            return false;
        finishOpen(dataCenter, path);
        postBroadcastMessage(Message4Param::deselectAllControls);
        return true;
    }

    // Another model: both kinds are asked about, because the whole environment, global data
    // included, is replaced.
    if (current != nullptr && askDiscard &&
        FileDiscardChecker(current).check(FileDiscardChecker::both) != FileDiscardChecker::goOn)
        return false;

    // When the host's environment maker is set, the availability check is skipped and the maker
    // builds the scratch environment.
    if (!Host::environmentMaker && !DeviceEnvironmentFactory::isModelAvailable(fileModel))
    {
        showAlertThroughGuiManager(getLocalisedText("Common_ErrorDialogTitle"),
                                   DeviceEnvironmentFactory::getRefusalMessage(fileModel));
        return false;
    }

    // Read into an environment of the file's model first, so that a file
    // that cannot be read leaves the current document and path as they were.
    const DeviceId id = host->makeDeviceIdForModel(fileModel);
    std::unique_ptr<DeviceEnvironment> scratch(Host::environmentMaker ? Host::environmentMaker(id)
                                                                      : createDeviceEnvironment(id));
    auto* scratchData = scratch != nullptr ? scratch->getDataCenter() : nullptr;
    if (scratchData == nullptr || scratchData->getSceneSet() == nullptr ||
        scratch->getFileAccessor() == nullptr)
        return false;
    if (!readFile(path, [&](juce::InputStream& in)
                  { scratch->getFileAccessor()->readSceneSet(*scratchData->getSceneSet(), in); }))
        return false;

    // The new environment is made from the id and gets a copy of the scratch scene set. The
    // scratch environment is destroyed when this method returns.
    if (!host->setDeviceEnvironment(id))
        return false;
    auto* opened = host->getDeviceEnvironment();
    auto* dataCenter = opened != nullptr ? opened->getDataCenter() : nullptr;
    if (dataCenter == nullptr || dataCenter->getSceneSet() == nullptr)
        return false;
    dataCenter->getSceneSet()->copyFrom(*scratchData->getSceneSet());
    finishOpen(dataCenter, path);
    host->showEditorForCurrentModel(false);
    postBroadcastMessage(Message4Param::deselectAllControls);
    return true;
}

// Only the scene flag is cleared; the global modified flag keeps its value across a scene-set
// open.
void FileManager::finishOpen(DataCenter* dataCenter, const juce::String& path)
{
    dataCenter->setFilePath(path);
    dataCenter->setSceneModified(false);
    clearUndoHistory();
    postBroadcastMessage(Message4Param::dataChanged);
}

// A document that already has a path is written in place; otherwise this goes through Save As.
// Without a GUI manager it fails, which a discard check treats as cancelled.
bool FileManager::saveSceneSet(DeviceEnvironment* environment)
{
    if (environment == nullptr || hostGuiManager() == nullptr)
        return false;
    auto* dataCenter = environment->getDataCenter();
    if (dataCenter == nullptr)
        return false;
    if (dataCenter->getFilePath().isNotEmpty())
        return writeSceneSetFile(environment, dataCenter->getSceneSet(), dataCenter->getFilePath());
    return saveSceneSetAs(environment);
}

bool FileManager::saveSceneSetAs(DeviceEnvironment* environment)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (hostGuiManager() == nullptr || SupportedModels::getInstance() == nullptr || dataCenter == nullptr ||
        dataCenter->getSceneSet() == nullptr)
        return false;
    const auto* model = modelOf(environment);
    const auto extension = model != nullptr ? model->getSceneSetExtension() : juce::String();
    // Without a model the pattern is just "*", and the chosen name is kept because the expected
    // extension is empty.
    auto chosen = choose(true, "File_Dialog_SaveSceneSet_Title", "*" + extension);
    if (chosen == juce::File())
        return false;
    return writeSceneSetFile(environment, dataCenter->getSceneSet(),
                             withExpectedExtension(chosen, extension).getFullPathName());
}

// The path must be absolute. On success it becomes the document's path, so a later saveSceneSet
// writes there without a chooser.
bool FileManager::writeSceneSetFile(DeviceEnvironment* environment, SceneSet* sceneSet,
                                    const juce::String& path)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    auto* accessor = environment != nullptr ? environment->getFileAccessor() : nullptr;
    if (dataCenter == nullptr || accessor == nullptr || sceneSet == nullptr || path.isEmpty() ||
        !juce::File::isAbsolutePath(path))
        return false;
    if (!writeFile(juce::File(path),
                   [&](juce::OutputStream& out) { accessor->writeSceneSet(*sceneSet, out); }))
        return false;
    dataCenter->setFilePath(path);
    dataCenter->setSceneModified(false);
    postBroadcastMessage(Message4Param::dataChanged);
    postBroadcastMessage(Message4Param::fileSaved);
    return true;
}

// Posts dataChanged on success but leaves the file path and the modified flags as they were.
bool FileManager::readSceneDataFile(DeviceEnvironment* environment, SceneData* sceneData,
                                    const juce::String& path)
{
    auto* accessor = environment != nullptr ? environment->getFileAccessor() : nullptr;
    if (accessor == nullptr || sceneData == nullptr)
        return false;
    if (!readFile(path, [&](juce::InputStream& in) { accessor->readSceneData(*sceneData, in); }))
        return false;
    postBroadcastMessage(Message4Param::dataChanged);
    return true;
}

// Unsaved global data is settled first; only on goOn is the chooser shown. A cancelled chooser
// reads nothing.
void FileManager::openGlobalDataFile(DeviceEnvironment* environment)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (hostGuiManager() == nullptr || SupportedModels::getInstance() == nullptr || dataCenter == nullptr ||
        dataCenter->getGlobalData() == nullptr)
        return;
    if (FileDiscardChecker(environment).check(FileDiscardChecker::globalData) != FileDiscardChecker::goOn)
        return;
    const auto* model = modelOf(environment);
    const auto extension = model != nullptr ? model->getGlobalDataExtension() : juce::String();
    auto chosen = choose(false, "File_Dialog_OpenGlobalData_Title", "*" + extension);
    if (chosen != juce::File())
        readGlobalDataFile(environment, dataCenter->getGlobalData(), chosen.getFullPathName());
}

// After a successful read the global data matches the file, so its modified flag is cleared.
bool FileManager::readGlobalDataFile(DeviceEnvironment* environment, GlobalData* globalData,
                                     const juce::String& path)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    auto* accessor = environment != nullptr ? environment->getFileAccessor() : nullptr;
    if (dataCenter == nullptr || accessor == nullptr || globalData == nullptr)
        return false;
    if (!readFile(path, [&](juce::InputStream& in) { accessor->readGlobalData(*globalData, in); }))
        return false;
    dataCenter->setGlobalModified(false);
    postBroadcastMessage(Message4Param::dataChanged);
    return true;
}

// Global data has no stored path, so every save shows the chooser. Success posts fileSaved but not
// dataChanged.
bool FileManager::saveGlobalDataFile(DeviceEnvironment* environment)
{
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    auto* accessor = environment != nullptr ? environment->getFileAccessor() : nullptr;
    if (hostGuiManager() == nullptr || SupportedModels::getInstance() == nullptr || dataCenter == nullptr ||
        dataCenter->getGlobalData() == nullptr || accessor == nullptr)
        return false;
    const auto* model = modelOf(environment);
    const auto extension = model != nullptr ? model->getGlobalDataExtension() : juce::String();
    auto chosen = choose(true, "File_Dialog_SaveGlobalData_Title", "*" + extension);
    if (chosen == juce::File())
        return false;
    auto* globalData = dataCenter->getGlobalData();
    if (!writeFile(withExpectedExtension(chosen, extension),
                   [&](juce::OutputStream& out) { accessor->writeGlobalData(*globalData, out); }))
        return false;
    dataCenter->setGlobalModified(false);
    postBroadcastMessage(Message4Param::fileSaved);
    return true;
}
