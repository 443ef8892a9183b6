/*
 * Exercises project slot editing and user scale editing through the host's selections and the undo
 * manager. Projects are filled with seeded bytes, then cleared, copied, cut, pasted, duplicated,
 * renamed or reset. The checks cover which bytes change, which selection each undo and redo
 * restores, and when pasting is possible. Scales are renamed, given templates, reset and cleared,
 * with checks on name rules, degree enables and offsets, emptiness and undo steps.
 */
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/Projects.h"
#include "orlisk/core/Scales.h"

#include <cstring>
#include <memory>

namespace orlisk_test
{
namespace
{
using project::ProjectRecord;

class Projects : public OrliskFixture
{
protected:
    ProjectRecord& slot(int n) { return container->projects[(std::size_t) n]; }

    // A project whose bytes follow from seed.
    void fill(int n, int seed)
    {
        // makeBytes gives the same bytes for the same seed, so two fills with different seeds give
        // distinguishable projects.
        const auto bytes = tessary_test::SimulatedOrlisk::makeBytes((int) ProjectRecord::size, seed);
        std::memcpy(slot(n).bytes.data(), bytes.data(), bytes.size());
        slot(n).exists() = 1;
    }
    juce::UndoManager& undo() { return services.undoManager; }
};

class Scales : public OrliskFixture
{
protected:
    scale::ScaleRecord& record(int n) { return container->userScales[(std::size_t) n]; }
    void setName(int n, const char* name)
    {
        // Names occupy the record's first 12 bytes; zeroing them first removes any longer old
        // name.
        std::memset(record(n).bytes.data(), 0, 12);
        std::memcpy(record(n).bytes.data(), name, std::strlen(name));
    }
};
} // namespace

TEST_F(Projects, ClearingKeepsPatternsAndTheRestOfTheBlock)
{
    fill(4, 1);
    const auto before = slot(4);
    host->selectedProject.set(4);
    project::clearProject();
    const auto& after = slot(4);
    EXPECT_EQ(0, after.exists());
    // Clearing zeroes bytes 4 to 67, sets the block's first 20 bytes to the tag and default name,
    // and leaves bytes 1–3, the rest of the block and everything from 580 onward as they were.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(0, after.bytes[4 + (std::size_t) i]);
    EXPECT_EQ(0, std::memcmp("PROJInit Project\0\0\0\0", after.block(), 20));
    EXPECT_EQ("Init Project", project::getProjectName(after));
    EXPECT_EQ(0, std::memcmp(before.block() + 20, after.block() + 20, 492));
    EXPECT_EQ(0, std::memcmp(before.bytes.data() + 1, after.bytes.data() + 1, 3));
    EXPECT_EQ(0, std::memcmp(before.bytes.data() + 580, after.bytes.data() + 580, ProjectRecord::size - 580));
    undo().undo();
    EXPECT_EQ(before.bytes, slot(4).bytes);
}

TEST_F(Projects, CopyRemembersTheSlotCutRemembersTheContent)
{
    fill(3, 1);
    fill(5, 2);
    host->selectedProject.set(3);
    project::copyProject();
    EXPECT_TRUE(host->canPasteProject());
    // Copy keeps only the source slot, so this edit made after copying still reaches the pasted
    // slot.
    slot(3).block()[100] ^= 0xFF; // edited after the copy
    host->selectedProject.set(7);
    project::pasteProject(*host->cutProjectBuffer);
    EXPECT_EQ(slot(3).bytes, slot(7).bytes);

    const auto five = slot(5);
    host->selectedProject.set(5);
    // Cut takes the content into the buffer, empties the slot and replaces any copy source, so the
    // buffer can be pasted any number of times.
    project::cutProject(*host->cutProjectBuffer);
    EXPECT_EQ(-1, host->copySourceProject.get());
    EXPECT_EQ(5, host->cutSourceProject.get());
    EXPECT_EQ(0, slot(5).exists());
    host->selectedProject.set(8);
    project::pasteProject(*host->cutProjectBuffer);
    host->selectedProject.set(9);
    project::pasteProject(*host->cutProjectBuffer);
    EXPECT_EQ(five.bytes, slot(8).bytes);
    EXPECT_EQ(five.bytes, slot(9).bytes);
    EXPECT_EQ(0, slot(5).exists());

    host->resetProjectSelections();
    EXPECT_FALSE(host->canPasteProject());
}

TEST_F(Projects, CutPastedOntoItselfAndUndoOfCut)
{
    fill(3, 1);
    const auto three = slot(3);
    host->selectedProject.set(3);
    project::cutProject(*host->cutProjectBuffer);
    // Pasting the cut back into its own slot restores it. The first undo reverts that paste and
    // leaves the slot empty, and the second reverts the cut.
    project::pasteProject(*host->cutProjectBuffer);
    EXPECT_EQ(three.bytes, slot(3).bytes);
    undo().undo();
    EXPECT_EQ(0, slot(3).exists());
    undo().undo();
    EXPECT_EQ(three.bytes, slot(3).bytes);
    EXPECT_EQ(-1, host->cutSourceProject.get());
    const auto seven = slot(7);
    host->selectedProject.set(7);
    project::pasteProject(*host->cutProjectBuffer);
    EXPECT_EQ(seven.bytes, slot(7).bytes) << "nothing to paste after the cut was undone";
}

TEST_F(Projects, DuplicateAndRenameSelectTheirSlotOnUndoAndRedo)
{
    fill(1, 1);
    beginNewTransaction();
    undo().perform(new project::ProjectDuplicateAction(1, 6, slot(1), slot(6)));
    EXPECT_EQ(6, host->selectedProject.get());
    EXPECT_EQ(slot(1).bytes, slot(6).bytes);
    undo().undo();
    // Undo selects the duplicate's source slot and redo selects its target.
    EXPECT_EQ(1, host->selectedProject.get());
    undo().redo();
    EXPECT_EQ(6, host->selectedProject.get());

    host->selectedProject.set(1);
    // A name with a non-ASCII character is refused and returns false. A long name is cut to 12
    // characters, and block byte 16 after the name stays 0.
    EXPECT_FALSE(project::renameSelectedProject(juce::String::fromUTF8("caf\xc3\xa9")));
    EXPECT_TRUE(project::renameSelectedProject("A name longer than twelve"));
    EXPECT_EQ("A name longe", project::getProjectName(slot(1)));
    EXPECT_EQ(0, slot(1).block()[16]);
    host->selectedProject.set(20);
    // Undoing a rename selects the renamed slot again, though the selection had moved to 20.
    undo().undo();
    EXPECT_EQ(1, host->selectedProject.get());
}

TEST_F(Projects, ResetOfAllProjectsIsOneUndoStep)
{
    for (int n : {0, 17, 63})
        fill(n, n + 1);
    // The 64 records are copied to the heap for the later comparison.
    const auto before = std::make_unique<std::array<ProjectRecord, 64>>(container->projects);
    host->selectedProject.set(17);
    host->copySourceProject.set(0);
    project::resetAllProjects();
    for (const auto& record : container->projects)
        EXPECT_EQ(0, record.exists());
    EXPECT_EQ(-1, host->selectedProject.get());
    EXPECT_FALSE(host->canPasteProject());
    undo().undo();
    EXPECT_TRUE(*before == container->projects);
    EXPECT_EQ(-1, host->selectedProject.get());
    // One undo brings back every slot and leaves nothing more to undo. The selection stays at -1,
    // as reset set it.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(Projects, NothingHappensWithoutASelection)
{
    host->copySourceProject.set(2);
    project::pasteProject(*host->cutProjectBuffer);
    project::clearProject();
    project::cutProject(*host->cutProjectBuffer);
    EXPECT_FALSE(undo().canUndo());
    // With no slot selected, paste, clear and cut add no undo step; 64 is one past the last slot,
    // and the selection stays -1.
    project::setProject(slot(0), 64);
    EXPECT_EQ(-1, host->selectedProject.get());
}

TEST_F(Scales, RenameUpperCasesCutsAndRefusesOtherCharacters)
{
    setName(0, "OLD");
    beginNewTransaction();
    scale::renameScale(0, "minor blues sixteen");
    // The name is upper-cased and cut to its first 12 characters, so the trailing space of "MINOR
    // BLUES " is kept.
    EXPECT_EQ(0, std::memcmp("MINOR BLUES ", record(0).bytes.data(), 12));
    EXPECT_EQ("MINOR BLUES ", scale::getScaleName(record(0)));
    const int refreshes = view.count["scale"];
    scale::renameScale(0, "a_b");
    scale::renameScale(0, juce::String::fromUTF8("\xc3\xa9"));
    EXPECT_EQ("MINOR BLUES ", scale::getScaleName(record(0)));
    // Refused names ("a_b", and é) leave the name as it was but still refresh the scale view once
    // each.
    EXPECT_EQ(refreshes + 2, view.count["scale"]);
    beginNewTransaction();
    scale::renameScale(0, "");
    EXPECT_EQ("", scale::getScaleName(record(0)));
    services.undoManager.undo();
    // Two undos return to "OLD": one reverts the empty name, the other the first rename.
    services.undoManager.undo();
    EXPECT_EQ("OLD", scale::getScaleName(record(0)));
}

TEST_F(Scales, TemplatesAndResetsAreOneUndoStepEach)
{
    host->selectedScale.set(2);
    for (int d = 0; d < 12; ++d)
        record(2).offset(d) = (std::uint8_t) (std::int8_t) -7;
    beginNewTransaction();
    scale::applyScaleTemplate(1);
    // Template 1 enables these degrees and sets every offset to 0.
    const int major[12] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    for (int d = 0; d < 12; ++d)
    {
        EXPECT_EQ(major[d], record(2).enable(d)) << d;
        EXPECT_EQ(0, record(2).offset(d)) << d;
    }
    services.undoManager.undo();
    EXPECT_EQ((std::uint8_t) -7, record(2).offset(3));
    // The undo restores the offsets, and with no degree enabled the scale counts as empty again.
    EXPECT_TRUE(record(2).isEmpty());

    setName(4, "KEEP");
    const auto before = container->userScales;
    scale::resetAllScales();
    for (int n = 0; n < 6; ++n)
    {
        EXPECT_EQ("INIT", scale::getScaleName(record(n)));
        for (int d = 0; d < 12; ++d)
            EXPECT_EQ(1, record(n).enable(d));
    }
    services.undoManager.undo();
    EXPECT_TRUE(before == container->userScales);

    // resetCurrentScale acts on the selected scale, 2.
    scale::resetCurrentScale();
    EXPECT_EQ("INIT", scale::getScaleName(record(2)));
    EXPECT_FALSE(record(2).isEmpty());
}

TEST_F(Scales, ClearGivesAnEmptyScaleAndANamedScaleWithoutDegreesIsEmpty)
{
    setName(1, "NAMED");
    record(1).enable(11) = 1;
    EXPECT_FALSE(record(1).isEmpty());
    host->selectedScale.set(1);
    scale::clearScale();
    for (auto b : record(1).bytes)
        EXPECT_EQ(0, b);
    setName(1, "NAMED");
    // A name alone does not make a scale non-empty: only enabled degrees count.
    EXPECT_TRUE(record(1).isEmpty());
}

TEST_F(Scales, TemplateTableHas29NamedTemplates)
{
    const auto& presets = scale::scalePresets();
    EXPECT_STREQ("Chromatic", presets[0].name);
    EXPECT_STREQ("Romanian", presets[28].name);
    int enabled = 0;
    for (int d = 0; d < 12; ++d)
        enabled += presets[18].degrees[(std::size_t) (2 * d)];
    EXPECT_EQ(8, enabled) << "Diminished";
    for (const auto& p : presets)
        for (int d = 0; d < 12; ++d)
            EXPECT_EQ(0, p.degrees[(std::size_t) (2 * d + 1)]);
}
} // namespace orlisk_test
