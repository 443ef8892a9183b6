/*
 * Checks the model table and the services built on it against fixed expectations. It covers the
 * per-model values from SupportedModels and the ModelTable rows, family-id lookup, list order
 * versus index order, and display names with and without the string resource service. It also
 * covers the extension-to-model map and the file browser filter. The fixture acquires the
 * SupportedModels instance before each test and releases it afterwards, so a test outside the
 * fixture sees no instance.
 */
#include "base/CZQBResource.h"
#include "framework/SupportedFileFilter.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "framework/SupportedModelsIterator.h"
#include "midi/ModelTable.h"

#include <gtest/gtest.h>

namespace
{
// One line per model: the values the rest of the editor relies on.
struct ExpectedModel
{
    // The model index used for every lookup; rows are listed in index order 0 to 17.
    int index;
    unsigned familyId;
    int scenes;
    bool global;
    // An empty extension marks a file kind the model does not have. Models 0 to 2 have none in
    // this table.
    const char* sceneDataExt;
    const char* sceneSetExt;
    const char* globalExt;
    // Ids in the order scene data, scene set, global data. Row 9 reuses row 8's ids.
    const char* chunkIds[3];
    // Byte sizes of one scene and of the global data, 0 where the model has no such data.
    int sceneSize;
    int globalSize;
};

// clang-format off
const ExpectedModel expectedModels[] = {
    { 0, 0x173,  0, false, "",             "",             "",             {"", "", ""},                         0,    0},
    { 1, 0x172,  0, false, "",             "",             "",             {"", "", ""},                         0,    0},
    { 2, 0x160,  0, false, "",             "",             "",             {"", "", ""},                         0,    0},
    { 3, 0x169, 16, true,  ".pelvoy_data", ".pelvoy_set",  ".pelvoy_glob", {"PELVScnD", "PELVScnS", "PELVGlbD"}, 500, 3667},
    { 4, 0x136,  8, true,  ".kavrin_data", ".kavrin_set",  ".kavrin_glob", {"KAVRScnD", "KAVRScnS", "KAVRGlbD"}, 240,  128},
    { 5, 0x137,  5, true,  ".lomadi_data", ".lomadi_set",  ".lomadi_glob", {"LOMAScnD", "LOMAScnS", "LOMAGlbD"}, 560,  128},
    { 6, 0x138,  1, false, "",             ".mivoss_data", "",             {"MIVOSSnD", "MIVOSSnS", ""},         256,    0},
    { 7, 0x139,  1, false, "",             ".nembra_data", "",             {"NEMBRSnD", "NEMBRSnS", ""},         256,    0},
    { 8, 0x11C, 16, true,  ".ivrane_data", ".ivrane_set",  ".ivrane_glob", {"IVRAScnD", "IVRAScnS", "IVRAGlbD"}, 640,   88},
    { 9, 0x127, 16, true,  ".jelbor_data", ".jelbor_set",  ".jelbor_glob", {"IVRAScnD", "IVRAScnS", "IVRAGlbD"}, 640,  104},
    {10, 0x111,  1, false, "",             ".elvint_data", "",             {"ELVIScnD", "ELVIScnS", ""},          64,    0},
    {11, 0x112,  4, true,  ".fasko_data",  ".fasko_set",   ".fasko_glob",  {"FASKScnD", "FASKScnS", "FASKGlbD"},  97,   47},
    {12, 0x113,  1, false, "",             ".galden_data", "",             {"GALDScnD", "GALDScnS", ""},         339,    0},
    {13, 0x10B,  1, false, "",             ".hestra_data", "",             {"HESTScnD", "HESTScnS", ""},         256,    0},
    {14, 0x10A,  1, false, "",             ".dovra_data",  "",             {"DOVRScnD", "DOVRScnS", ""},         256,    0},
    {15, 0x102,  1, false, "",             ".ambrel_data", "",             {"AMBRScnD", "AMBRScnS", ""},         256,    0},
    {16, 0x103,  4, true,  ".bostin_data", ".bostin_set",  ".bostin_glob", {"BOSTScnD", "BOSTScnS", "BOSTGlbD"}, 240,   64},
    {17, 0x104,  4, false, ".cadrel_data", ".cadrel_set",  "",             {"CADRScnD", "CADRScnS", ""},         256,    0},
};
// clang-format on

class ModelTableTest : public ::testing::Test
{
protected:
    // Each acquire is paired with the release in TearDown, so no instance outlives the test.
    void SetUp() override { models = SupportedModels::acquire(); }
    void TearDown() override { SupportedModels::release(); }

