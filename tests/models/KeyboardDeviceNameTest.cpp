// The wireless device name of the Mivoss and Nembra: read within its 26
// bytes, written as at most 25 7-bit characters by one step of actions.

#include "support/KeyboardModels.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "models/keyboard/KeyboardDeviceName.h"

#include <gtest/gtest.h>

using namespace keyboard_test;

namespace
{
// Pairs a model name with the group number that the test passes to read and actionsForCurrentScene
// for that model.
struct WirelessModel
{
    const char* name;
    int group;
};
const WirelessModel wirelessModels[] = {{"Mivoss", 4}, {"Nembra", 7}};

// Builds the string with an explicit length, so the zero bytes are kept and the comparison also
// checks the padding after the name.
juce::String bytesToString(const KeyboardDeviceName::Bytes& bytes)
{
    return juce::String((const char*) bytes.data(), bytes.size());
}
} // namespace

TEST(KeyboardDeviceName, ReadStopsAtTheFirstZeroAndWithinTheField)
{
    for (const auto& w : wirelessModels)
    {
        SCOPED_TRACE(w.name);
        AccessorFixture fixture(keyboardModel(w.name));
        // The test writes the raw scene bytes directly, not through the accessor, so read is
        // checked against the byte layout alone; a fresh scene reads as an empty name.
        auto* bytes = fixture.scene().getData();
        EXPECT_EQ(KeyboardDeviceName::read(fixture.accessor(), &fixture.scene(), w.group), "");

        // Five letters go at byte 208, the start of the field, and read is expected to stop at the
        // byte after them.
        std::memcpy(bytes + 208, "Stage", 5);
        EXPECT_EQ(KeyboardDeviceName::read(fixture.accessor(), &fixture.scene(), w.group), "Stage");

        // All 26 bytes filled and the bytes after them too: only 25 are read.
        for (int i = 208; i < 242; ++i)
            bytes[i] = (std::uint8_t)('A' + (i - 208) % 26);
        // Traced from the loop: byte 208 holds 'A', byte 233 (the 26th) holds 'Z' and byte 234
        // wraps back to 'A', yet the name ends at 'Y'.
        EXPECT_EQ(KeyboardDeviceName::read(fixture.accessor(), &fixture.scene(), w.group),
                  "ABCDEFGHIJKLMNOPQRSTUVWXY");
        // With a null scene, read returns an empty string rather than reading anything.
        EXPECT_EQ(KeyboardDeviceName::read(fixture.accessor(), nullptr, w.group), "");
    }
}

TEST(KeyboardDeviceName, EncodeCutsAndRefuses)
{
    // Three letters followed by 23 zero bytes fill all 26 bytes.
    const auto three = KeyboardDeviceName::encode("Key");
    ASSERT_TRUE(three.has_value());
    EXPECT_EQ(bytesToString(*three),
              juce::String("Key") + juce::String::repeatedString(juce::String::charToString(0), 23));
    for (size_t i = 3; i < 26; ++i)
        EXPECT_EQ((*three)[i], 0);

    // Thirty characters in: the first 25 are kept and byte 25 stays zero, so a full name still
    // ends in a zero.
    const auto longName = KeyboardDeviceName::encode("abcdefghijklmnopqrstuvwxyz0123");
    ASSERT_TRUE(longName.has_value());
    EXPECT_EQ(std::string((const char*) longName->data(), 25), "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ((*longName)[25], 0);

    // A character outside the 7-bit range makes encode return no value.
    EXPECT_FALSE(KeyboardDeviceName::encode(juce::String::fromUTF8("Caf\xc3\xa9")).has_value());
    // The accented character is the 25th character here, inside the 25 kept, so it is refused.
    EXPECT_FALSE(
        KeyboardDeviceName::encode(juce::String::fromUTF8("abcdefghijklmnopqrstuvwx\xc3\xa9")).has_value());
    // A character past the 26 bytes kept is cut off, not refused.
    EXPECT_TRUE(
        KeyboardDeviceName::encode(juce::String::fromUTF8("abcdefghijklmnopqrstuvwxyz\xc3\xa9")).has_value());
    // An empty name encodes to a value-initialised array, meaning all 26 bytes are zero.
    const auto empty = KeyboardDeviceName::encode("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, KeyboardDeviceName::Bytes{});
}

TEST(KeyboardDeviceName, OneStepOfActionsWritesTheWholeField)
{
    for (const auto& w : wirelessModels)
    {
        SCOPED_TRACE(w.name);
        HostWithEnvironment host(keyboardModel(w.name), 1);
        auto* scene = host.environment().getDataCenter()->getCurrentSceneData();
        auto* bytes = scene->getData();
        // Every byte of the field is set to 'Z' first, so any byte the actions fail to clear would
        // show. Byte 237, outside the field, is also set, to check that it is left alone.
        for (int i = 208; i < 234; ++i)
            bytes[i] = 'Z';
        bytes[237] = 0x44;

        // One action per byte of the 26-byte field, zero bytes included, so a three-letter name
        // still gives 26 actions.
        auto actions =
            KeyboardDeviceName::actionsForCurrentScene(w.group, *KeyboardDeviceName::encode("Duo"));
        ASSERT_EQ(actions.size(), 26u);
        // All 26 actions run inside one transaction, which is why a single undo restores the whole
        // field.
        host.undoManager().beginNewTransaction();
        for (auto& action : actions)
            host.undoManager().perform(action.release());
        EXPECT_EQ(std::string((const char*) bytes + 208, 3), "Duo");
        for (int i = 211; i < 234; ++i)
            EXPECT_EQ(bytes[i], 0) << "byte " << i;
        EXPECT_EQ(bytes[237], 0x44);
        EXPECT_EQ(bytes[234], 1); // the encryption is not part of the name
        // Performing the actions through the undo manager marks the scene as modified.
        EXPECT_TRUE(host.environment().getDataCenter()->isSceneModified());
        EXPECT_EQ(KeyboardDeviceName::read(*host.environment().getSceneDataAccessor(), scene, w.group),
                  "Duo");

        // The page names the step; undone, all 26 bytes come back at once.
        ASSERT_TRUE(host.undoManager().undo());
        for (int i = 208; i < 234; ++i)
            EXPECT_EQ(bytes[i], 'Z') << "byte " << i;
        // Only the one transaction existed, so nothing is left to undo.
        EXPECT_FALSE(host.undoManager().canUndo());
    }
}

TEST(KeyboardDeviceName, NothingIsWrittenWithoutADocument)
{
    // Without a host there is no current document, so no actions are produced.
    EXPECT_TRUE(KeyboardDeviceName::actionsForCurrentScene(4, *KeyboardDeviceName::encode("None")).empty());
}
