// The six keyboard controllers as the model list describes them: index,
// place in the list, names, files and family, and that each module's scene
// size agrees with the model table.

#include "support/KeyboardModels.h"

#include "support/ScopedEnvironment.h"

#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "midi/ModelTable.h"

#include <gtest/gtest.h>

using namespace keyboard_test;

namespace
{
// Expected values for one model: its index, its position in the supported-model list, family id,
// display name, and scene set file extension and description.
struct Description
{
    const char* model;
    int index;
    int listPosition;
    unsigned int familyId;
    const char* displayName;
    const char* extension;
    const char* description;
};

// clang-format off
const Description descriptions[] = {
    {"Ambrel", 15,  0, 0x102, "Ambrel",      ".ambrel_data", "Ambrel Scene Set File"},
    {"Dovra",  14,  4, 0x10A, "Dovra-37/61", ".dovra_data",  "Dovra Scene Data File"},
    {"Elvint", 10,  5, 0x111, "Elvint ",     ".elvint_data", "Elvint Scene Set File"},
    {"Hestra", 13,  3, 0x10B, "Hestra",      ".hestra_data", "Hestra Scene Data File"},
    {"Mivoss",  6, 12, 0x138, "Mivoss",      ".mivoss_data", "Mivoss Scene Data File"},
    {"Nembra",  7, 13, 0x139, "Nembra",      ".nembra_data", "Nembra Scene Data File"},
};
// clang-format on
} // namespace

// The language variable is set before the resources and model list are acquired, since the
// expected names and descriptions are English text.
TEST(KeyboardModelDescription, EachModelOffersOnlyItsSceneSetFile)
{
    tessary_test::ScopedEnvironment variables;
    variables.set("TESSARY_PREFERRED_LANGUAGE", "en-US");
    CZQBResource::acquire();
    auto* models = SupportedModels::acquire();
    const auto formats = models->createFileFormats();

    for (const auto& d : descriptions)
    {
        SCOPED_TRACE(d.model);
        const auto& module = keyboardModel(d.model);
        EXPECT_EQ(module.modelIndex, d.index);
        // The model table row for the module's index must exist and give the same scene size as
        // the module's spec.
        const auto* row = ModelTable::findRow(d.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->sceneSize, module.spec->sceneSize);

        // The list is checked to be long enough before the entry at listPosition is dereferenced.
        ASSERT_GT(models->size(), d.listPosition);
        const auto& info = *(models->begin() + d.listPosition)->get();
        EXPECT_EQ(info.getModelIndex(), d.index);
        EXPECT_EQ(info.getFamilyId(), d.familyId);
        EXPECT_EQ(info.getDisplayName(), d.displayName);
        // Each model has one scene and no global data, and offers only a scene set file.
        EXPECT_EQ(info.getSceneCount(), 1);
        EXPECT_FALSE(info.hasGlobalData());
        EXPECT_EQ(info.getSceneSetExtension(), d.extension);
        EXPECT_EQ(info.getSceneSetDescription(), d.description);
        EXPECT_TRUE(info.getSceneDataExtension().isEmpty());
        EXPECT_TRUE(info.getSceneDataDescription().isEmpty());
        EXPECT_TRUE(info.getGlobalDataExtension().isEmpty());
        EXPECT_TRUE(info.getGlobalDataDescription().isEmpty());

        // The file formats map the extension back to the model index and class it as a scene set
        // file, not a scene data file.
        EXPECT_EQ(formats->getModelIndex(d.extension), d.index);
        EXPECT_TRUE(formats->isSceneSetFile(d.extension));
        EXPECT_FALSE(formats->isSceneDataFile(d.extension));
    }

    // Released in the reverse order of acquiring.
    SupportedModels::release();
    CZQBResource::release();
}
