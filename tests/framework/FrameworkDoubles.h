/*
 * Supplies the small model the framework tests run on: default images for scenes and global data,
 * a parameter table of four groups, a data center with a chosen scene count and optional global
 * data, and scene and global accessors that store names as space-padded text at set offsets. Each
 * accessor gets its own new TestParameterTable and default image, and uses a StringTable passed in
 * by the caller. The Sized classes and fillPattern make images of any size whose contents differ
 * by seed.
 */
#pragma once

// A small controller model made for the framework tests: 24-byte scenes with
// a name in their last eight bytes, 20 bytes of global data with a device
// name, and a parameter table with a byte-wide, a shifted and a strided group.

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "framework/StaticParameterTable.h"

#include <array>
#include <memory>
#include <vector>

namespace framework_doubles
{
// Copies an image into a vector so tests can compare whole images with ==.
inline std::vector<std::uint8_t> bytesOf(const Data& data)
{
    return {data.getData(), data.getData() + data.getSize()};
}

constexpr int testModelIndex = 3;
constexpr int sceneSize = 24;
constexpr int globalSize = 20;
// nameOffset + nameLength is 24, so the scene name fills the image's last eight bytes.
// deviceNameOffset + deviceNameLength is 16, inside the 20-byte global image.
constexpr int nameOffset = 16;
constexpr int nameLength = 8;
constexpr int deviceNameOffset = 4;
constexpr int deviceNameLength = 12;

// Sized by sceneSize, so an initializer with more bytes than the image fails to compile.
inline const std::uint8_t defaultScene[sceneSize] = {
    0x00, 0x40, 0x00, 0x8F, 0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22,
    0x23, 0x31, 0x32, 0x33, 'D',  'e',  'f',  'a',  'u',  'l',  't',  ' ',
};

inline const std::uint8_t defaultGlobal[globalSize] = {
    0x05, 0x00, 0x7F, 0x01, 'T', 'e', 's', 't', ' ', 'D', 'e', 'v', 'i', 'c', 'e', ' ', 0, 0, 0, 0,
};

// clang-format off
inline const ParameterRow commonRows[] = {
    // id byte shift mask  min  max offset kind value list
    {0, 0, 0, 255,   0, 15,  0, 1, "Value"},          // channel
    {1, 1, 0, 255, -12, 12, 64, 1, "Value"},          // transpose, stored 52 to 76
    {2, 3, 4,   7,   0,  7,  0, 3, "VelocityCurve"},  // three bits in the high nibble
    {3, 3, 0,   1,   0,  1,  0, 4, "OnOff"},          // lowest bit of the same byte
};
inline const ParameterRow knobRows[] = {
    {4, 0, 0, 127, 0, 127, 0, 1, "Value"},
    {5, 1, 0, 127, 0, 127, 0, 1, "Value"},
    {6, 2, 7,   1, 0,   1, 0, 4, "OnOff"},            // top bit of the element's third byte
};
inline const ParameterRow brokenRows[] = {
    {7, 200, 0, 255, 0, 127, 0, 1, "Value"},          // outside every image of the model
};
inline const ParameterGroup testGroups[] = {
    {0, 0, 1, commonRows},
    {4, 3, 4, knobRows},
    {0, 0, 1, {}},                                      // a control without parameters
    {0, 0, 1, brokenRows},
};
// clang-format on

class TestSceneData : public DefaultImageSceneData
{
public:
    TestSceneData() : DefaultImageSceneData(defaultScene, sceneSize) {}
};

class OtherSizeSceneData : public DefaultImageSceneData
{
public:
    // One byte longer than a test scene and without a default image, for images that do not match
    // sceneSize.
    OtherSizeSceneData() : DefaultImageSceneData(nullptr, sceneSize + 1) {}
};

class TestGlobalData : public DefaultImageGlobalData
{
public:
    TestGlobalData() : DefaultImageGlobalData(defaultGlobal, globalSize) {}
};

class TestSceneSet : public SceneSet
{
public:
    explicit TestSceneSet(int scenes)
    {
        for (int i = 0; i < scenes; ++i)
            add(new TestSceneData());
    }
};

class TestDataCenter : public DataCenter
{
public:
    // sceneCount is kept so that createSceneSet builds a set with as many scenes as the
    // constructor made.
    TestDataCenter(int scenes, bool withGlobalData) : sceneCount(scenes)
    {
        setSceneSet(new TestSceneSet(scenes));
        if (withGlobalData)
            setGlobalData(new TestGlobalData());
    }

