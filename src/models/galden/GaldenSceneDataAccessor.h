#pragma once

#include "framework/SceneDataAccessor.h"

class DeviceEnvironment;

// Reads and writes the Galden's scene by parameter: the strips, the transport
// buttons and the control mode, with the Galden's rules for when a parameter
// applies, a note button's lowest value and what the panel wheel changes.
// A transport button's DAW function is also written, as the device's code,
// into the button's mirror byte.
class GaldenSceneDataAccessor final : public SceneDataAccessor
{
public:
    // Builds its own parameter table and spare default scene; strings is not owned.
    explicit GaldenSceneDataAccessor(StringTable* stringTable);

    // 1 to 8 for the strips' controls, the button names for the transport.
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;

    // The six edit types of the panel carry their controls' parameters.
    bool hasBlock(const ParameterInformation& control) const override;
    // Also writes the mirror byte of a DAW function.
    void setValue(SceneData* scene, int group, int element, int parameter, int value) override;
    int getMin(const SceneData* scene, int group, int element, int parameter) const override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

    // Rewrites the five mirror bytes from the DAW functions the scene holds;
    // a function with no device code leaves its mirror byte as it was. Runs
    // after every file read and before every write to the device, since
    // block edits, pastes and received scenes change the functions alone.
    static void fixDawFunctionMirror(SceneData& scene);

    // The control mode stored in the environment's current scene, any byte
    // (see controlModeInEffect); 0 without one.
    static int currentControlMode(const DeviceEnvironment* environment);
};
