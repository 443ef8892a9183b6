// The Pelvoy's documents: default images, both parameter tables row by row,
// the accessors' own rules, the names, the chord-set rename, the settings
// files and the dumps, byte for byte.

#include "support/ControllerTesting.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileException.h"
#include "framework/GuiController.h"
#include "framework/ModelInformation.h"
#include "framework/SceneData.h"
#include "framework/SupportedModels.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyModule.h"
#include "models/pelvoy/PelvoyParameterTables.h"
#include "models/pelvoy/PelvoyTransfers.h"
#include "models/pelvoy/SetChordSetNameAction.h"

#include <gtest/gtest.h>

namespace pelvoy_data_test
{

using controller_test::sha256Hex;
using Bytes = std::vector<std::uint8_t>;

namespace
{
// Worked out from the image layouts and the file and dump formats by a
// separate script, not by the code under test.
constexpr const char* sceneDigest = "f31ee3a026dd1458acb794e8888d3989fac3a8a73fd3a53653c283272cb427a4";
// Each digest is the SHA-256 hex of a whole image, file or dump, compared with `digestOf` below.
constexpr const char* globalDigest = "db6c84dbc2f4ae3efeaa5e7541ab5f035dd23fe6e57c2cdb2a62c1e3308f02e9";
constexpr const char* sceneFileDigest = "618df7e9ff04923cac076fe4abaeeb509b5f72d20d972ee5668e6c124392b8b1";
constexpr const char* setFileDigest = "7e926628a7def1cfcf8cab7f34192f28dae5d208a30ddfed83e3c0ce8b902abe";
constexpr const char* globalFileDigest = "1a3e8bca92e88ef5070f44ac887986fab523feb0094dd4709b2173ddb88ccbd2";
constexpr const char* sceneDumpDigest = "10f3a253b37d5cf89b52596523c4b92b32725962db455c4b6c2abc7a94827fc1";
constexpr const char* globalDumpDigest = "846a1fe551dcd4d193b768683ee079d3f4f4c72b82fbb81ef6da2792351d7180";

// Hashes every byte of the image, so any single changed byte alters the digest.
std::string digestOf(const Data& data)
{
    return sha256Hex(data.getData(), (size_t) data.getSize());
}

std::string digestOf(const juce::MemoryBlock& block)
{
    return sha256Hex(block.getData(), block.getSize());
}

Bytes bytesOf(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

// The accessors over the embedded string table.
class PelvoyAccessors : public ::testing::Test
{
protected:
    // The resource service is acquired before the string table is loaded, since the table is read
    // through it.
    PelvoyAccessors()
    {
        // The string table is read through the resource service.
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>("PelvoyParameterStrings");
        scene = std::make_unique<PelvoySceneDataAccessor>(strings.get());
        global = std::make_unique<PelvoyGlobalParameterDataAccessor>(strings.get());
    }
    // Both accessors are built over the raw table pointer, so they are freed before the table, and
    // the service is released last.
    ~PelvoyAccessors() override
    {
        scene.reset();
        global.reset();
        strings.reset();
        CZQBResource::release();
    }

    std::unique_ptr<StringTable> strings;
    std::unique_ptr<PelvoySceneDataAccessor> scene;
    std::unique_ptr<PelvoyGlobalParameterDataAccessor> global;
    // Every test gets fresh default images.
    std::unique_ptr<PelvoySceneData> sceneData = std::make_unique<PelvoySceneData>();
    std::unique_ptr<PelvoyGlobalData> globalData = std::make_unique<PelvoyGlobalData>();
};

// Like the Lomadi rows, with `offset` added for the row's value offset.
struct RowCase
{
    int group, element, parameter;
    int id, byte, min, max, offset, kind;
    const char* list;
};

// Checks each row's fields, and that every row covers a whole byte with no shift. An ASSERT
// failure returns only from this helper, and the trace names the address.
void expectRows(const SceneParameterTable& table, const std::vector<RowCase>& cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "group " << c.group << " element " << c.element << " parameter " << c.parameter);
        ParameterRow row;
        ASSERT_TRUE(table.lookUp(row, c.group, c.element, c.parameter));
        EXPECT_EQ(row.id, c.id);
        EXPECT_EQ(row.byteOffset, c.byte);
        EXPECT_EQ(row.bitShift, 0);
        EXPECT_EQ(row.bitMask, 255);
        EXPECT_EQ(row.min, c.min);
        EXPECT_EQ(row.max, c.max);
        EXPECT_EQ(row.valueOffset, c.offset);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_STREQ(row.valueList, c.list);
    }
}

// These are short names for the row kinds used in the tables below.
constexpr int N = ParameterRow::kindNumber;
constexpr int C = ParameterRow::kindCharacter;
constexpr int L = ParameterRow::kindChoice;
} // namespace

