// Controller models of other shapes than the keyboard controllers', made of
// the controller layer's classes alone: the model table's row gives the scene
// count, the sizes and the global data, the model double its protocol.

#include "support/GuiControllerStandIn.h"
#include "support/ScopedStringTable.h"
#include "support/TransferBench.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileAccessor.h"
#include "framework/GlobalData.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/Data.h"
#include "midi/ModelTable.h"
#include "models/controller/ControllerDataCenter.h"
#include "models/controller/ControllerFileAccessor.h"
#include "models/controller/ControllerModule.h"
#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/controller/ControllerSysExGenerator.h"
#include "models/keyboard/KeyboardSceneDataAccessor.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
namespace models = tessary_test::controller_models;
using tessary_test::SimulatedController;
using tessary_test::TransferBench;
using Bytes = SimulatedController::Bytes;

// A model of the row of the simulated device's model, with default images
// of the row's sizes and the device's protocol.
struct Shape
{
    // Member order matters here: row is bound before the images, which take their sizes from it,
    // and both images are built before spec, which keeps pointers to their bytes as the default
    // scene and global images. The seeds 11 and 23 make the two defaults differ from each other
    // and from the images the tests later fill in.
    explicit Shape(const tessary_test::ControllerModelSpec& simulated)
        : device(simulated), row(*ModelTable::findRow(simulated.modelIndex)),
          sceneImage(SimulatedController::makeImage(row.sceneSize, 11)),
          globalImage(SimulatedController::makeImage(row.globalSize, 23)),
          spec{row.index,
               row.sceneSize,
               sceneImage.data(),
               "AmbrelParameterStrings",
               ControllerSubIdSource::fixed,
               0,
               0,
               {},
               {},
               {},
               tessary_test::protocolOf(simulated),
               globalImage.data()}
    {
    }
    // Copying is refused because spec points into this Shape's own sceneImage and globalImage, so
    // a copy's spec would still point at the original's bytes.
    Shape(const Shape&) = delete;

    const tessary_test::ControllerModelSpec& device;
    // The model table's row of the simulated model; its sizes shape the default images and its
    // scene count is what the assembled document must have.
    const ModelTableRow& row;
    // These must live as long as spec, which reads the default images through raw pointers into
    // them.
    const Bytes sceneImage;
    const Bytes globalImage;
    const ControllerModelSpec spec;
};

// Several scenes with global data in the first generation, in the second
// with the mode check, and in the first with its mode check and scene change.
constexpr int numShapes = 3;
// The array is a function-local static, built on first use, so the pointers in each spec stay
// valid for the rest of the run. n indexes it directly, so it must be 0, 1 or 2.
const Shape& shape(int n)
{
    static const Shape shapes[numShapes] = {Shape(models::bostin), Shape(models::kavrin), Shape(models::fasko)};
    return shapes[n];
}

// The scene type is a template on N so that each shape gets its own class for
// ControllerDataCenter. Every new scene starts as a copy of shape N's sceneImage.
template <int N> class ShapeScene final : public DefaultImageSceneData
{
public:
    ShapeScene() : DefaultImageSceneData(shape(N).spec.defaultImage, shape(N).spec.sceneSize) {}
};

// The rules that are every model's own: here every parameter applies and the
// panel wheel changes none.
class ShapeSceneAccessor final : public KeyboardSceneDataAccessor
{
public:
    // The keyboard base gets a parameter table built from this model's spec and the scene that
    // serves as its defaults.
    ShapeSceneAccessor(const ControllerModelSpec& modelSpec, StringTable* texts, SceneData* defaults)
        : KeyboardSceneDataAccessor(modelSpec, new KeyboardSceneParameterTable(modelSpec), texts, defaults)
    {
    }
    // Every parameter counts as enabled in any scene, whatever the indices.
    bool isEnabled(const SceneData*, int, int, int) const override { return true; }
    // Returning false reports no parameter for the wheel, and the output argument is left
    // untouched.
    bool getWheelParameter(int&, const SceneData*, int, int, int) const override { return false; }
};

class ShapeGlobalAccessor final : public GlobalParameterDataAccessor
{
public:
    // The defaults come from createControllerGlobalData on the same spec that holds the shape's
    // global image.
    ShapeGlobalAccessor(const ControllerModelSpec& modelSpec, StringTable* texts)
        : GlobalParameterDataAccessor(modelSpec.modelIndex, new KeyboardSceneParameterTable(modelSpec), texts,
                                      createControllerGlobalData(modelSpec), ValueTextWithoutData::empty)
    {
    }
    // As with scenes, every global parameter is enabled.
    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }
};