    SupportedModels* models = nullptr;
};
} // namespace

TEST_F(ModelTableTest, EveryModelAnswersItsRow)
{
    // There are 18 models, indices 0 to 17, which is why findRow(18) below must return null.
    ASSERT_EQ(models->size(), 18);
    for (const auto& expected : expectedModels)
    {
        SCOPED_TRACE(expected.index);
        auto* model = models->findModel(expected.index);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getModelIndex(), expected.index);
        EXPECT_EQ(model->getFamilyId(), expected.familyId);
        EXPECT_EQ(model->getSceneCount(), expected.scenes);
        EXPECT_EQ(model->hasGlobalData(), expected.global);
        EXPECT_EQ(model->getSceneDataExtension(), juce::String(expected.sceneDataExt));
        EXPECT_EQ(model->getSceneSetExtension(), juce::String(expected.sceneSetExt));
        EXPECT_EQ(model->getGlobalDataExtension(), juce::String(expected.globalExt));

        auto* row = ModelTable::findRow(expected.index);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->sceneDataChunkId, expected.chunkIds[0]);
        EXPECT_STREQ(row->sceneSetChunkId, expected.chunkIds[1]);
        EXPECT_STREQ(row->globalDataChunkId, expected.chunkIds[2]);
        EXPECT_EQ(row->sceneSize, expected.sceneSize);
        EXPECT_EQ(row->globalSize, expected.globalSize);
        // The reverse lookup from family id lands on the same index, so no two rows share a family
        // id.
        EXPECT_EQ(modelIndexFromFamilyId(expected.familyId), expected.index);
    }
    EXPECT_EQ(ModelTable::findRow(-1), nullptr);
    EXPECT_EQ(ModelTable::findRow(18), nullptr);
}

TEST_F(ModelTableTest, FamilyIdLookUp)
{
    EXPECT_EQ(modelIndexFromFamilyId(0x169), 3);
    // An id missing from the table and id 0 both give -1.
    EXPECT_EQ(modelIndexFromFamilyId(0x101), -1);
    EXPECT_EQ(modelIndexFromFamilyId(0), -1);
}

TEST_F(ModelTableTest, ListOrderDiffersFromIndexOrder)
{
    // Range iteration over SupportedModels yields this list order. SupportedModelsIterator instead
    // yields indices 0 to 17 in turn.
    const int listOrder[] = {15, 16, 17, 13, 14, 10, 11, 12, 8, 9, 4, 5, 6, 7, 2, 3, 1, 0};
    int position = 0;
    for (const auto& model : *models)
        EXPECT_EQ(model->getModelIndex(), listOrder[position++]);

    SupportedModelsIterator iterator(*models);
    for (int index = 0; index < 18; ++index)
    {
        auto* model = iterator.next();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getModelIndex(), index);
    }
    // After the last model the iterator returns null; it does not wrap around.
    EXPECT_EQ(iterator.next(), nullptr);
}

TEST_F(ModelTableTest, DisplayNames)
{
    // Models 0 and 1 have plain names. Index 18 lies past the table and gives an empty string.
    EXPECT_EQ(SupportedModels::getDisplayName(0), "Rusvel");
    EXPECT_EQ(SupportedModels::getDisplayName(1), "Quarro");
    EXPECT_EQ(SupportedModels::getDisplayName(18), juce::String());

    // Without the string service a key stands for its text; with it, the table's text.
    EXPECT_EQ(SupportedModels::getDisplayName(2), getLocalisedText("DeviceName_Orlisk"));
    CZQBResource::acquire();
    // Both sides go through getLocalisedText, so this checks that getDisplayName looks up the same
    // key once the service is loaded.
    EXPECT_EQ(SupportedModels::getDisplayName(2), getLocalisedText("DeviceName_Orlisk"));
    // A plain name does not change when the service is loaded.
    EXPECT_EQ(SupportedModels::getDisplayName(0), "Rusvel");
    CZQBResource::release();
}

