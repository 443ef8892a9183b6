/*
 * Holds the fixed data for all 18 models in one constant array, laid out so that each row's index
 * equals its position. findRow reads a row by that position, rows() hands out the whole array, and
 * modelIndexFromFamilyId searches it by family id. Rows 0 to 2 have no scenes, sizes, chunk ids or
 * data extensions, only an own file extension. The other rows carry sizes, extensions, chunk ids
 * and description keys, with empty texts where a model has none; for example, every row with
 * hasGlobalData false has a global size of 0 and no global chunk id or extension.
 */
#include "midi/ModelTable.h"

namespace
{
// clang-format off
constexpr ModelTableRow modelRows[ModelTable::numModels] = {
//   idx name      family scn glob   scnB  glbB  scene-data ext   scene-set ext    global ext       data id     set id      global id   display key           literal   small image           list icon         data description                        set description                         global description                       own ext
    { 0, "Rusvel", 0x173,  0, false,    0,    0, "",              "",              "",              "",         "",         "",         "",                   "Rusvel", "",                   "rusvelListIcon", "",                                     "",                                     "",                                      ".rusvelmk2" },
    { 1, "Quarro", 0x172,  0, false,    0,    0, "",              "",              "",              "",         "",         "",         "",                   "Quarro", "",                   "quarroListIcon", "",                                     "",                                     "",                                      ".qvro" },
    { 2, "Orlisk", 0x160,  0, false,    0,    0, "",              "",              "",              "",         "",         "",         "DeviceName_Orlisk",  "",       "",                   "orliskListIcon", "",                                     "",                                     "",                                      ".orlk" },
    { 3, "Pelvoy", 0x169, 16, true,   500, 3667, ".pelvoy_data",  ".pelvoy_set",   ".pelvoy_glob",  "PELVScnD", "PELVScnS", "PELVGlbD", "DeviceName_Pelvoy",  "",       "pelvoySmallImage",   "pelvoyListIcon", "FileDescription_PelvoySceneData",      "FileDescription_PelvoySceneSet",       "FileDescription_PelvoyGlobalData",      "" },
    { 4, "Kavrin", 0x136,  8, true,   240,  128, ".kavrin_data",  ".kavrin_set",   ".kavrin_glob",  "KAVRScnD", "KAVRScnS", "KAVRGlbD", "DeviceName_Kavrin",  "",       "kavrinSmallImage",   "kavrinListIcon", "FileDescription_KavrinSceneData",      "FileDescription_KavrinSceneSet",       "FileDescription_KavrinGlobalData",      "" },
    { 5, "Lomadi", 0x137,  5, true,   560,  128, ".lomadi_data",  ".lomadi_set",   ".lomadi_glob",  "LOMAScnD", "LOMAScnS", "LOMAGlbD", "DeviceName_Lomadi",  "",       "lomadiSmallImage",   "lomadiListIcon", "FileDescription_LomadiSceneData",      "FileDescription_LomadiSceneSet",       "FileDescription_LomadiGlobalData",      "" },
    { 6, "Mivoss", 0x138,  1, false,  256,    0, "",              ".mivoss_data",  "",              "MIVOSSnD", "MIVOSSnS", "",         "DeviceName_Mivoss",  "",       "MivossSmallImage",   "mivossListIcon", "",                                     "FileDescription_MivossSceneData",      "",                                      "" },
    { 7, "Nembra", 0x139,  1, false,  256,    0, "",              ".nembra_data",  "",              "NEMBRSnD", "NEMBRSnS", "",         "DeviceName_Nembra",  "",       "NembraSmallImage",   "nembraListIcon", "",                                     "FileDescription_NembraSceneData",      "",                                      "" },
    { 8, "Ivrane", 0x11C, 16, true,   640,   88, ".ivrane_data",  ".ivrane_set",   ".ivrane_glob",  "IVRAScnD", "IVRAScnS", "IVRAGlbD", "DeviceName_Ivrane",  "",       "ivraneSmallImage",   "ivraneListIcon", "",                                     "FileDescription_IvraneSceneData",      "",                                      "" },
    { 9, "Jelbor", 0x127, 16, true,   640,  104, ".jelbor_data",  ".jelbor_set",   ".jelbor_glob",  "IVRAScnD", "IVRAScnS", "IVRAGlbD", "DeviceName_Jelbor",  "",       "jelborSmallImage",   "jelborListIcon", "",                                     "FileDescription_JelborSceneData",      "",                                      "" },
    {10, "Elvint", 0x111,  1, false,   64,    0, "",              ".elvint_data",  "",              "ELVIScnD", "ELVIScnS", "",         "DeviceName_Elvint",  "",       "elvintSmallImage",   "elvintListIcon", "",                                     "FileDescription_ElvintSceneData",      "",                                      "" },
    {11, "Fasko",  0x112,  4, true,    97,   47, ".fasko_data",   ".fasko_set",    ".fasko_glob",   "FASKScnD", "FASKScnS", "FASKGlbD", "DeviceName_Fasko",   "",       "faskoSmallImage",    "faskoListIcon",  "FileDescription_FaskoSceneData",       "FileDescription_FaskoSceneSet",        "FileDescription_FaskoGlobalData",       "" },
    {12, "Galden", 0x113,  1, false,  339,    0, "",              ".galden_data",  "",              "GALDScnD", "GALDScnS", "",         "DeviceName_Galden",  "",       "galdenSmallImage",   "galdenListIcon", "",                                     "FileDescription_GaldenSceneData",      "",                                      "" },
    {13, "Hestra", 0x10B,  1, false,  256,    0, "",              ".hestra_data",  "",              "HESTScnD", "HESTScnS", "",         "DeviceName_Hestra",  "",       "HestraSmallImage",   "hestraListIcon", "",                                     "FileDescription_HestraSceneData",      "",                                      "" },
    {14, "Dovra",  0x10A,  1, false,  256,    0, "",              ".dovra_data",   "",              "DOVRScnD", "DOVRScnS", "",         "DeviceName_Dovra",   "",       "DovraSmallImage",    "dovraListIcon",  "",                                     "FileDescription_DovraSceneData",       "",                                      "" },
    {15, "Ambrel", 0x102,  1, false,  256,    0, "",              ".ambrel_data",  "",              "AMBRScnD", "AMBRScnS", "",         "DeviceName_Ambrel",  "",       "ambrelSmallImage",   "ambrelListIcon", "",                                     "FileDescription_AmbrelSceneData",      "",                                      "" },
    {16, "Bostin", 0x103,  4, true,   240,   64, ".bostin_data",  ".bostin_set",   ".bostin_glob",  "BOSTScnD", "BOSTScnS", "BOSTGlbD", "DeviceName_Bostin",  "",       "bostinSmallImage",   "bostinListIcon", "FileDescription_BostinSceneData",      "FileDescription_BostinSceneSet",       "FileDescription_BostinGlobalData",      "" },
    {17, "Cadrel", 0x104,  4, false,  256,    0, ".cadrel_data",  ".cadrel_set",   "",              "CADRScnD", "CADRScnS", "",         "DeviceName_Cadrel",  "",       "cadrelSmallImage",   "cadrelListIcon", "FileDescription_CadrelSceneData",      "FileDescription_CadrelSceneSet",       "",                                      "" },
};
// clang-format on
} // namespace

std::span<const ModelTableRow> ModelTable::rows()
{
    // The array's size is fixed by numModels, so more than 18 rows do not compile. Fewer rows
    // would leave value-initialised trailing rows with null texts and zero fields in the span.
    return modelRows;
}

const ModelTableRow* ModelTable::findRow(int modelIndex)
{
    // The bounds check keeps callers from reading past the array: -1 or 18 give nullptr, while 17
    // gives the Cadrel row.
    if (modelIndex < 0 || modelIndex >= numModels)
        return nullptr;
    // Indexing by position works only because each row's index field matches its place in the
    // array, as every row of the table does.
    return &modelRows[modelIndex];
}

int modelIndexFromFamilyId(unsigned int familyId)
{
    // A linear scan over the 18 rows. The family ids in the table are all different, so the first
    // match is the only one; for example, 0x137 returns 5.
    for (const auto& row : modelRows)
        if (row.familyId == familyId)
            return row.index;
    // An unmatched id returns -1, which findRow in turn answers with nullptr.
    return -1;
}