TEST(PelvoyData, DefaultImagesSetsAndDataCenter)
{
    PelvoyDataCenter center;
    ASSERT_NE(center.getSceneSet(), nullptr);
    // The document holds 16 scenes of 500 bytes each and a 3667-byte global image.
    ASSERT_EQ(center.getSceneSet()->getNumScenes(), 16);
    for (int scene = 0; scene < 16; ++scene)
    {
        ASSERT_EQ(center.getSceneData(scene)->getSize(), 500);
        EXPECT_EQ(digestOf(*center.getSceneData(scene)), sceneDigest) << scene;
    }
    ASSERT_NE(center.getGlobalData(), nullptr);
    EXPECT_EQ(center.getGlobalData()->getSize(), 3667);
    EXPECT_EQ(digestOf(*center.getGlobalData()), globalDigest);
    // A new data center starts on scene 0 with nothing flagged as modified.
    EXPECT_EQ(center.getCurrentScene(), 0);
    EXPECT_FALSE(center.isSceneModified());
    EXPECT_FALSE(center.isGlobalModified());

    // The images' landmarks: knob 127 ends at 445, button 8 ends the scene;
    // the last chord ends the global data.
    const auto* s = center.getSceneData(0)->getData();
    // Knobs take three bytes each from 62, so knob 127 spans 62 + 127 × 3 = 443..445. Buttons take
    // six bytes from 446, so button 8 spans 494..499.
    EXPECT_EQ(Bytes(s + 443, s + 446), (Bytes{0x10, 0x00, 0x7f}));
    EXPECT_EQ(Bytes(s + 494, s + 500), (Bytes{0x10, 0x01, 0x01, 59, 0x00, 0x7f}));
    const auto* g = center.getGlobalData()->getData();
    // Chords take nine bytes from 211, so chord 383 spans 211 + 383 × 9 = 3658..3666, the last
    // byte.
    EXPECT_EQ(Bytes(g + 3658, g + 3667), (Bytes{3, 59, 63, 66, 255, 255, 255, 255, 255}));

    // initialise restores every byte; new objects hold the default.
    std::unique_ptr<SceneData> created(center.createSceneData());
    // Every byte is overwritten, so the digest proves `initialise` rewrites them all.
    std::memset(created->getData(), 0x33, 500);
    created->initialise();
    EXPECT_EQ(digestOf(*created), sceneDigest);
    std::unique_ptr<SceneSet> set(center.createSceneSet());
    EXPECT_EQ(set->getNumScenes(), 16);
    // The same check for the global image, after zeroing it.
    std::memset(center.getGlobalData()->getData(), 0, 3667);
    center.getGlobalData()->initialise();
    EXPECT_EQ(digestOf(*center.getGlobalData()), globalDigest);
}

TEST(PelvoyData, SceneTableRows)
{
    PelvoySceneDataParameterTable table;
    std::vector<RowCase> cases;
    // Group 0's 29 parameters each use their own number as id and byte.
    for (int p = 0; p < 10; ++p)
        cases.push_back({0, 0, p, p, p, 0, 127, 0, C, "Ascii"});
    for (int p = 10; p < 18; ++p)
        cases.push_back({0, 0, p, p, p, 0, 127, 0, N, "Value"});
    for (int p = 18; p < 26; ++p)
        cases.push_back({0, 0, p, p, p, 0, 16, 0, L, "ArpParam"});
    for (int p = 26; p < 29; ++p)
        cases.push_back({0, 0, p, p, p, 0, 127, 0, N, "Value"});
    const std::vector<RowCase> rest = {
        {2, 0, 0, 29, 29, 0, 1, 0, L, "OnOff"},       {2, 0, 1, 30, 30, 0, 1, 0, L, "OnOff"},
        {3, 0, 0, 31, 31, 0, 6, 0, L, "ArpMode"},     {3, 0, 1, 32, 32, 0, 3, 0, N, "Value"},
        {3, 0, 2, 33, 33, 0, 1, 0, L, "OnOff"},       {3, 0, 3, 34, 34, 0, 1, 0, L, "OnOff"},
        {3, 0, 4, 35, 35, 0, 11, 0, N, "Value"},      {3, 0, 5, 36, 36, 0, 100, 0, N, "Value"},
        {3, 0, 6, 37, 37, 0, 20, 0, N, "Value"},      {3, 0, 7, 38, 38, 0, 10, 0, N, "Value"},
        {3, 0, 8, 39, 39, 0, 127, 0, N, "Value"},     {3, 0, 9, 40, 40, 0, 16, 0, N, "Value"},
        {3, 0, 10, 41, 41, 0, 1, 0, L, "OnOff"},      {3, 0, 11, 42, 42, 1, 200, 0, N, "Value"},
        {3, 0, 12, 43, 43, 1, 4, 0, N, "Value"},      {3, 0, 13, 44, 44, 1, 200, 0, N, "Value"},
        {3, 0, 14, 45, 45, 0, 127, 0, N, "Value"},    {3, 0, 15, 46, 46, 1, 100, 0, N, "Value"},
        {4, 0, 0, 47, 47, 0, 63, 0, N, "Value"},      {4, 0, 1, 48, 48, 0, 100, 0, N, "Value"},
        {4, 0, 2, 49, 49, 0, 4, 0, N, "Value"},       {1, 0, 0, 50, 50, 0, 16, 0, N, "MidiCh"},
        {1, 0, 1, 51, 51, 0, 6, 3, N, "Value"},       {1, 0, 2, 52, 52, 0, 24, 12, N, "Value"},
        {5, 0, 0, 53, 53, 0, 16, 0, N, "MidiCh"},     {5, 0, 1, 54, 54, 0, 127, 0, N, "Value"},
        {5, 0, 2, 55, 55, 0, 127, 0, N, "Value"},     {5, 0, 26, 26, 26, 0, 127, 0, N, "Value"},
        {6, 0, 0, 56, 56, 0, 16, 0, N, "MidiCh"},     {6, 0, 1, 57, 57, 0, 2, 0, N, "AssignType"},
        {6, 0, 2, 58, 58, 0, 127, 0, N, "Value"},     {6, 0, 3, 59, 59, 0, 16, 0, N, "MidiCh"},
        {6, 0, 4, 60, 60, 0, 2, 0, N, "AssignType"},  {6, 0, 5, 61, 61, 0, 127, 0, N, "Value"},
        {7, 0, 0, 62, 62, 0, 16, 0, N, "MidiCh"},     {7, 0, 1, 63, 63, 0, 127, 0, N, "Value"},
        {7, 0, 2, 64, 64, 0, 127, 0, N, "Value"},     {7, 127, 2, 64, 445, 0, 127, 0, N, "Value"},
        {7, 10, 1, 63, 93, 0, 127, 0, N, "Value"},    {8, 0, 0, 65, 446, 0, 16, 0, N, "MidiCh"},
        {8, 0, 1, 66, 447, 0, 2, 0, L, "AssignType"}, {8, 0, 2, 67, 448, 0, 1, 0, L, "SwType"},
        {8, 0, 3, 68, 449, 0, 127, 0, N, "Value"},    {8, 0, 4, 69, 450, 0, 127, 0, N, "Value"},
        {8, 0, 5, 70, 451, 0, 127, 0, N, "Value"},    {8, 8, 5, 70, 499, 0, 127, 0, N, "Value"},
    };
    // Two rows carry value offsets: 3 on byte 51 and 12 on byte 52. Later tests store a shown −3
    // as 0 and a shown 3 as 6.
    cases.insert(cases.end(), rest.begin(), rest.end());
    // Worked offsets: knob 127's parameter 2 is 62 + 381 + 2 = 445; knob 10's parameter 1 is 62 +
    // 30 + 1 = 93; button 8's parameter 5 is 446 + 48 + 5 = 499. Group 5's parameter 26 answers
    // with group 0's row 26.
    expectRows(table, cases);

    EXPECT_EQ(table.getGroupCount(), 10);
    // Index 10 is one past the ten groups and must read zero. Group 9 reports one element but no
    // parameters.
    const int elements[] = {1, 1, 1, 1, 1, 1, 1, 128, 9, 1, 0};
    const int parameters[] = {29, 3, 2, 16, 3, 3, 6, 3, 6, 0, 0};
    for (int group = 0; group <= 10; ++group)
    {
        EXPECT_EQ(table.getElementCount(group), elements[group]) << group;
        EXPECT_EQ(table.getParameterCount(group), parameters[group]) << group;
    }

    // Addresses outside the rows are refused and leave the row untouched.
    const int refused[][3] = {{7, 128, 0}, {7, 0, 3}, {8, 9, 0},  {8, 0, 6},  {0, 0, 29}, {1, 1, 0},
                              {5, 0, 3},   {9, 0, 0}, {10, 0, 0}, {-1, 0, 0}, {3, 0, -1}, {6, 0, 6}};
    // The sentinel id shows that a refused look-up leaves the row untouched.
    for (const auto& r : refused)
    {
        ParameterRow row;
        row.id = 12345;
        EXPECT_FALSE(table.lookUp(row, r[0], r[1], r[2])) << r[0] << "/" << r[1] << "/" << r[2];
        EXPECT_EQ(row.id, 12345);
    }
}

