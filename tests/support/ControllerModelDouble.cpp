/*
 * Builds the test doubles of a controller model from a ControllerModelSpec. It makes a data center
 * whose scene set and optional global data are sized by the spec, and a connection manager whose
 * protocol follows the spec's generation and flags. It then puts both into a device environment.
 * Scene copies made off the message thread are counted in a shared atomic, so tests can check that
 * the document is written only on the message thread.
 */
#include "support/ControllerModelDouble.h"

#include "framework/ControllerConnectionManager.h"
#include "framework/DeviceEnvironment.h"

#include <juce_events/juce_events.h>

namespace tessary_test
{
std::atomic<int> DoubleSceneData::copiesOffMessageThread{0};

bool DoubleSceneData::copyFrom(const SceneData& other)
{
    // This is false both when no message manager exists and when the call comes from another
    // thread, and either case is counted.
    if (!juce::MessageManager::existsAndIsCurrentThread())
        ++copiesOffMessageThread;
    return DefaultImageSceneData::copyFrom(other);
}

DoubleDataCenter::DoubleDataCenter(const ControllerModelSpec& modelSpec) : spec(modelSpec)
{
    setSceneSet(createSceneSet());
    // Global data exists only for a positive size: Ambrel (0) gets none, while Bostin gets a
    // 64-byte image.
    if (spec.globalSize > 0)
        setGlobalData(new DoubleGlobalData(spec.globalSize));
}

SceneData* DoubleDataCenter::createSceneData() const
{
    return new DoubleSceneData(spec.sceneSize);
}

SceneSet* DoubleDataCenter::createSceneSet() const
{
    return new DoubleSceneSet(spec.sceneCount, spec.sceneSize);
}

ControllerProtocol protocolOf(const ControllerModelSpec& spec)
{
    ControllerProtocol protocol;
    // Both second-generation kinds map to the second protocol generation, and only the member-byte
    // kind, such as Pelvoy, also sets memberByte.
    protocol.generation = spec.generation == SimulatedController::Generation::first
                              ? ControllerProtocol::Generation::first
                              : ControllerProtocol::Generation::second;
    protocol.memberByte = spec.generation == SimulatedController::Generation::secondWithMemberByte;
    protocol.modeCheck = spec.modeCheck;
    protocol.writeWithSceneChange = spec.writeWithSceneChange;
    return protocol;
}

ConnectionManager* makeDoubleConnectionManager(const ControllerModelSpec& spec)
{
    return new ControllerConnectionManager(spec.modelIndex, protocolOf(spec));
}

std::unique_ptr<DeviceEnvironment> makeDoubleEnvironment(const ControllerModelSpec& spec,
                                                         const DeviceId& device)
{
    // The environment receives only the data center and the connection manager, and every other
    // part is null.
    return std::make_unique<DeviceEnvironment>(device, new DoubleDataCenter(spec), nullptr, nullptr, nullptr,
                                               nullptr, makeDoubleConnectionManager(spec), nullptr, nullptr);
}
} // namespace tessary_test
