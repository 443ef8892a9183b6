#include "framework/DeviceEnvironmentFactory.h"

#include "base/StringTable.h"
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
#include "models/ambrel/AmbrelGuiController.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/dovra/DovraGuiController.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintGuiController.h"
#include "models/elvint/ElvintModule.h"
#include "models/hestra/HestraGuiController.h"
#include "models/hestra/HestraModule.h"
#include "models/mivoss/MivossGuiController.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraGuiController.h"
#include "models/nembra/NembraModule.h"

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
    if (row.hasGlobalData)
        return globalData != nullptr && globalData->getSize() == row.globalSize;
    return globalData == nullptr;
}

void addPanelControllers(GuiController& controller, int modelIndex)
{
    for (const auto& run : PanelControllerTable::runsFor(modelIndex))
        for (int element = run.firstElement; element <= run.lastElement; ++element)
            controller.addParameterInformation(new ParameterInformation(run.editType, run.group, element));
}

// Hands the parts to a new environment, or deletes them all when the model's
// classes did not build what the model needs.
DeviceEnvironment* assemble(const DeviceId& id, EnvironmentParts parts)
{
    const auto* row = ModelTable::findRow(id.modelIndex);
    if (row == nullptr || parts.dataCenter == nullptr || parts.strings == nullptr ||
        parts.sceneAccessor == nullptr || parts.fileAccessor == nullptr || parts.guiController == nullptr ||
        parts.connectionManager == nullptr || parts.sysExGenerator == nullptr ||
        !hasModelShape(*parts.dataCenter, *row))
    {
        logLine("DeviceEnvironment: the parts of model " + juce::String(id.modelIndex) + " are incomplete");
        return nullptr;
    }
    addPanelControllers(*parts.guiController, id.modelIndex);

    auto environment = std::make_unique<DeviceEnvironment>(
        id, parts.dataCenter.release(), parts.sceneAccessor.release(), parts.globalAccessor.release(),
        parts.fileAccessor.release(), parts.guiController.release(), parts.connectionManager.release(),
        parts.strings.release(), parts.sysExGenerator.release());
    if (parts.legacyGlobalAccessor != nullptr)
        environment->setGlobalDataAccessor(parts.legacyGlobalAccessor.release());
    return environment.release();
}

// The keyboard controllers: each model's module and the maker of its GUI
// controller (panel picture, cells and edit pages).
struct KeyboardEntry
{
    int modelIndex;
    const KeyboardModule& module;
    DeviceEnvironmentFactory::GuiControllerMaker makeGuiController;
};

template <class Controller> GuiController* makeController(StringTable* strings)
{
    return new Controller(strings);
}

// Building the Nembra's controller writes its scene size to the standard
// output as a diagnostic line; its controls are appended after it.
GuiController* makeNembraController(StringTable* strings)
{
    std::cout << "SIZE: " << nembraModule.spec.sceneSize << "\n" << std::flush;
    return new NembraGuiController(strings);
}

const KeyboardEntry* keyboardEntryFor(int modelIndex)
{
    static const KeyboardEntry entries[] = {
        {6, mivossModule, makeController<MivossGuiController>},
        {7, nembraModule, makeNembraController},
        {10, elvintModule, makeController<ElvintGuiController>},
        {13, hestraModule, makeController<HestraGuiController>},
        {14, dovraModule, makeController<DovraGuiController>},
        {15, ambrelModule, makeController<AmbrelGuiController>},
    };
    for (const auto& entry : entries)
        if (entry.modelIndex == modelIndex)
            return &entry;
    return nullptr;
}

DeviceEnvironment* buildKeyboard(const DeviceId& id)
{
    const auto* entry = keyboardEntryFor(id.modelIndex);
    return entry != nullptr
               ? DeviceEnvironmentFactory::buildKeyboardModel(entry->module, id, entry->makeGuiController)
               : nullptr;
}

// The builder of each controller model whose module is part of this build;
// null for the models still missing.
Builder builderFor(int modelIndex)
{
    if (const auto* entry = keyboardEntryFor(modelIndex); entry != nullptr && entry->makeGuiController)
        return buildKeyboard;
    return nullptr;
}

bool isModuleModel(int modelIndex)
{
    return modelIndex >= 0 && modelIndex <= 2;
}

bool isControllerModel(int modelIndex)
{
    return modelIndex >= 3 && modelIndex < ModelTable::numModels;
}
} // namespace

DeviceEnvironment* DeviceEnvironmentFactory::create(const DeviceId& id)
{
    const int index = id.modelIndex;
    if (isModuleModel(index))
        return new DeviceEnvironment(id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    if (!isControllerModel(index))
        return nullptr;
    auto builder = builderFor(index);
    if (builder == nullptr)
    {
        logLine("DeviceEnvironment: model " + juce::String(index) + " is not part of this build");
        return nullptr;
    }
    return builder(id);
}

bool DeviceEnvironmentFactory::isModelAvailable(int modelIndex)
{
    return isModuleModel(modelIndex) || (isControllerModel(modelIndex) && builderFor(modelIndex) != nullptr);
}

juce::String DeviceEnvironmentFactory::getRefusalMessage(int modelIndex)
{
    if (isModelAvailable(modelIndex))
        return {};
    const auto* row = ModelTable::findRow(modelIndex);
    if (row == nullptr)
        return "No device model was chosen.";
    auto name = SupportedModels::getDisplayName(modelIndex);
    if (name.isEmpty())
        name = row->name;
    return "The editor for " + name + " is not available in this version of the application.";
}

DeviceEnvironment* DeviceEnvironmentFactory::buildKeyboardModel(const KeyboardModule& module,
                                                                const DeviceId& id,
                                                                const GuiControllerMaker& makeGuiController)
{
    if (id.modelIndex != module.spec.modelIndex)
        return nullptr;
    // In the order the parts depend on each other: the string table before
    // the accessor and the GUI controller that share it.
    EnvironmentParts parts;
    parts.dataCenter.reset(module.createDataCenter());
    parts.strings.reset(module.createStringTable());
    parts.sceneAccessor.reset(module.createSceneDataAccessor(parts.strings.get()));
    parts.fileAccessor.reset(module.createFileAccessor());
    parts.guiController.reset(makeGuiController ? makeGuiController(parts.strings.get()) : nullptr);
    parts.connectionManager.reset(module.createConnectionManager());
    parts.sysExGenerator.reset(module.createSysExGenerator());
    return assemble(id, std::move(parts));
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