TEST(PelvoyData, GlobalTableRows)
{
    PelvoyGlobalDataParameterTable table;
    // Chord rows map byte 211 + 9 × element + parameter, so element 12's parameter 1 is 320.
    // Chord-set name rows map 19 + 6 × element + parameter, so set 31's byte 5 is 210.
    std::vector<RowCase> cases = {
        {0, 0, 0, 0, 0, 0, 15, 0, N, "MidiCh"},         {0, 0, 1, 1, 1, 0, 9, 0, L, "ControllerMode"},
        {0, 0, 2, 16, 16, 0, 9, 0, L, "Contrast"},      {0, 0, 3, 17, 17, 0, 4, 0, L, "AutoPowerOff"},
        {0, 0, 4, 18, 18, 0, 8, 0, L, "AutoScreenOff"}, {1, 0, 0, 2, 2, 0, 1, 0, L, "KnobMode"},
        {1, 0, 1, 3, 3, 0, 20, 10, N, "Value"},         {1, 0, 2, 4, 4, 0, 3, 0, L, "ATMode"},
        {1, 0, 3, 5, 5, 0, 20, 10, N, "Value"},         {1, 0, 4, 6, 6, 0, 127, 0, N, "Value"},
        {1, 0, 5, 7, 7, 0, 127, 0, N, "Value"},         {2, 0, 0, 8, 8, 0, 1, 0, L, "AssignType"},
        {2, 0, 1, 9, 9, 0, 4, 0, L, "AssignMode"},      {2, 0, 2, 10, 10, 0, 119, 0, N, "Value"},
        {2, 0, 3, 11, 11, 0, 20, 10, N, "Value"},       {2, 0, 4, 12, 12, 0, 1, 0, L, "AssignType"},
        {2, 0, 5, 13, 13, 0, 4, 0, L, "AssignMode"},    {2, 0, 6, 14, 14, 0, 119, 0, N, "Value"},
        {2, 0, 7, 15, 15, 0, 20, 10, N, "Value"},       {4, 0, 0, 25, 211, 0, 7, 0, N, "Value"},
        {4, 383, 8, 33, 3666, 0, 127, 0, N, "Value"},   {4, 12, 1, 26, 320, 0, 127, 0, N, "Value"},
        {3, 31, 5, 24, 210, 0, 127, 0, C, "Ascii"},
    };
    for (int p = 0; p < 6; ++p)
        cases.push_back({3, 0, p, 19 + p, 19 + p, 0, 127, 0, C, "Ascii"});
    for (int p = 1; p < 9; ++p)
        cases.push_back({4, 0, p, 25 + p, 211 + p, 0, 127, 0, N, "Value"});
    expectRows(table, cases);

    EXPECT_EQ(table.getGroupCount(), 5);
    // Index 5 is one past the five groups and reports zero parameters.
    const int parameters[] = {5, 6, 8, 9, 9, 0};
    for (int group = 0; group <= 5; ++group)
        EXPECT_EQ(table.getParameterCount(group), parameters[group]) << group;

    // A look-up succeeds only with a row inside the table.
    const int refused[][3] = {{0, 0, 5},   {0, 1, 0}, {1, 0, 6}, {2, 0, 8},  {3, 0, 6}, {3, 32, 0},
                              {4, 384, 0}, {4, 0, 9}, {5, 0, 0}, {-1, 0, 0}, {3, -1, 0}};
    // The sentinel id 777 must survive every refused look-up.
    for (const auto& r : refused)
    {
        ParameterRow row;
        row.id = 777;
        EXPECT_FALSE(table.lookUp(row, r[0], r[1], r[2])) << r[0] << "/" << r[1] << "/" << r[2];
        EXPECT_EQ(row.id, 777);
    }
}