    // New scenes start from defaultScene, as TestSceneData does.
    SceneData* createSceneData() const override { return new TestSceneData(); }
    SceneSet* createSceneSet() const override { return new TestSceneSet(sceneCount); }

private:
    int sceneCount;
};

class TestParameterTable : public StaticParameterTable
{
public:
    TestParameterTable() : StaticParameterTable(testGroups) {}
};

// A null image reads as an empty string. Trailing spaces are trimmed, so a name written by
// writeText reads back without its padding.
inline juce::String readText(const Data* data, int offset, int length)
{
    if (data == nullptr)
        return {};
    return juce::String::fromUTF8((const char*) data->getData() + offset, length).trimEnd();
}

inline void writeText(Data* data, int offset, int length, const juce::String& text)
{
    if (data == nullptr)
        return;
    // The text is cut to length and padded with spaces, so exactly length bytes are written. For
    // example, "Pad" with length 8 becomes Pad followed by five spaces.
    const auto padded = text.substring(0, length).paddedRight(' ', length);
    for (int i = 0; i < length; ++i)
        data->getData()[offset + i] = (std::uint8_t) padded[i];
}

class TestSceneAccessor : public SceneDataAccessor
{
public:
    // Each accessor gets a new parameter table and a new default scene. The string table is passed
    // through unchanged.
    explicit TestSceneAccessor(StringTable* stringTable, int model = testModelIndex,
                               ValueTextWithoutData textWithoutScene = ValueTextWithoutData::empty)
        : SceneDataAccessor(model, new TestParameterTable(), stringTable, new TestSceneData(),
                            textWithoutScene)
    {
    }

    juce::String getSceneName(const SceneData* scene) const override
    {
        return readText(scene, nameOffset, nameLength);
    }
    void setSceneName(SceneData* scene, const juce::String& name) override
    {
        writeText(scene, nameOffset, nameLength, name);
    }
    juce::String getElementLabel(const SceneData*, int, int element) const override
    {
        // Labels count from 1, so element 0 is labelled 1.
        return juce::String(element + 1);
    }
    bool isEnabled(const SceneData*, int, int, int) const override { return true; }
    // Reports displayType as the wheel parameter, and returns true only for group 1.
    bool getWheelParameter(int& parameter, const SceneData*, int group, int, int displayType) const override
    {
        parameter = displayType;
        return group == 1;
    }
};

class TestGlobalAccessor : public GlobalParameterDataAccessor
{
public:
    explicit TestGlobalAccessor(StringTable* stringTable,
                                ValueTextWithoutData textWithoutData = ValueTextWithoutData::empty)
        : GlobalParameterDataAccessor(testModelIndex, new TestParameterTable(), stringTable,
                                      new TestGlobalData(), textWithoutData)
    {
    }

    juce::String getDeviceName(const GlobalData* data) const override
    {
        return readText(data, deviceNameOffset, deviceNameLength);
    }
    void setDeviceName(GlobalData* data, const juce::String& name) override
    {
        writeText(data, deviceNameOffset, deviceNameLength, name);
    }
    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }
};

// The table has gaps: there is no parameter name at Item_3, VelocityCurve has only Item_0 and
// Item_5, and there is an item_6 with a lowercase name and no Text.
inline std::unique_ptr<StringTable> makeTestStrings()
{
    return std::make_unique<StringTable>(juce::parseXML(R"(<Strings Language="en">
  <ControllerNames><Item_0 Text="Common"/><Item_1 Text="Knob"/></ControllerNames>
  <ParameterNames><Item_0 Text="Channel"/><Item_1 Text="Transpose"/><Item_2 Text="Curve"/>
    <Item_4 Text="Number"/></ParameterNames>
  <VelocityCurve><Item_0 Text="Light"/><Item_5 Text="Heavy"/><item_6/></VelocityCurve>
  <OnOff><Item_0 Text="Off"/><Item_1 Text="On"/></OnOff>
</Strings>)"));
}
} // namespace framework_doubles

namespace framework_doubles
{
// Images of any size, for files of the real models' sizes.
class SizedSceneData : public DefaultImageSceneData
{
public:
    // Only a size is given, with no default image.
    explicit SizedSceneData(int size) : DefaultImageSceneData(nullptr, size) {}
};

class SizedGlobalData : public DefaultImageGlobalData
{
public:
    explicit SizedGlobalData(int size) : DefaultImageGlobalData(nullptr, size) {}
};

class SizedSceneSet : public SceneSet
{
public:
    SizedSceneSet(int scenes, int size)
    {
        for (int i = 0; i < scenes; ++i)
            add(new SizedSceneData(size));
    }
};

// Fills an image with a pattern that differs per seed.
inline void fillPattern(Data& data, int seed)
{
    // Byte i gets seed*31 + i*7 truncated to 8 bits. For example, seed 1 gives 31, 38, 45. Since
    // 31 is odd, two seeds that differ by less than 256 differ at every byte.
    for (int i = 0; i < data.getSize(); ++i)
        data.getData()[i] = (std::uint8_t)(seed * 31 + i * 7);
}
} // namespace framework_doubles
