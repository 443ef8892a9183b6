/*
 * Builds a DeviceEnvironment for a model index. Indices 0 to 2 get an environment with no parts at
 * all. Indices from 3 up to ModelTable::numModels are looked up in ControllerModelRegistry,
 * makeParts calls the found model's create methods for every part, and wireParts checks the parts
 * against the model-table row, adds the panel controllers and hands ownership to a new
 * environment. Parts stay in unique_ptrs until they are handed over, so a refusal deletes whatever
 * was built; each refusal is logged to standard error and returned as null.
 */
#include "framework/DeviceEnvironmentFactory.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/GlobalData.h"
#include "framework/GlobalDataAccessor.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/GuiController.h"
#include "framework/PanelControllerTable.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "framework/SupportedModels.h"
#include "midi/ConnectionManager.h"
#include "midi/DeviceId.h"
#include "midi/ModelTable.h"
#include "midi/SysExGenerator.h"

#include <iostream>
#include <memory>

namespace
{
// The parts of one environment while they are being built. Whatever has not
// been handed to the environment is deleted with this, so a failure half way
// leaves nothing behind.
struct EnvironmentParts
{
    std::unique_ptr<DataCenter> dataCenter;
    std::unique_ptr<StringTable> strings;
    std::unique_ptr<SceneDataAccessor> sceneAccessor;
    std::unique_ptr<GlobalParameterDataAccessor> globalAccessor;
    // May stay null: it goes to the environment through setGlobalDataAccessor, and only when the
    // model made one.
    std::unique_ptr<GlobalDataAccessor> legacyGlobalAccessor;
    std::unique_ptr<FileAccessor> fileAccessor;
    std::unique_ptr<GuiController> guiController;
    std::unique_ptr<ConnectionManager> connectionManager;
    std::unique_ptr<SysExGenerator> sysExGenerator;
};

using Builder = DeviceEnvironment* (*) (const DeviceId&);

void logLine(const juce::String& text)
{
    std::cerr << text << std::endl;
}

// The data center must hold what the model table says the device stores;
// a module that disagrees would corrupt files and transfers.
bool hasModelShape(const DataCenter& dataCenter, const ModelTableRow& row)
{
    // Example: a row with sceneCount 2 and sceneSize 100 needs a scene set of exactly two scenes,
    // each of 100 bytes.
    auto* sceneSet = dataCenter.getSceneSet();
    if (sceneSet == nullptr || sceneSet->getNumScenes() != row.sceneCount)
        return false;
    for (int i = 0; i < sceneSet->getNumScenes(); ++i)
    {
        auto* scene = sceneSet->getScene(i);
        if (scene == nullptr || scene->getSize() != row.sceneSize)
            return false;
    }
    auto* globalData = dataCenter.getGlobalData();
    // Global data must exist with the row's size exactly when the row says the device has it; an
    // unexpected global image also fails.
    if (row.hasGlobalData)
        return globalData != nullptr && globalData->getSize() == row.globalSize;
    return globalData == nullptr;
}

void addPanelControllers(GuiController& controller, int modelIndex)
{
    // Each run adds one ParameterInformation per element, bounds included, so elements 0 to 7 add
    // eight; the order of adding fixes each controller's index.
    for (const auto& run : PanelControllerTable::runsFor(modelIndex))
        for (int element = run.firstElement; element <= run.lastElement; ++element)
            controller.addParameterInformation(new ParameterInformation(run.editType, run.group, element));
}

// Hands the parts to a new environment, or deletes them all when the model's
// classes did not build what the model needs.
DeviceEnvironment* wireParts(const DeviceId& id, EnvironmentParts parts)
{
    const auto* row = ModelTable::findRow(id.modelIndex);
    // The row and every part except the two global accessors must exist; either global accessor
    // may be null.
    if (row == nullptr || parts.dataCenter == nullptr || parts.strings == nullptr ||
        parts.sceneAccessor == nullptr || parts.fileAccessor == nullptr || parts.guiController == nullptr ||
        parts.connectionManager == nullptr || parts.sysExGenerator == nullptr ||
        !hasModelShape(*parts.dataCenter, *row))
    {
        logLine("DeviceEnvironment: the parts of model " + juce::String(id.modelIndex) + " are incomplete");
        // Returning here destroys parts and, with it, every part built so far.
        return nullptr;
    }
    // Done while parts still owns the GUI controller, before it is released into the environment.
    addPanelControllers(*parts.guiController, id.modelIndex);

    // Each release hands one part to the constructor, which takes ownership of all nine pointers.
    auto environment = std::make_unique<DeviceEnvironment>(
        id, parts.dataCenter.release(), parts.sceneAccessor.release(), parts.globalAccessor.release(),
        parts.fileAccessor.release(), parts.guiController.release(), parts.connectionManager.release(),
        parts.strings.release(), parts.sysExGenerator.release());
    // The legacy accessor is no constructor argument, so it is handed over on its own afterwards.
    if (parts.legacyGlobalAccessor != nullptr)
        environment->setGlobalDataAccessor(parts.legacyGlobalAccessor.release());
    return environment.release();
}

// The parts are made in the order they depend on each other: the string
// table before the accessors and the GUI controller that share it.
EnvironmentParts makeParts(const ControllerModel& model)
{
    EnvironmentParts parts;
    parts.dataCenter.reset(model.createDataCenter());
    // Made before the accessors and the GUI controller, because each of them receives its raw
    // pointer.
    parts.strings.reset(model.createStringTable());
    parts.sceneAccessor.reset(model.createSceneDataAccessor(parts.strings.get()));
    parts.globalAccessor.reset(model.createGlobalParameterDataAccessor(parts.strings.get()));
    parts.legacyGlobalAccessor.reset(model.createGlobalDataAccessor(parts.strings.get()));
    parts.fileAccessor.reset(model.createFileAccessor());
    parts.guiController.reset(model.createGuiController(parts.strings.get()));
    parts.connectionManager.reset(model.createConnectionManager());
    parts.sysExGenerator.reset(model.createSysExGenerator());
    return parts;
}

bool isModuleModel(int modelIndex)
{
    // Module models 0 to 2 are built with no parts at all.
    return modelIndex >= 0 && modelIndex <= 2;
}

bool isControllerModel(int modelIndex)
{
    // Controller models start at 3 and end one below numModels; negative indices and indices of
    // numModels or above are neither kind.
    return modelIndex >= 3 && modelIndex < ModelTable::numModels;
}
} // namespace