TEST_F(PelvoyAccessors, ValuesOffsetsAndTheKnobBank)
{
    auto* s = sceneData.get();
    // Each read subtracts the row's offset from the stored byte. The defaults read 0, so bytes 51
    // and 52 hold 3 and 12.
    EXPECT_EQ(scene->getValue(s, 1, 0, 1), 0);
    EXPECT_EQ(scene->getValue(s, 1, 0, 2), 0);
    // `getMin` and `getMax` give the stored range 0..6, not the shown −3..3.
    EXPECT_EQ(scene->getMin(s, 1, 0, 1), 0);
    EXPECT_EQ(scene->getMax(s, 1, 0, 1), 6);
    // Each write adds the offset before storing: −3 becomes 0 and 3 becomes 6.
    scene->setValue(s, 1, 0, 1, -3);
    EXPECT_EQ(s->getData()[51], 0);
    scene->setValue(s, 1, 0, 1, 3);
    EXPECT_EQ(s->getData()[51], 6);
    scene->setValue(s, 1, 0, 2, -12);
    EXPECT_EQ(s->getData()[52], 0);
    // No clamping: a stored 255 reads back as 255 minus the offset.
    s->getData()[51] = 255;
    // Reading does not clamp: 255 − 3 = 252.
    EXPECT_EQ(scene->getValue(s, 1, 0, 1), 252);

    // A refused address reads 0 and writes nothing.
    const auto before = bytesOf(*s);
    EXPECT_EQ(scene->getValue(s, 7, 128, 0), 0);
    scene->setValue(s, 7, 128, 0, 9);
    scene->setValue(s, 8, 9, 5, 9);
    scene->setValue(nullptr, 0, 0, 0, 9);
    EXPECT_EQ(bytesOf(*s), before);

    // The knob bank lives outside the scenes, for every scene and environment.
    PelvoySceneData other;
    const int previous = PelvoySceneDataAccessor::getKnobBank();
    // Parameter 5000 reaches the knob bank: the write leaves the image unchanged, and any group,
    // scene or new accessor (even with null data) reads the 11.
    scene->setValue(s, 9, 0, 5000, 11);
    EXPECT_EQ(bytesOf(*s), before);
    EXPECT_EQ(scene->getValue(&other, 3, 0, 5000), 11);
    PelvoySceneDataAccessor fresh(strings.get());
    EXPECT_EQ(fresh.getValue(nullptr, 0, 0, 5000), 11);
    // The bank is static state shared by every test, so the earlier value is put back.
    PelvoySceneDataAccessor::setKnobBank(previous);

    // Global values go through their own table.
    auto* g = globalData.get();
    EXPECT_EQ(global->getValue(g, 1, 0, 1), 0);
    // Global offsets work the same way: a shown −10 with offset 10 is stored as 0 in byte 3.
    global->setValue(g, 1, 0, 1, -10);
    EXPECT_EQ(g->getData()[3], 0);
    EXPECT_EQ(global->getValue(g, 0, 0, 4), 3);
    // The last chord byte, 3666, is written directly.
    global->setValue(g, 4, 383, 8, 60);
    EXPECT_EQ(g->getData()[3666], 60);
}