TEST(SupportedModelsService, DisplayNameIsEmptyWithoutTheService)
{
    // Outside the fixture no SupportedModels instance exists, so even model 0 has an empty display
    // name.
    ASSERT_EQ(SupportedModels::getInstance(), nullptr);
    EXPECT_EQ(SupportedModels::getDisplayName(0), juce::String());
}

TEST_F(ModelTableTest, ExtensionMap)
{
    const auto formats = models->createFileFormats();
    EXPECT_EQ(formats->getModelIndex(".pelvoy_set"), 3);
    // The lookup is case sensitive, and an empty extension matches no model.
    EXPECT_EQ(formats->getModelIndex(".PELVOY_SET"), -1);
    EXPECT_EQ(formats->getModelIndex(""), -1);
    // Models 0 to 2 still map from their own extensions, although their rows above hold none.
    EXPECT_EQ(formats->getModelIndex(".orlk"), 2);
    EXPECT_EQ(formats->getModelIndex(".qvro"), 1);
    EXPECT_EQ(formats->getModelIndex(".rusvelmk2"), 0);

    // For a one-scene model the _data extension is its scene-set extension, so it counts as a set
    // file and not as a scene-data file.
    EXPECT_TRUE(formats->isSceneSetFile(".ambrel_data"));
    EXPECT_FALSE(formats->isSceneDataFile(".ambrel_data"));
    EXPECT_TRUE(formats->isSceneDataFile(".cadrel_data"));
    EXPECT_TRUE(formats->isGlobalDataFile(".bostin_glob"));
    EXPECT_FALSE(formats->isSceneSetFile(".orlk"));
    EXPECT_FALSE(formats->isSceneSetFile(".nothing"));
}

TEST_F(ModelTableTest, BrowserFilter)
{
    struct Case
    {
        const char* path;
        bool hasEnvironment;
        int currentModel;
        bool shown;
    };
    // Scene-set files are shown whatever the current model is. Global and scene-data files are
    // shown only for the current model. The extension comparison is case sensitive, and without an
    // environment nothing is shown.
    const Case cases[] = {
        {"/home/u/a.ambrel_data", true, 15, true},
        {"/home/u/a.ambrel_data", true, 3, true}, // scene sets of every model
        {"/home/u/a.bostin_glob", true, 3, false},
        {"/home/u/a.bostin_glob", true, 16, true},
        {"/home/u/a.bostin_data", true, 16, true},
        {"/home/u/a.PELVOY_SET", true, 3, false},
        {"/home/u.pelvoy_set/readme", true, 3, false}, // dot only in a folder name
        {"/home/u/a.pelvoy_set", false, -1, false},    // no environment yet
        {"/home/u/p.orlk", true, 2, true},
        {"/home/u/p.orlk", true, 3, false},
        {"/home/u/p.txt", true, 3, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SupportedFileFilter::isSuitable(c.path, models, c.hasEnvironment, c.currentModel), c.shown);
    }
    // With no models object, no file is suitable.
    EXPECT_FALSE(SupportedFileFilter::isSuitable("/a.pelvoy_set", nullptr, true, 3));
    // The extension is taken only from the last path segment and after its last dot, so a dot in a
    // folder name gives none and a double extension gives ".gz".
    EXPECT_EQ(SupportedFileFilter::extensionOf("/x.y/z"), juce::String());
    EXPECT_EQ(SupportedFileFilter::extensionOf("/x/z.tar.gz"), ".gz");

    SupportedFileFilter filter("TessaryEditorSupportedFileFilter");
    // The description is the text the filter was constructed with.
    EXPECT_EQ(filter.getDescription(), "TessaryEditorSupportedFileFilter");
    EXPECT_TRUE(filter.isDirectorySuitable(juce::File("/tmp")));
}