// The factories are captureless lambdas, so the shape can only reach them as the template argument
// N. The module is a static built once per N, but each factory makes a fresh part on every call,
// all from shape(N).spec.
template <int N> const ControllerModule& moduleOf()
{
    static const ControllerModule module{
        shape(N).spec,
        {
            [] { return static_cast<DataCenter*>(new ControllerDataCenter<ShapeScene<N>, SceneSet>(shape(N).spec)); },
            [](StringTable* strings)
            {
                // Each scene accessor owns its own new default scene rather than sharing one.
                return static_cast<SceneDataAccessor*>(
                    new ShapeSceneAccessor(shape(N).spec, strings, new ShapeScene<N>()));
            },
            [] { return static_cast<FileAccessor*>(new ControllerFileAccessor(shape(N).spec)); },
            [] { return static_cast<ConnectionManager*>(new ControllerSpecConnectionManager(shape(N).spec)); },
            [] { return static_cast<SysExGenerator*>(new ControllerSysExGenerator(shape(N).spec)); },
            [](StringTable* strings)
            { return static_cast<GuiController*>(new tessary_test::GuiControllerStandIn(strings)); },
            [](StringTable* strings)
            {
                return static_cast<GlobalParameterDataAccessor*>(new ShapeGlobalAccessor(shape(N).spec, strings));
            },
        },
    };
    return module;
}

// This maps the runtime index to the three compile-time modules. The first call instantiates all
// three.
const ControllerModule& module(int n)
{
    static const ControllerModule* modules[numShapes] = {&moduleOf<0>(), &moduleOf<1>(), &moduleOf<2>()};
    return *modules[n];
}

// The factory returns a raw pointer; wrapping it here gives the caller sole ownership of the
// environment.
std::unique_ptr<DeviceEnvironment> assemble(int n, const DeviceId& id)
{
    return std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(module(n), id));
}

Bytes imageOf(const Data& data)
{
    const auto* bytes = data.getData();
    return Bytes(bytes, bytes + data.getSize());
}

// The same seed and size always give the same bytes, so a filled image can be told from the
// defaults made with seeds 11 and 23.
void fill(Data& data, int seed)
{
    const auto image = SimulatedController::makeImage(data.getSize(), seed);
    std::memcpy(data.getData(), image.data(), image.size());
}

// Files shorter than 8 bytes give an empty string, so the comparison with the row's chunk id fails
// instead of reading past the written data.
juce::String chunkIdOf(const juce::MemoryOutputStream& file)
{
    return file.getDataSize() < 8 ? juce::String() : juce::String::fromUTF8((const char*) file.getData(), 8);
}

// The string table stays in place for the whole of each test, while environments are assembled and
// used.
class ControllerLayer : public ::testing::Test
{
protected:
    tessary_test::ScopedStringTable texts;
};
} // namespace

