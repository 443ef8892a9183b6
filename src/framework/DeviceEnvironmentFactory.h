#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <span>

class DeviceEnvironment;
class DeviceId;
class GuiController;
class StringTable;
struct KeyboardModule;

// Panel controllers of a model as runs: one controller per element from
// firstElement to lastElement, all of one edit type and group. The position
// over all runs is the controller index used by cells, selection, the
// control list and the clipboard, so the order is part of the model's data.
struct PanelControllerRun
{
    int editType;
    int group;
    int firstElement;
    int lastElement;
};

// The one place where a controller model module's classes are wired into an
// environment. Models whose module is not part of this build are refused.
class DeviceEnvironmentFactory
{
public:
    // A new environment owned by the caller, or null for an index outside
    // 0 to 17 or a model that cannot be built.
    static DeviceEnvironment* create(const DeviceId& id);

    // Whether create() can build an environment for the model index.
    static bool isModelAvailable(int modelIndex);

    // The text to show when a model cannot be built; empty when it can.
    static juce::String getRefusalMessage(int modelIndex);

    // Makes a model's GUI controller over the environment's string table.
    using GuiControllerMaker = std::function<GuiController*(StringTable* strings)>;

    // The environment of a keyboard controller from its module's parts and
    // the GUI controller that makeGuiController makes; null when the device
    // is of another model or a part is missing.
    static DeviceEnvironment* buildKeyboardModel(const KeyboardModule& module, const DeviceId& id,
                                                 const GuiControllerMaker& makeGuiController);

    static std::span<const PanelControllerRun> getPanelControllers(int modelIndex);
    static int countPanelControllers(int modelIndex);
};

// The factory's entry point as the host calls it.
DeviceEnvironment* createDeviceEnvironment(const DeviceId& id);
