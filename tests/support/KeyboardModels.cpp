/*
 * Builds the table of the six keyboard models and looks a model up by name. Each record holds the
 * model's spec, its module and factories for its accessor, data center and scene. AccessorFixture
 * turns a record into live objects over the model's string table while it holds the resource
 * service. HostWithEnvironment hands the record's module to the controller tests' host.
 */
#include "support/KeyboardModels.h"

#include "models/ambrel/AmbrelDataCenter.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/ambrel/AmbrelSceneDataAccessor.h"
#include "models/dovra/DovraDataCenter.h"
#include "models/dovra/DovraModule.h"
#include "models/dovra/DovraSceneDataAccessor.h"
#include "models/elvint/ElvintDataCenter.h"
#include "models/elvint/ElvintModule.h"
#include "models/elvint/ElvintSceneDataAccessor.h"
#include "models/hestra/HestraDataCenter.h"
#include "models/hestra/HestraModule.h"
#include "models/hestra/HestraSceneDataAccessor.h"
#include "models/mivoss/MivossDataCenter.h"
#include "models/mivoss/MivossModule.h"
#include "models/mivoss/MivossSceneDataAccessor.h"
#include "models/nembra/NembraDataCenter.h"
#include "models/nembra/NembraModule.h"
#include "models/nembra/NembraSceneDataAccessor.h"

#include <stdexcept>

namespace keyboard_test
{
namespace
{
// Each factory returns a raw new object that the caller then owns, as AccessorFixture does by
// putting it straight into a unique_ptr.
template <class Accessor, class Center, class Scene>
KeyboardModel makeModel(const char* name, const ControllerModule& module)
{
    // modelIndex is copied from the module's spec, so a record and its spec always agree on it.
    return {name,
            module.spec.modelIndex,
            &module.spec,
            [](StringTable* strings) { return new Accessor(strings); },
            [] { return new Center(); },
            [] { return new Scene(); },
            &module};
}
} // namespace

const std::vector<KeyboardModel>& allKeyboardModels()
{
    // The vector is built once, on the first call, and later calls return the same one, so
    // references into it stay valid for the whole program.
    static const std::vector<KeyboardModel> models = {
        makeModel<AmbrelSceneDataAccessor, AmbrelDataCenter, AmbrelSceneData>("Ambrel", ambrelModule),
        makeModel<DovraSceneDataAccessor, DovraDataCenter, DovraSceneData>("Dovra", dovraModule),
        makeModel<ElvintSceneDataAccessor, ElvintDataCenter, ElvintSceneData>("Elvint", elvintModule),
        makeModel<HestraSceneDataAccessor, HestraDataCenter, HestraSceneData>("Hestra", hestraModule),
        makeModel<MivossSceneDataAccessor, MivossDataCenter, MivossSceneData>("Mivoss", mivossModule),
        makeModel<NembraSceneDataAccessor, NembraDataCenter, NembraSceneData>("Nembra", nembraModule),
    };
    return models;
}

const KeyboardModel& keyboardModel(const std::string& name)
{
    // The search is linear and needs the exact name. An unknown name throws instead of falling
    // back to some model, so a mistyped test case fails at once.
    for (const auto& model : allKeyboardModels())
        if (model.name == name)
            return model;
    throw std::invalid_argument("no keyboard model " + name);
}

AccessorFixture::AccessorFixture(const KeyboardModel& model)
{
    // The resource service is acquired before the string table is built from the spec's table
    // name, and it is released only in the destructor.
    CZQBResource::acquire();
    stringTable = std::make_unique<StringTable>(juce::String(model.spec->stringTableName));
    sceneAccessor.reset(model.makeAccessor(stringTable.get()));
    sceneData.reset(model.makeScene());
}

AccessorFixture::~AccessorFixture()
{
    // The accessor was given a raw pointer to the string table, so the accessor is destroyed
    // first, then the table, and the resource service is released last.
    sceneAccessor.reset();
    stringTable.reset();
    CZQBResource::release();
}

HostWithEnvironment::HostWithEnvironment(const KeyboardModel& model, int memberId)
    : controller_test::HostWithEnvironment(*model.module, memberId)
{
}
} // namespace keyboard_test
