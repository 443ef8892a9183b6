#pragma once

#include "support/SimulatedController.h"

#include "framework/ControllerConnectionManager.h"
#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "midi/DeviceId.h"

#include <atomic>
#include <memory>

class ConnectionManager;
class DeviceEnvironment;

namespace tessary_test
{
// A controller model as the transfers see it: the model table's index, the
// device's family code and protocol, scene and global sizes, and how its
// connection manager wraps the commands. The real model modules arrive
// separately; these doubles stand in for them in the transfer tests.
struct ControllerModelSpec
{
    const char* name;
    int modelIndex;
    unsigned int modelId;
    SimulatedController::Generation generation;
    int sceneCount;
    int sceneSize;
    int globalSize;
    bool modeCheck;
    bool writeWithSceneChange; // the scene write switches the device to the scene

    SimulatedController::Model deviceModel() const
    {
        return {modelId, generation, sceneCount, sceneSize, globalSize, modeCheck};
    }
};

namespace controller_models
{
using G = SimulatedController::Generation;
// clang-format off
//                                         name      index id     generation  scenes size global mode   change
inline const ControllerModelSpec ambrel  {"Ambrel",  15, 0x102, G::first,   1,  256,   0, false, false};
inline const ControllerModelSpec bostin  {"Bostin",  16, 0x103, G::first,   4,  240,  64, false, false};
inline const ControllerModelSpec cadrel  {"Cadrel",  17, 0x104, G::first,   4,  256,   0, false, false};
inline const ControllerModelSpec fasko   {"Fasko",   11, 0x112, G::first,   4,   97,  47, true,  true};
inline const ControllerModelSpec galden  {"Galden",  12, 0x113, G::first,   1,  339,   0, true,  false};
inline const ControllerModelSpec ivrane  {"Ivrane",   8, 0x11c, G::first,  16,  640,  88, true,  false};
inline const ControllerModelSpec jelbor  {"Jelbor",   9, 0x127, G::first,  16,  640, 104, true,  false};
inline const ControllerModelSpec kavrin  {"Kavrin",   4, 0x136, G::second,  8,  240, 128, true,  false};
inline const ControllerModelSpec lomadi  {"Lomadi",   5, 0x137, G::second,  5,  560, 128, true,  false};
inline const ControllerModelSpec pelvoy  {"Pelvoy",   3, 0x169, G::secondWithMemberByte, 16, 500, 3667, true, false};
// clang-format on
} // namespace controller_models

class DoubleSceneData : public DefaultImageSceneData
{
public:
    explicit DoubleSceneData(int size) : DefaultImageSceneData(nullptr, size) {}

    // Notes copies made off the message thread: the document must only be
    // written on the message thread.
    bool copyFrom(const SceneData& other) override;
    static std::atomic<int> copiesOffMessageThread;
};

class DoubleGlobalData : public DefaultImageGlobalData
{
public:
    explicit DoubleGlobalData(int size) : DefaultImageGlobalData(nullptr, size) {}
};

class DoubleSceneSet : public SceneSet
{
public:
    DoubleSceneSet(int scenes, int size)
    {
        for (int i = 0; i < scenes; ++i)
            add(new DoubleSceneData(size));
    }
};

class DoubleDataCenter : public DataCenter
{
public:
    explicit DoubleDataCenter(const ControllerModelSpec& spec);

    SceneData* createSceneData() const override;
    SceneSet* createSceneSet() const override;

private:
    ControllerModelSpec spec;
};

// The double's protocol as the editor's controller layer names it.
ControllerProtocol protocolOf(const ControllerModelSpec& spec);

// The controller layer's transfers as a model of that protocol has them.
ConnectionManager* makeDoubleConnectionManager(const ControllerModelSpec& spec);

// An environment of the model for `device`, owned by the caller.
std::unique_ptr<DeviceEnvironment> makeDoubleEnvironment(const ControllerModelSpec& spec,
                                                         const DeviceId& device);
} // namespace tessary_test