TEST_F(ControllerLayer, AModelTakesItsShapeFromItsModelTableRow)
{
    for (int n = 0; n < numShapes; ++n)
    {
        const auto& row = shape(n).row;
        SCOPED_TRACE(row.name);
        DeviceId id;
        id.modelIndex = row.index;
        auto environment = assemble(n, id);
        ASSERT_NE(environment, nullptr);

        auto* dataCenter = environment->getDataCenter();
        auto* sceneSet = dataCenter->getSceneSet();
        ASSERT_EQ(sceneSet->getNumScenes(), row.sceneCount);
        for (int i = 0; i < row.sceneCount; ++i)
            EXPECT_EQ(imageOf(*sceneSet->getScene(i)), shape(n).sceneImage);
        ASSERT_NE(dataCenter->getGlobalData(), nullptr);
        EXPECT_EQ(imageOf(*dataCenter->getGlobalData()), shape(n).globalImage);
        EXPECT_NE(environment->getGlobalParameterDataAccessor(), nullptr);

        // Every file kind of the row, under its chunk ids, back unchanged.
        auto& files = *environment->getFileAccessor();
        // Distinct seeds per scene and for the global data make every image differ from its
        // default. A read that left an image untouched would then fail the comparisons below.
        for (int i = 0; i < row.sceneCount; ++i)
            fill(*sceneSet->getScene(i), 40 + i);
        fill(*dataCenter->getGlobalData(), 90);
        juce::MemoryOutputStream setFile, sceneFile, globalFile;
        files.writeSceneSet(*sceneSet, setFile);
        // The last scene is written so that reading it into a fresh default scene shows its bytes
        // came from the file.
        files.writeSceneData(*sceneSet->getScene(row.sceneCount - 1), sceneFile);
        files.writeGlobalData(*dataCenter->getGlobalData(), globalFile);
        EXPECT_EQ(chunkIdOf(setFile), row.sceneSetChunkId);
        EXPECT_EQ(chunkIdOf(sceneFile), row.sceneDataChunkId);
        EXPECT_EQ(chunkIdOf(globalFile), row.globalDataChunkId);

        // The loaded document starts from the module's defaults and is read with the environment's
        // own file accessor.
        std::unique_ptr<DataCenter> loaded(module(n).createDataCenter());
        // false means the input streams read the output streams' buffers in place, and those
        // buffers outlive them in this scope.
        juce::MemoryInputStream setIn(setFile.getData(), setFile.getDataSize(), false),
            sceneIn(sceneFile.getData(), sceneFile.getDataSize(), false),
            globalIn(globalFile.getData(), globalFile.getDataSize(), false);
        files.readSceneSet(*loaded->getSceneSet(), setIn);
        for (int i = 0; i < row.sceneCount; ++i)
            EXPECT_EQ(imageOf(*loaded->getSceneSet()->getScene(i)), imageOf(*sceneSet->getScene(i)));
        std::unique_ptr<SceneData> single(loaded->createSceneData());
        files.readSceneData(*single, sceneIn);
        EXPECT_EQ(imageOf(*single), imageOf(*sceneSet->getScene(row.sceneCount - 1)));
        files.readGlobalData(*loaded->getGlobalData(), globalIn);
        EXPECT_EQ(imageOf(*loaded->getGlobalData()), imageOf(*dataCenter->getGlobalData()));
    }
}

// Scene sets and global data go both ways in the model's protocol, against a
// simulated device of the row's model on the virtual MIDI service.
TEST_F(ControllerLayer, EveryShapeReceivesAndWritesItsScenesAndGlobalData)
{
    // Each shape gets its own bench and simulated device. The bench's environment is swapped for
    // one assembled from this shape's module under the bench's device id.
    for (int n = 0; n < numShapes; ++n)
    {
        SCOPED_TRACE(shape(n).row.name);
        TransferBench bench(shape(n).device);
        bench.replaceEnvironment(assemble(n, bench.deviceId()));
        ASSERT_NE(bench.environment(), nullptr);
        auto& commands = *bench.environment()->getConnectionManager();
        const int scenes = shape(n).row.sceneCount;

        // The lambda owns the command and deletes it after the run. A null command gives -1, so
        // the ASSERT_EQ against 0 fails instead of running nothing.
        auto run = [&bench](ConnectionCommandBase* made)
        {
            std::unique_ptr<ConnectionCommandBase> command(made);
            return command != nullptr ? bench.run(command.get()).result : -1;
        };
        ASSERT_EQ(run(commands.createReceiveSceneSetCommand(bench.client(), bench.environment())), 0);
        ASSERT_EQ(run(commands.createReceiveGlobalDataCommand(bench.client(), bench.environment())), 0);
        for (int i = 0; i < scenes; ++i)
            EXPECT_EQ(bench.sceneBytes(i), bench.device().getScene(i));
        EXPECT_EQ(bench.globalBytes(), bench.device().getGlobal());
        // The received global data must differ from the shape's default image, which proves the
        // receive replaced it.
        EXPECT_NE(bench.globalBytes(), shape(n).globalImage);

        // New images with seeds 300 and up and 399 differ from what was just received, so the
        // device only matches after the writes have carried them over.
        for (int i = 0; i < scenes; ++i)
            bench.setSceneBytes(i, SimulatedController::makeImage(shape(n).row.sceneSize, 300 + i));
        bench.setGlobalBytes(SimulatedController::makeImage(shape(n).row.globalSize, 399));
        auto* dataCenter = bench.dataCenter();
        ASSERT_EQ(run(commands.createWriteSceneSetCommand(bench.client(), dataCenter->getSceneSet())), 0);
        ASSERT_EQ(run(commands.createWriteGlobalDataCommand(bench.client(), dataCenter->getGlobalData())), 0);
        for (int i = 0; i < scenes; ++i)
            EXPECT_EQ(bench.device().getScene(i), bench.sceneBytes(i));
        EXPECT_EQ(bench.device().getGlobal(), bench.globalBytes());
    }
}