DeviceEnvironment* DeviceEnvironmentFactory::create(const DeviceId& id)
{
    const int index = id.modelIndex;
    // Every part is null, so the transfer methods of this environment fall back to scene 0 and
    // null images.
    if (isModuleModel(index))
        return new DeviceEnvironment(id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    if (!isControllerModel(index))
        return nullptr;
    // An index in the controller range can still be missing from this build's registry.
    const auto* model = ControllerModelRegistry::find(index);
    if (model == nullptr)
    {
        logLine("DeviceEnvironment: model " + juce::String(index) + " is not part of this build");
        return nullptr;
    }
    return assemble(*model, id);
}

bool DeviceEnvironmentFactory::isModelAvailable(int modelIndex)
{
    // Makes the same choices as create without building anything.
    return isModuleModel(modelIndex) || (isControllerModel(modelIndex) && ControllerModelRegistry::find(modelIndex) != nullptr);
}

juce::String DeviceEnvironmentFactory::getRefusalMessage(int modelIndex)
{
    if (isModelAvailable(modelIndex))
        return {};
    const auto* row = ModelTable::findRow(modelIndex);
    // An index without a model-table row is reported as no model chosen.
    if (row == nullptr)
        return getLocalisedText("Common_NoModelChosen");
    // The display name is preferred, with the row's name when it is empty; it replaces {model} in
    // the localised text.
    auto name = SupportedModels::getDisplayName(modelIndex);
    if (name.isEmpty())
        name = row->name;
    return getLocalisedText("Common_EditorNotAvailable").replace("{model}", name);
}

DeviceEnvironment* DeviceEnvironmentFactory::assemble(const ControllerModel& model, const DeviceId& id)
{
    // A device of another model is refused before any part is made.
    if (id.modelIndex != model.getModelIndex())
        return nullptr;
    return wireParts(id, makeParts(model));
}

std::span<const PanelControllerRun> DeviceEnvironmentFactory::getPanelControllers(int modelIndex)
{
    return PanelControllerTable::runsFor(modelIndex);
}

int DeviceEnvironmentFactory::countPanelControllers(int modelIndex)
{
    int count = 0;
    for (const auto& run : getPanelControllers(modelIndex))
        count += run.lastElement - run.firstElement + 1;
    return count;
}

DeviceEnvironment* createDeviceEnvironment(const DeviceId& id)
{
    return DeviceEnvironmentFactory::create(id);
}
