/*
 * Runs two fuzzing steps over a fixed list of fifteen controller models. One step feeds a transfer
 * command a series of reply messages; the other reads a settings file and checks it against a
 * write and a reread. Each model's environment is built once, on first use by partsOf, and reused
 * for every later input, so state left by one input may carry into the next. The settings path
 * resets the shared global image before each read for that reason. Byte 0 of an input picks both
 * the model (remainder by 15) and the operation (quotient), and a failed check calls
 * __builtin_trap so the fuzzer records the input.
 */
#include "models/fuzz/ControllerFuzzTargets.h"

#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionManager.h"
#include "midi/ModeCheckedCommand.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/bostin/BostinModule.h"
#include "models/cadrel/CadrelModule.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintModule.h"
#include "models/fasko/FaskoModule.h"
#include "models/galden/GaldenModule.h"
#include "models/hestra/HestraModule.h"
#include "models/ivrane/IvraneModule.h"
#include "models/jelbor/JelborModule.h"
#include "models/kavrin/KavrinModule.h"
#include "models/lomadi/LomadiModule.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraModule.h"
#include "models/pelvoy/PelvoyModule.h"
#include "support/FuzzSupport.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace tessary_editor::fuzz
{
namespace
{
// Order matters: a position in this array is what byte 0 selects and what modelIndexOfFuzzModel
// maps to a model index, so reordering changes which model a stored seed reaches.
const std::array<const ControllerModel*, 15> models{
    &mivossModule, &nembraModule, &elvintModule, &hestraModule, &dovraModule,
    &ambrelModule, &bostinModule, &faskoModule,  &kavrinModule, &lomadiModule,
    &pelvoyModule, &ivraneModule, &jelborModule, &galdenModule, &cadrelModule,
};

// A model's document, files and transfers as the editor holds them, made
// once: building them is far dearer than what one input does with them.
struct ModelParts
{
    // Builds the environment with only a data center, file accessor and connection manager; every
    // other slot is passed as nullptr.
    explicit ModelParts(const ControllerModel& model)
    {
        DeviceId id;
        id.modelIndex = model.getModelIndex();
        environment = std::make_unique<DeviceEnvironment>(id, model.createDataCenter(), nullptr, nullptr,
                                                          model.createFileAccessor(), nullptr,
                                                          model.createConnectionManager(), nullptr, nullptr);
        // Copies the freshly created global image so runSettingsFileInput can restore it before
        // each read; a model whose data center has no global data leaves defaultGlobal empty.
        if (auto* global = environment->getDataCenter()->getGlobalData())
            defaultGlobal.assign(global->getData(), global->getData() + global->getSize());
    }

    DataCenter& dataCenter() const { return *environment->getDataCenter(); }
    FileAccessor& files() const { return *environment->getFileAccessor(); }

    std::unique_ptr<DeviceEnvironment> environment;
    // Default bytes of the global image, taken at construction.
    std::vector<uint8_t> defaultGlobal;
};

// Lazily builds and caches the parts for a position, which must be 0 to 14; both callers ensure
// this by taking byte 0 modulo the model count. The static array keeps each environment alive for
// the whole process, so construction cost is paid once per model.
ModelParts& partsOf(int position)
{
    static std::array<std::unique_ptr<ModelParts>, models.size()> parts;
    auto& p = parts[(size_t) position];
    if (p == nullptr)
    {
        // Classes of the message bus need the message manager, even unused.
        juce::MessageManager::getInstance();
        p = std::make_unique<ModelParts>(*models[(size_t) position]);
    }
    return *p;
}

// Maps kinds 0 to 5 to the connection manager's six transfer commands, and any other value falls
// to write global. Receive commands get the environment as their document, write commands the data
// center's current objects. The manager may return null when the model lacks a command, and the
// caller takes ownership of what is returned.
ConnectionCommandBase* createCommand(ModelParts& parts, int kind, int scene)
{
    auto& manager = *parts.environment->getConnectionManager();
    auto& center = parts.dataCenter();
    auto* document = parts.environment.get();
    switch (kind)
    {
    case 0:
        return manager.createReceiveSceneDataCommand(nullptr, document, scene);
    case 1:
        return manager.createReceiveSceneSetCommand(nullptr, document);
    case 2:
        return manager.createReceiveGlobalDataCommand(nullptr, document);
    case 3:
        // Always takes the data of scene 0; `scene` is handed to the command as its scene number.
        return manager.createWriteSceneDataCommand(nullptr, center.getSceneData(0), scene);
    case 4:
        return manager.createWriteSceneSetCommand(nullptr, center.getSceneSet());
    default:
        return manager.createWriteGlobalDataCommand(nullptr, center.getGlobalData());
    }
}

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

// Concatenates every scene's bytes in order, so a comparison covers the content of all scenes at
// once.
Bytes bytesOf(const SceneSet& set)
{
    Bytes bytes;
    for (int i = 0; i < set.getNumScenes(); ++i)
    {
        const auto scene = bytesOf(*set.getScene(i));
        bytes.insert(bytes.end(), scene.begin(), scene.end());
    }
    return bytes;
}

// Reads `file` into `target` with `read`; a refused file must leave the
// target exactly as it was, and what was accepted must come back the same
// when written and read again into `again` (which may be the target itself).
template <typename Target, typename Read, typename Write>
int readChecked(const uint8_t* file, size_t size, Target& target, Target& again, Read read, Write write)
{
    // Snapshot taken before reading, so a refused file can be checked for partial writes.
    const auto before = bytesOf(target);
    try
    {
        juce::MemoryInputStream stream(file, size, false);
        read(target, stream);
    }
    catch (const FileException&)
    {
        // A FileException with the target changed means a read was half applied before it refused;
        // trapping makes the fuzzer keep the input.
        if (bytesOf(target) != before)
            __builtin_trap();
        return 0;
    }
    const auto accepted = bytesOf(target);
    juce::MemoryOutputStream written;
    // Round trip: the accepted image is written and read into `again`, and any byte that differs
    // afterwards means writing lost or altered what reading accepted.
    write(target, written);
    juce::MemoryInputStream back(written.getData(), written.getDataSize(), false);
    read(again, back);
    if (bytesOf(again) != accepted)
        __builtin_trap();
    return 1;
}
} // namespace

// Reduces the position modulo the model count before indexing.
int modelIndexOfFuzzModel(int position)
{
    return models[(size_t) position % models.size()]->getModelIndex();
}

// Byte 0 splits into model = byte % 15 and kind = (byte / 15) % 6. For example, byte 47 gives
// model 47 % 15 = 2 (elvint) and kind 47 / 15 = 3, write scene data.
std::string runControllerTransferInput(const uint8_t* data, size_t size)
{
    // With fewer than two bytes there is no scene byte, so the result is no outcomes.
    if (size < 2)
        return {};
    auto& parts = partsOf(data[0] % (int) models.size());
    // Editors ask only for scenes the model has.
    const int scenes = std::max(1, parts.dataCenter().getSceneSet()->getNumScenes());
    std::unique_ptr<ConnectionCommandBase> command(
        createCommand(parts, (int) (data[0] / models.size()) % 6, data[1] % scenes));
    if (command == nullptr)
        return "-";
    // When the command is a ModeCheckedCommand, the transfer command it wraps is also reached
    // through `inner`, so replies can be sent straight to it.
    auto* outer = dynamic_cast<ControllerTransferCommand*>(command.get());
    auto* modeCheck = dynamic_cast<ModeCheckedCommand*>(command.get());
    auto* inner = modeCheck != nullptr ? dynamic_cast<ControllerTransferCommand*>(modeCheck->getWrappedCommand())
                                       : nullptr;
    // Every command the manager returns must be a ControllerTransferCommand at the outer level.
    if (outer == nullptr)
        __builtin_trap();

    std::string outcomes;
    size_t at = 2;
    // Each pass consumes one record: a phase byte, then the message up to the end messageEnd
    // reports.
    while (at < size)
    {
        const uint8_t phase = data[at];
        const size_t end = tessary_test::fuzz::messageEnd(data, size, at + 1);
        // Each reply in a buffer of its own size, as the MIDI client hands it.
        CZQBMidiMessage reply(data + at + 1, (int) (end - at - 1));
        at = end;

        // Bit 2 sends the reply to the wrapped command, or to the outer one when there is none;
        // bits 0-1 give the phase awaited. For example, phase byte 6 makes the inner command await
        // phase 2.
        auto* target = (phase & 4) != 0 && inner != nullptr ? inner : outer;
        target->awaitReplyIn(phase & 3);
        target->onSysExMessage(nullptr, reply);
        const int state = target->getReplyState();
        outcomes += state == ConnectionCommandBase::replyAccepted   ? 'a'
                    : state == ConnectionCommandBase::replyRejected ? 'r'
                                                                    : '.';
        // Progress must stay within 0 to 100, whatever replies arrived.
        if (target->getProgress() < 0 || target->getProgress() > 100)
            __builtin_trap();
        // Builds the status and detail texts after every reply so faults in forming them surface;
        // volatile keeps the calls from being optimised away.
        volatile int length = target->getStatusText().length() + command->getDetailText().length();
        (void) length;
    }
    return outcomes;
}

// Byte 0 splits into model = byte % 15 and file kind = (byte / 15) % 3. For example, byte 40 is
// model 10 (pelvoy) and kind 2, global data. Scene data and sets are read into fresh objects each
// time; global data is read into the model's one shared image.
int runSettingsFileInput(const uint8_t* data, size_t size)
{
    // An empty input has no selector byte; a one-byte input reads an empty file.
    if (size < 1)
        return 0;
    auto& parts = partsOf(data[0] % (int) models.size());
    auto& files = parts.files();
    auto& center = parts.dataCenter();
    const uint8_t* file = data + 1;
    const size_t fileSize = size - 1;

    switch ((data[0] / models.size()) % 3)
    {
    case 0:
    {
        // Two separate objects, so the reread fills one the first read never touched.
        std::unique_ptr<SceneData> scene(center.createSceneData()), again(center.createSceneData());
        return readChecked(
            file, fileSize, *scene, *again, [&](SceneData& s, juce::InputStream& in) { files.readSceneData(s, in); },
            [&](SceneData& s, juce::OutputStream& out) { files.writeSceneData(s, out); });
    }
    case 1:
    {
        std::unique_ptr<SceneSet> set(center.createSceneSet()), again(center.createSceneSet());
        return readChecked(
            file, fileSize, *set, *again, [&](SceneSet& s, juce::InputStream& in) { files.readSceneSet(s, in); },
            [&](SceneSet& s, juce::OutputStream& out) { files.writeSceneSet(s, out); });
    }
    default:
    {
        // Models without global data have no image to read into.
        auto* global = center.getGlobalData();
        if (global == nullptr)
            return -1;
        // Copies the construction-time bytes back into the shared global image.
        const auto reset = [&] { std::copy(parts.defaultGlobal.begin(), parts.defaultGlobal.end(), global->getData()); };
        // Resetting before reading keeps the before snapshot and the outcome independent of
        // earlier inputs.
        reset();
        const auto read = [&](GlobalData& g, juce::InputStream& in) { files.readGlobalData(g, in); };
        // Target and again are the same image here, so resetting inside write makes the reread
        // start from defaults, as a fresh object would.
        const auto write = [&](GlobalData& g, juce::OutputStream& out)
        {
            files.writeGlobalData(g, out);
            reset(); // read back into the default image
        };
        return readChecked(file, fileSize, *global, *global, read, write);
    }
    }
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_controller_transfers) || defined(TESSARY_FUZZ_TARGET_settings_files)
// Calls muteReaders once before the first input, for either target.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    return 0;
}
#endif

#if defined(TESSARY_FUZZ_TARGET_controller_transfers)
// A build defines at most one target, so only one LLVMFuzzerTestOneInput exists; libFuzzer expects
// 0, so the result is discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runControllerTransferInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_settings_files)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runSettingsFileInput(data, size);
    return 0;
}
#endif
