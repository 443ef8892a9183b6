#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <span>

class ControllerModel;
class DeviceEnvironment;
class DeviceId;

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

// The one place where a controller model's classes are wired into an
// environment. Models not in the application's list (ControllerModelRegistry)
// are refused.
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

    // The one assembly path of a controller model: its parts wired into a new
    // environment for the device, after they were checked against the
    // model's row of the model table (scene count and size, global data) and
    // the panel controllers were added. Null when the device is of another
    // model or a part is missing or of the wrong shape; nothing is left behind.
    static DeviceEnvironment* assemble(const ControllerModel& model, const DeviceId& id);

    static std::span<const PanelControllerRun> getPanelControllers(int modelIndex);
    static int countPanelControllers(int modelIndex);
};

// The factory's entry point as the host calls it.
DeviceEnvironment* createDeviceEnvironment(const DeviceId& id);