TEST_F(PelvoyAccessors, TextsAndNamesOfControls)
{
    auto* s = sceneData.get();
    struct Text
    {
        int group, element, parameter, value;
        const char* text;
    };
    // Values past a row's max, refused addresses, and some in-range values such as ArpMode 0 have
    // no text. Row (6,0,1) is a number kind with list AssignType, yet value 2 reads "Note"; ASCII
    // byte 65 reads as "65".
    const Text texts[] = {
        {1, 0, 0, 16, "Global"},
        {1, 0, 0, 0, "1"},
        {1, 0, 1, 0, "0"},
        {1, 0, 1, -1, ""},
        {8, 0, 1, 1, "Control Change"},
        {8, 0, 2, 1, "Tgl"},
        {8, 0, 2, 2, ""},
        {5, 0, 26, 255, ""},
        {3, 0, 0, 0, ""},
        {0, 0, 18, 3, ""},
        {6, 0, 1, 2, "Note"},
        {7, 5, 1, 127, "127"},
        {7, 5, 1, 128, ""},
        {0, 0, 0, 65, "65"},
        {9, 0, 0, 0, ""},
        {7, 128, 1, 1, ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(scene->getValueTextOf(s, t.group, t.element, t.parameter, t.value), t.text)
            << t.group << "/" << t.element << "/" << t.parameter << " = " << t.value;
    // `getValueText` uses the value stored in the image: byte 50 defaults to 16 and reads
    // "Global".
    EXPECT_EQ(scene->getValueText(s, 1, 0, 0), "Global");
    EXPECT_EQ(scene->getValueText(s, 5, 0, 26), "");
    EXPECT_EQ(global->getValueText(globalData.get(), 0, 0, 3), "4 hours");
    EXPECT_EQ(global->getValueText(globalData.get(), 0, 0, 1), "");

    // Knob labels count from 1. Buttons carry names, and element 9 and group 3 have no label.
    EXPECT_EQ(scene->getElementLabel(s, 7, 0), "1");
    EXPECT_EQ(scene->getElementLabel(s, 7, 127), "128");
    EXPECT_EQ(scene->getElementLabel(s, 8, 4), "Tempo");
    EXPECT_EQ(scene->getElementLabel(s, 8, 8), "Track Up");
    EXPECT_EQ(scene->getElementLabel(s, 8, 9), "");
    EXPECT_EQ(scene->getElementLabel(s, 3, 0), "");
    EXPECT_EQ(scene->getControllerName(s, 2), "MIDI2.0(PE)");
    EXPECT_EQ(scene->getControllerName(s, 9), "KnobSelect");
    EXPECT_EQ(scene->getParameterName(s, 3, 0, 0), "");

    // The parameter each panel row shows, by group and display type.
    const int none = -1;
    // Rows are groups 0–9 and columns display types 0–6, all looked up on element 3. Only groups 1
    // and 5–8 show a parameter on the wheel.
    const int expected[10][7] = {
        {none, none, none, none, none, none, none},
        {0, none, none, none, none, none, none},
        {none, none, none, none, none, none, none},
        {none, none, none, none, none, none, none},
        {none, none, none, none, none, none, none},
        {0, none, none, 26, 1, 2, none},
        {0, 1, none, 2, none, none, none},
        {0, none, none, none, 1, 2, none},
        {0, 1, 2, 3, 4, 5, none},
        {none, none, none, none, none, none, none},
    };
    for (int group = 0; group < 10; ++group)
        for (int type = 0; type < 7; ++type)
        {
            int parameter = none;
            // A false return is counted as `none`, whatever `parameter` holds.
            const bool found = scene->getWheelParameter(parameter, s, group, 3, type);
            EXPECT_EQ(found ? parameter : none, expected[group][type]) << group << "/" << type;
        }
}

TEST_F(PelvoyAccessors, BlocksCopyPasteAndReset)
{
    auto* s = sceneData.get();
    // The fields are edit type, group and element; the block below reports its `editType` from the
    // first.
    const ParameterInformation arp(3, 3, 0), keyboard(5, 1, 0), knobSelect(10, 9, 0), wheel(6, 5, 0);
    s->getData()[31] = 4;
    s->getData()[46] = 77;
    // The arpeggiator block holds one pair per parameter, 0–15, with ids counted within the group.
    // Pair 0 reads byte 31 and pair 15 reads byte 46.
    auto block = scene->getBlock(s, &arp);
    EXPECT_EQ(block.modelId, 3);
    ASSERT_EQ(block.pairs.size(), 16u);
    EXPECT_EQ(block.pairs[0].parameterId, 0);
    EXPECT_EQ(block.pairs[0].value, 4);
    EXPECT_EQ(block.pairs[15].parameterId, 15);
    EXPECT_EQ(block.pairs[15].value, 77);
    EXPECT_TRUE(scene->getBlock(s, &keyboard).pairs.empty());
    // The Keyboard block has no pairs but still carries its edit type 5.
    EXPECT_EQ(scene->getBlock(s, &keyboard).editType, 5);
    EXPECT_TRUE(scene->getBlock(s, &knobSelect).pairs.empty());
    // The Wheel's block leaves out the mod wheel's CC.
    EXPECT_EQ(scene->getBlock(s, &wheel).pairs.size(), 3u);

    // A knob pasted onto another knob writes that knob's three bytes.
    const ParameterInformation knob5(8, 7, 5), knob9(8, 7, 9);
    // Knob 5's three bytes start at 62 + 5 × 3 = 77.
    s->getData()[62 + 15] = 3;
    s->getData()[62 + 16] = 10;
    s->getData()[62 + 17] = 90;
    auto knobBlock = scene->getBlock(s, &knob5);
    scene->setBlock(s, &knob9, knobBlock);
    // Knob 9's bytes are 62 + 27 = 89..91.
    EXPECT_EQ(Bytes(s->getData() + 89, s->getData() + 92), (Bytes{3, 10, 90}));
    // Another model's block writes nothing.
    const auto before = bytesOf(*s);
    knobBlock.modelId = 15;
    scene->setBlock(s, &knob5, knobBlock);
    // This paste has the right model id, but knob 9 already equals knob 5, so the image must still
    // match `before`.
    scene->setBlock(s, &knob9, scene->getBlock(s, &knob5));
    EXPECT_EQ(bytesOf(*s), before);

    // Reset: back to the default bytes, but never for the Keyboard control.
    s->getData()[50] = 3;
    // Knob 9 and the arpeggiator return to their defaults, while the Keyboard reset leaves byte 50
    // at 3.
    scene->initialiseBlock(s, &knob9);
    scene->initialiseBlock(s, &arp);
    scene->initialiseBlock(s, &keyboard);
    EXPECT_EQ(Bytes(s->getData() + 89, s->getData() + 92), (Bytes{0x10, 0x00, 0x7f}));
    EXPECT_EQ(s->getData()[31], 0);
    EXPECT_EQ(s->getData()[46], 100);
    EXPECT_EQ(s->getData()[50], 3);

    // The global accessor carries blocks of edit types 1 to 4 only.
    const ParameterInformation pedals(3, 2, 0), chords(5, 4, 0);
    // The pedal block holds eight pairs; the chord page, edit type 5, gives none.
    EXPECT_EQ(global->getBlock(globalData.get(), &pedals).pairs.size(), 8u);
    EXPECT_TRUE(global->getBlock(globalData.get(), &chords).pairs.empty());
}

TEST_F(PelvoyAccessors, SceneAndChordSetNames)
{
    auto* s = sceneData.get();
    EXPECT_EQ(scene->getSceneName(s), "");
    struct NameCase
    {
        juce::String stored;
        const char* bytes; // the ten name bytes after storing, or null: unchanged
        const char* read;
    };
    // The scene name field is ten bytes: at most nine characters are kept and the rest is blanked.
    // Reading trims trailing blanks only. "AB\xc3\xa9" is refused outright, whereas the last case
    // is expected to keep its eight ASCII letters.
    const NameCase sceneNames[] = {
        {"ABCDEFGHIJK", "ABCDEFGHI ", "ABCDEFGHI"},
        {"", "          ", ""},
        {" A", " A        ", " A"},
        {"Lead 1", "Lead 1    ", "Lead 1"},
        {juce::CharPointer_UTF8("AB\xc3\xa9"), nullptr, "Lead 1"},
        {juce::CharPointer_UTF8("ABCDEFGH\xc3\xa9"), "ABCDEFGH  ", "ABCDEFGH"},
    };
    for (const auto& c : sceneNames)
    {
        SCOPED_TRACE(c.stored);
        const auto before = bytesOf(*s);
        scene->setSceneName(s, c.stored);
        // A null `bytes` means the setter refused the name, so the whole image must equal
        // `before`.
        if (c.bytes == nullptr)
            EXPECT_EQ(bytesOf(*s), before);
        else
            EXPECT_EQ(std::string((const char*) s->getData(), 10), c.bytes);
        EXPECT_EQ(scene->getSceneName(s), c.read);
    }
    // Read within the ten bytes, up to a zero byte, with bytes above 127 as Latin-1.
    std::memcpy(s->getData(), "AB\0CDEFGHI", 10);
    EXPECT_EQ(scene->getSceneName(s), "AB");
    std::memcpy(s->getData(), "ABCDEFGHIJ", 10);
    EXPECT_EQ(scene->getSceneName(s), "ABCDEFGHIJ");
    s->getData()[0] = 0xe9;
    EXPECT_EQ(scene->getSceneName(s), juce::String(juce::CharPointer_UTF8("\xc3\xa9"
                                                                          "BCDEFGHIJ")));

    auto* g = globalData.get();
    // Default chord-set names run from User01 to User32; index 32 is past the end.
    EXPECT_EQ(global->getChordSetName(g, 0), "User01");
    EXPECT_EQ(global->getChordSetName(g, 31), "User32");
    EXPECT_EQ(global->getChordSetName(g, 32), "");
    // Chord-set names are six bytes at 19 + 6 × set. All six can hold characters ("ABCDEFGH" keeps
    // "ABCDEF"). The refused case reads "" left by the case before it.
    const NameCase setNames[] = {
        {"AB", "AB    ", "AB"},
        {" A", " A    ", " A"},
        {"ABCDEFGH", "ABCDEF", "ABCDEF"},
        {"", "      ", ""},
        {juce::CharPointer_UTF8("AB\xc3\xa9"), nullptr, ""},
    };
    for (const auto& c : setNames)
    {
        SCOPED_TRACE(c.stored);
        const auto before = bytesOf(*g);
        global->setChordSetName(g, 5, c.stored);
        if (c.bytes == nullptr)
            EXPECT_EQ(bytesOf(*g), before);
        else
            EXPECT_EQ(std::string((const char*) g->getData() + 19 + 30, 6), c.bytes);
        EXPECT_EQ(global->getChordSetName(g, 5), c.read);
    }
    // A set outside the 32 is never written.
    const auto before = bytesOf(*g);
    // Indexes 32 and −1 lie outside the 32 sets.
    global->setChordSetName(g, 32, "XX");
    global->setChordSetName(g, -1, "XX");
    EXPECT_EQ(bytesOf(*g), before);
}

namespace
{
// An editor whose document is a Pelvoy's, as the chord-set page renames in it.
class PelvoyChordSetRename : public ::testing::Test
{
protected:
    // The host is declared first, so it is built before the members that point into it.
    controller_test::HostWithEnvironment host{pelvoyModule, 0};
    DeviceEnvironment* environment = &host.environment();
    juce::UndoManager& undo = host.undoManager();
    const ParameterInformation page{4, 4, 0};
};
} // namespace

TEST_F(PelvoyChordSetRename, IsAGlobalUndoStepOfItsOwnImage)
{
    auto* center = environment->getDataCenter();
    // The chord-set name getter belongs to the Pelvoy accessor, so the base pointer is cast, and a
    // failed cast is asserted.
    auto* accessor =
        dynamic_cast<PelvoyGlobalParameterDataAccessor*>(environment->getGlobalParameterDataAccessor());
    ASSERT_NE(accessor, nullptr);

    undo.beginNewTransaction("SetChordSetName");
    ASSERT_TRUE(undo.perform(new SetChordSetNameAction(environment, page, "Jazz", 2)));
    EXPECT_EQ(accessor->getChordSetName(center->getGlobalData(), 2), "Jazz");
    EXPECT_TRUE(center->isGlobalModified());
    // The rename flags only the global data; undo then clears that flag again.
    EXPECT_FALSE(center->isSceneModified());
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(accessor->getChordSetName(center->getGlobalData(), 2), "User03");
    EXPECT_FALSE(center->isGlobalModified());
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(accessor->getChordSetName(center->getGlobalData(), 2), "Jazz");

    // Another image arrives (as a receive or an opened file puts it there):
    // undo must not write the old name into it.
    PelvoyGlobalData arrived;
    accessor->setChordSetName(&arrived, 2, "Funk");
    // The arrived image replaces the global bytes and its flag is cleared. The undo and redo that
    // follow are expected to leave these bytes and the flag as they are.
    center->getGlobalData()->copyFrom(arrived);
    center->setGlobalModified(false);
    const auto arrivedBytes = bytesOf(*center->getGlobalData());
    undo.undo();
    EXPECT_EQ(bytesOf(*center->getGlobalData()), arrivedBytes);
    EXPECT_FALSE(center->isGlobalModified());
    undo.redo();
    EXPECT_EQ(bytesOf(*center->getGlobalData()), arrivedBytes);
}

// A name received or opened may hold any byte; the name setter refuses
// bytes above 127, so undo must put the bytes back, not the name's text.
TEST_F(PelvoyChordSetRename, UndoAndRedoRestoreTheExactBytes)
{
    auto* global = environment->getDataCenter()->getGlobalData();
    // Set 7's name field starts at 19 + 42 = 61.
    const int set = 7, field = 19 + 6 * set;

    struct Case
    {
        const char* what;
        Bytes stored;      // the set's six name bytes before the rename
        juce::String name; // the new name
        const char* after; // the six bytes after the rename
    };
    // Each case plants raw bytes the name setter would refuse, such as high or zero bytes.
    const Case cases[] = {
        {"bytes above 127", {0xe9, 'A', 0xff, 0x80, 0xa0, 0x7f}, "Jazz", "Jazz  "},
        {"zero bytes", {'A', 0x00, 'B', 0x00, 0x00, 0x00}, "Funk", "Funk  "},
        {"all zero", {0, 0, 0, 0, 0, 0}, "", "      "},
        {"high and zero", {0x00, 0xfe, 0x00, 0x81, ' ', 0x00}, "ABCDEFG", "ABCDEF"},
        // A refused name changes nothing, and undo still leaves the bytes as they were.
        {"refused new name",
         {0xc3, 0xa9, 0x00, 'x', 0xff, 0x01},
         juce::CharPointer_UTF8("J\xc3\xa4zz"),
         nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The bytes are written directly, bypassing the name setter.
        std::copy(c.stored.begin(), c.stored.end(), global->getData() + field);
        const auto before = bytesOf(*global);
        auto renamed = before;
        // A null `after` means the rename is refused, so the expected image equals `before`.
        if (c.after != nullptr)
            std::copy(c.after, c.after + 6, renamed.begin() + field);

        undo.beginNewTransaction("SetChordSetName");
        // `perform` must succeed even for the refused name, and the undo after it must still
        // return `before`.
        ASSERT_TRUE(undo.perform(new SetChordSetNameAction(environment, page, c.name, set)));
        EXPECT_EQ(bytesOf(*global), renamed);
        ASSERT_TRUE(undo.undo());
        EXPECT_EQ(bytesOf(*global), before);
        ASSERT_TRUE(undo.redo());
        EXPECT_EQ(bytesOf(*global), renamed);
        ASSERT_TRUE(undo.undo());
        EXPECT_EQ(bytesOf(*global), before);
        // Clearing the history gives each case its own undo steps.
        undo.clearUndoHistory();
    }
}

TEST(PelvoyData, FilesOfEveryKind)
{
    PelvoyFileAccessor files;
    PelvoyDataCenter center;

    juce::MemoryOutputStream sceneFile, setFile, globalFile;
    files.writeSceneData(*center.getSceneData(0), sceneFile);
    files.writeSceneSet(*center.getSceneSet(), setFile);
    files.writeGlobalData(*center.getGlobalData(), globalFile);
    // The scene file is 532 bytes for a 500-byte image; 8544 is 32 + 16 × 532.
    EXPECT_EQ(sceneFile.getDataSize(), 532u);
    EXPECT_EQ(setFile.getDataSize(), 8544u);
    EXPECT_EQ(globalFile.getDataSize(), 3712u);
    EXPECT_EQ(digestOf(sceneFile.getMemoryBlock()), sceneFileDigest);
    EXPECT_EQ(digestOf(setFile.getMemoryBlock()), setFileDigest);
    EXPECT_EQ(digestOf(globalFile.getMemoryBlock()), globalFileDigest);

    // Round trips of other contents.
    PelvoyDataCenter edited;
    for (int scene = 0; scene < 16; ++scene)
        for (int i = 0; i < 500; ++i)
            edited.getSceneData(scene)->getData()[i] = (std::uint8_t)(i * 7 + scene);
    for (int i = 0; i < 3667; ++i)
        edited.getGlobalData()->getData()[i] = (std::uint8_t)(i * 13);
    juce::MemoryOutputStream setOut, globalOut;
    files.writeSceneSet(*edited.getSceneSet(), setOut);
    files.writeGlobalData(*edited.getGlobalData(), globalOut);
    // With `true`, the stream keeps its own copy of each block returned by `getMemoryBlock`.
    juce::MemoryInputStream setIn(setOut.getMemoryBlock(), true), globalIn(globalOut.getMemoryBlock(), true);
    files.readSceneSet(*center.getSceneSet(), setIn);
    files.readGlobalData(*center.getGlobalData(), globalIn);
    for (int scene = 0; scene < 16; ++scene)
        EXPECT_EQ(bytesOf(*center.getSceneData(scene)), bytesOf(*edited.getSceneData(scene))) << scene;
    EXPECT_EQ(bytesOf(*center.getGlobalData()), bytesOf(*edited.getGlobalData()));

    // A set file that declares fewer scenes fills only those.
    juce::MemoryBlock shortSet = setOut.getMemoryBlock();
    // Byte 20 of the set file is changed to 3, so only scenes 0 to 2 are read.
    static_cast<std::uint8_t*>(shortSet.getData())[20] = 3;
    PelvoyDataCenter partial;
    // `shortSet` outlives the stream, so no copy is kept.
    juce::MemoryInputStream shortIn(shortSet, false);
    files.readSceneSet(*partial.getSceneSet(), shortIn);
    EXPECT_EQ(bytesOf(*partial.getSceneData(2)), bytesOf(*edited.getSceneData(2)));
    EXPECT_EQ(digestOf(*partial.getSceneData(3)), sceneDigest);

    // Refusals leave the data as it was.
    struct Refusal
    {
        const char* name;
        int offset;
        std::uint8_t value;
        const char* key;
    };
    // Each refusal changes one byte of the good scene file. Byte 24 going from 0xF4 to 0xF3 turns
    // 500 (0x1F4) into 499, the low byte first.
    const Refusal refusals[] = {
        {"item size 499", 24, 0xf3, "Exception_File_DataSizeError"},
        {"another model's id", 0, 'X', "Exception_File_InvalidHeader"},
        {"header size 31", 8, 31, "Exception_File_DataSizeError"},
    };
    for (const auto& r : refusals)
    {
        SCOPED_TRACE(r.name);
        juce::MemoryBlock bad = sceneFile.getMemoryBlock();
        static_cast<std::uint8_t*>(bad.getData())[r.offset] = r.value;
        PelvoySceneData target;
        // The sentinel byte 'Q' shows that a refused read writes nothing.
        target.getData()[0] = 'Q';
        juce::MemoryInputStream in(bad, false);
        try
        {
            files.readSceneData(target, in);
            ADD_FAILURE() << "no exception";
        }
        catch (const FileException& e)
        {
            EXPECT_EQ(e.getKey(), r.key);
        }
        EXPECT_EQ(target.getData()[0], 'Q');
    }
    // A global file cut to 1000 bytes must throw and leave `target` at its default digest.
    juce::MemoryBlock truncated(globalFile.getData(), 1000);
    juce::MemoryInputStream truncatedIn(truncated, false);
    PelvoyGlobalData target;
    EXPECT_THROW(files.readGlobalData(target, truncatedIn), FileException);
    EXPECT_EQ(digestOf(target), globalDigest);
}

TEST(PelvoyData, DumpsAndModelDescription)
{
    PelvoySysExGenerator generator;
    PelvoySceneData scene;
    PelvoyGlobalData global;
    const auto sceneDump = generator.createSceneDataDump(&scene, 0);
    const auto globalDump = generator.createGlobalDataDump(&global, 0);
    EXPECT_EQ(sceneDump.getSize(), 584u);
    EXPECT_EQ(globalDump.getSize(), 4203u);
    EXPECT_EQ(digestOf(sceneDump), sceneDumpDigest);
    EXPECT_EQ(digestOf(globalDump), globalDumpDigest);
    // The first eleven bytes of each dump, written as hex with no separators.
    EXPECT_EQ(juce::String::toHexString(sceneDump.getData(), 11, 0), "f04240000169003d040040");
    EXPECT_EQ(juce::String::toHexString(globalDump.getData(), 11, 0), "f042400001690060200051");
    const auto onChannel = generator.createSceneDataDump(&scene, 0x1b);
    // Byte 2 is 0x40 by default. For channel 0x1B, only the low four bits (0xB) are added, giving
    // 0x4B.
    EXPECT_EQ(static_cast<const std::uint8_t*>(onChannel.getData())[2], 0x4b);

    CZQBResource::acquire();
    auto* models = SupportedModels::acquire();
    const auto* model = models->findModel(3);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getSceneCount(), 16);
    EXPECT_TRUE(model->hasGlobalData());
    EXPECT_EQ(model->getSceneDataExtension(), ".pelvoy_data");
    EXPECT_EQ(model->getSceneSetExtension(), ".pelvoy_set");
    EXPECT_EQ(model->getGlobalDataExtension(), ".pelvoy_glob");
    EXPECT_EQ(model->getDisplayName(), "Pelvoy");
    EXPECT_EQ(model->getSceneDataDescription(), "Pelvoy Scene Data File");
    EXPECT_EQ(model->getGlobalDataDescription(), "Pelvoy Global Data File");
    // The models list is released before the resource service it was acquired under.
    SupportedModels::release();
    CZQBResource::release();
}
} // namespace pelvoy_data_test
