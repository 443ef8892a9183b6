/*
 * Registers six keyboard models, each pairing a name, its spec's model index, the spec's address
 * and three capture-free factories that create that model's accessor, data center and scene on the
 * heap. Tests either iterate the registry or fetch one entry by exact name. AccessorFixture turns
 * an entry into live objects: it acquires the shared resource, loads the spec's string table,
 * builds an accessor on that table and creates a scene. Its destructor drops the accessor before
 * the table and releases the resource last.
 */
#include "KeyboardModels.h"

#include "models/ambrel/AmbrelDataCenter.h"
#include "models/ambrel/AmbrelSceneDataAccessor.h"
#include "models/dovra/DovraDataCenter.h"
#include "models/dovra/DovraSceneDataAccessor.h"
#include "models/elvint/ElvintDataCenter.h"
#include "models/elvint/ElvintSceneDataAccessor.h"
#include "models/hestra/HestraDataCenter.h"
#include "models/hestra/HestraSceneDataAccessor.h"
#include "models/mivoss/MivossDataCenter.h"
#include "models/mivoss/MivossSceneDataAccessor.h"
#include "models/nembra/NembraDataCenter.h"
#include "models/nembra/NembraSceneDataAccessor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <stdexcept>

namespace keyboard_test
{
namespace
{
// Only the spec's address is kept, so the spec must outlive the entry; each factory hands back an
// owning raw pointer.
template <class Accessor, class Center, class Scene>
KeyboardModel makeModel(const char* name, const KeyboardModelSpec& spec)
{
    return {name,
            spec.modelIndex,
            &spec,
            [](StringTable* strings) { return new Accessor(strings); },
            [] { return new Center(); },
            [] { return new Scene(); }};
}
} // namespace

const std::vector<KeyboardModel>& allKeyboardModels()
{
    // Built on the first call only, so entries keep their addresses, which the references returned
    // by keyboardModel depend on.
    static const std::vector<KeyboardModel> models = {
        makeModel<AmbrelSceneDataAccessor, AmbrelDataCenter, AmbrelSceneData>("Ambrel", ambrelModelSpec),
        makeModel<DovraSceneDataAccessor, DovraDataCenter, DovraSceneData>("Dovra", dovraModelSpec),
        makeModel<ElvintSceneDataAccessor, ElvintDataCenter, ElvintSceneData>("Elvint", elvintModelSpec),
        makeModel<HestraSceneDataAccessor, HestraDataCenter, HestraSceneData>("Hestra", hestraModelSpec),
        makeModel<MivossSceneDataAccessor, MivossDataCenter, MivossSceneData>("Mivoss", mivossModelSpec),
        makeModel<NembraSceneDataAccessor, NembraDataCenter, NembraSceneData>("Nembra", nembraModelSpec),
    };
    return models;
}

const KeyboardModel& keyboardModel(const std::string& name)
{
    for (const auto& model : allKeyboardModels())
        if (model.name == name)
            return model;
    // Matching is case-sensitive, so "hestra" throws just as an unknown name does.
    throw std::invalid_argument("no keyboard model " + name);
}

AccessorFixture::AccessorFixture(const KeyboardModel& model)
{
    CZQBResource::acquire();
    stringTable = std::make_unique<StringTable>(juce::String(model.spec->stringTableName));
    // The accessor gets only the table's raw pointer, which is why the destructor resets the
    // accessor before the table.
    sceneAccessor.reset(model.makeAccessor(stringTable.get()));
    sceneData.reset(model.makeScene());
}

AccessorFixture::~AccessorFixture()
{
    sceneAccessor.reset();
    stringTable.reset();
    CZQBResource::release();
}

std::string sha256Hex(const void* bytes, size_t size)
{
    // Spaces are stripped so the 32-byte digest reads as one run of 64 hex digits.
    return juce::SHA256(bytes, size).toHexString().removeCharacters(" ").toStdString();
}
} // namespace keyboard_test
