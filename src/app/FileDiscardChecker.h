#pragma once

class DeviceEnvironment;
class MasterGuiManager;

// Asks whether unsaved scene or global data is to be saved before it would
// be lost. Made on the stack for one question.
class FileDiscardChecker
{
public:
    static constexpr int sceneData = 1;
    static constexpr int globalData = 2;
    static constexpr int both = 3;

    static constexpr int goOn = 0;
    static constexpr int cancelled = 1;
    static constexpr int notAsked = 2;

    // Results: goOn (saved, discarded or nothing to save), cancelled (also
    // when the save failed), notAsked (another modal step runs).
    explicit FileDiscardChecker(DeviceEnvironment* environment);
    virtual ~FileDiscardChecker();

    int check(int kinds);

private:
    // The save question; the dialog layer's yes, no or cancel.
    static int ask(MasterGuiManager& gui, const char* messageKey);

    DeviceEnvironment* environment;
};
