#pragma once

class DeviceEnvironment;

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

    explicit FileDiscardChecker(DeviceEnvironment* environment);
    virtual ~FileDiscardChecker();

    int check(int kinds);

private:
    DeviceEnvironment* environment;
};
