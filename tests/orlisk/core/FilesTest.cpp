/*
 * Checks document files and single item files. A document is a 256-byte header followed by a zip
 * of four entries, which hold the projects, the scales, the control mappings and the global
 * parameters as raw bytes; an item file is a header followed by one record. The header starts with
 * a 32-byte title for its kind and holds a SHA-256 digest of the payload from byte 40 on.
 * makeAllFile builds document files directly so that tests can make broken ones, and each refused
 * read must leave the container as it was. Later tests drive FileProxy and the document commands
 * with scripted dialog answers, checking when the document stays modified and when the undo
 * history is kept.
 */
#include "orlisk/OrliskFixture.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/Documents.h"
#include "orlisk/core/GlobalParameters.h"
#include "orlisk/core/Projects.h"
#include "orlisk/core/Scales.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstring>

namespace orlisk_test
{
namespace
{
namespace file = data::file;

struct ZipEntry
{
    juce::String name;
    juce::MemoryBlock data;
};

// A document file of the given entries, with a correct header.
Bytes makeAllFile(const std::vector<ZipEntry>& entries)
{
    tessary_editor::MemoryBasedZipBuilder builder;
    for (const auto& e : entries)
        builder.addEntry(e.name, e.data, 5);
    juce::MemoryOutputStream zip;
    builder.writeToStream(zip);
    // The header is made over the finished zip bytes, so its digest matches unless a test changes
    // the payload afterwards.
    auto header = file::makeHeader(file::Kind::all, zip.getData(), zip.getDataSize());
    Bytes bytes(static_cast<const std::uint8_t*>(header.getData()),
                static_cast<const std::uint8_t*>(header.getData()) + header.getSize());
    const auto* z = static_cast<const std::uint8_t*>(zip.getData());
    bytes.insert(bytes.end(), z, z + zip.getDataSize());
    return bytes;
}

std::vector<ZipEntry> areaEntries(const data::Container& c)
{
    // Entries come in the order a document keeps them; each is the raw bytes of a whole container
    // array, so sizeof gives the entry's size.
    return {{"projects", juce::MemoryBlock(c.projects.data(), sizeof(c.projects))},
            {"scales", juce::MemoryBlock(c.userScales.data(), sizeof(c.userScales))},
            {"controls", juce::MemoryBlock(c.controlMappings.data(), sizeof(c.controlMappings))},
            {"global", juce::MemoryBlock(c.globalParameters.data(), sizeof(c.globalParameters))}};
}

class Files : public OrliskFixture
{
protected:
    // Some of everything, so a round trip has something to keep.
    void makeDocument()
    {
        // Project 9 gets generated bytes over its whole record, and one value in each other area
        // is set, so loadFactoryDefaults changes every area of this document.
        auto& p = container->projects[9];
        const auto bytes = tessary_test::SimulatedOrlisk::makeBytes((int) p.bytes.size(), 3);
        std::memcpy(p.bytes.data(), bytes.data(), bytes.size());
        container->userScales[2].bytes[0] = 'S';
        container->userScales[2].enable(4) = 1;
        container->controlMappings[5].knob(3)[4] = 99;
        container->globalParameters[30].value = 150;
    }

    // The areas a document file holds.
    Bytes documentAreas() const
    {
        // All four areas in file order, so a whole document compares in one step.
        Bytes all;
        for (const auto& e : areaEntries(*container))
        {
            const auto* d = static_cast<const std::uint8_t*>(e.data.getData());
            all.insert(all.end(), d, d + e.data.getSize());
        }
        return all;
    }

    TemporaryFolder folder;
};
} // namespace

TEST_F(Files, FactoryFileIsAHeaderAndAZipOfTheFourDefaultAreas)
{
    const auto& bytes = file::defaultAllFile();
    // 256 header bytes followed by a 16432-byte zip.
    ASSERT_EQ(256u + 16432u, bytes.getSize());
    const auto* b = static_cast<const std::uint8_t*>(bytes.getData());
    EXPECT_EQ(0, std::memcmp("ORLK ALL                       \0", b, 32));
    EXPECT_EQ(0, std::memcmp("\x01\x00\xFF\xFF\0\0\0\0", b + 32, 8));
    const auto digest = juce::SHA256(b + 256, 16432).getRawData();
    // The digest fills bytes 40 to 71 and covers only the zip, not the header.
    EXPECT_EQ(0, std::memcmp(digest.getData(), b + 40, 32));
    // The rest of the header, bytes 72 to 255, is filled with 0xFF.
    for (int i = 72; i < 256; ++i)
        ASSERT_EQ(0xFF, b[i]) << i;

    juce::MemoryInputStream stream(b + 256, 16432, false);
    tessary_editor::MemoryBasedZipUncompressor zip(stream);
    ASSERT_EQ(4, zip.getNumEntries());
    const char* names[] = {"projects", "scales", "controls", "global"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(names[i], zip.getEntryName(i));
    ASSERT_TRUE(zip.uncompressAll().wasOk());
    EXPECT_EQ(15896832u, zip.getEntryData("projects")->getSize());
    // 216 bytes is six of the 36-byte scale records that the item file test writes.
    EXPECT_EQ(216u, zip.getEntryData("scales")->getSize());

    data::ControlMappingRecord record{};
    // Initialising the record first and then converting the factory image gives what each factory
    // slot should hold, including bytes that no image field covers.
    data::initialiseControlMapping(record);
    data::controlImageToRecord(data::defaultControlImage(0), record);
    const auto* controls = static_cast<const std::uint8_t*>(zip.getEntryData("controls")->getData());
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(0, std::memcmp(record.bytes.data(), controls + 1540 * slot, 1540)) << slot;
    const auto* globals = static_cast<const std::uint8_t*>(zip.getEntryData("global")->getData());
    const auto& rows = data::globalParameterTable();
    for (int i = 0; i < 173; ++i)
        if (rows[(std::size_t) i].used)
        {
            // Each global parameter takes three bytes, minimum, maximum and factory value, so 173
            // rows give 519 bytes; unused rows are not checked.
            EXPECT_EQ(rows[(std::size_t) i].minimum, globals[3 * i]);
            EXPECT_EQ(rows[(std::size_t) i].maximum, globals[3 * i + 1]);
            EXPECT_EQ(rows[(std::size_t) i].factory, globals[3 * i + 2]);
        }
}

TEST_F(Files, FactoryDefaultsFillDocumentAndDeviceAreas)
{
    makeDocument();
    file::loadFactoryDefaults();
    for (const auto& p : container->projects)
        ASSERT_EQ(0, p.exists());
    for (const auto& s : container->userScales)
        EXPECT_TRUE(std::all_of(s.bytes.begin(), s.bytes.end(), [](auto b) { return b == 0; }));
    const auto image = data::defaultControlImage(0);
    for (int slot = 0; slot < 16; ++slot)
    {
        EXPECT_EQ(image.bytes, container->deviceControlImages[(std::size_t) slot].bytes);
        data::ControlMappingRecord converted = container->controlMappings[(std::size_t) slot];
        // Converting the factory image into a copy of the loaded record must change nothing, which
        // proves that the loaded record is already that conversion.
        data::controlImageToRecord(image, converted);
        EXPECT_EQ(converted.bytes, container->controlMappings[(std::size_t) slot].bytes);
    }
    // The device global image starts with these four bytes.
    EXPECT_EQ(0, std::memcmp("GLOB", container->deviceGlobalImage.data(), 4));
    EXPECT_EQ(36, container->globalParameters[90].value);
}

TEST_F(Files, HeadersOfEveryKind)
{
    const std::uint8_t payload[3] = {1, 2, 3};
    struct Case
    {
        file::Kind kind;
        const char* title;
    };
    // Each title is 32 bytes; the project title is one character shorter and ends with two zero
    // bytes.
    const Case cases[] = {{file::Kind::all, "ORLK ALL                       \0"},
                          {file::Kind::project, "ORLK Project File             \0\0"},
                          {file::Kind::scale, "ORLK Scale File                \0"},
                          {file::Kind::controlMapping, "ORLK Control Mapping File      \0"}};
    for (const auto& c : cases)
    {
        const auto header = file::makeHeader(c.kind, payload, 3);
        ASSERT_EQ(256u, header.getSize());
        EXPECT_EQ(0, std::memcmp(c.title, header.getData(), 32)) << c.title;
    }
}

TEST_F(Files, DocumentRoundTripsThroughAFile)
{
    makeDocument();
    const auto saved = documentAreas();
    const auto path = folder.file("song.orlk");
    ASSERT_EQ(file::ok, file::writeAllFile(path));
    file::loadFactoryDefaults();
    // The factory reset must change the areas, or a read that did nothing would also pass the
    // final check.
    ASSERT_NE(saved, documentAreas());
    ASSERT_EQ(file::ok, file::readAllFile(path));
    EXPECT_EQ(saved, documentAreas());
}

TEST_F(Files, BrokenDocumentsAreRefusedWithoutChangingAnything)
{
    makeDocument();
    const auto before = documentAreas();
    const auto entries = areaEntries(*container);
    const auto good = makeAllFile(entries);

    struct Case
    {
        const char* what;
        Bytes bytes;
        int expected;
    };
    std::vector<Case> cases;
    {
        // Exactly a header with the digest of nothing: passes the digest, then has no zip.
        auto header = file::makeHeader(file::Kind::all, nullptr, 0);
        const auto* h = static_cast<const std::uint8_t*>(header.getData());
        cases.push_back({"header only", Bytes(h, h + 256), file::invalidContents});
    }
    {
        auto changed = good;
        // Byte 300 is 44 bytes into the payload, so the stored digest no longer matches.
        changed[300] ^= 0x01;
        cases.push_back({"one payload byte changed", changed, file::invalidContents});
    }
    // 100 bytes is less than the 256-byte header.
    cases.push_back({"short header", Bytes(good.begin(), good.begin() + 100), file::invalidContents});
    // Three entries, five entries or four in another order are each refused, although every one of
    // these files has a correct digest.
    cases.push_back({"three entries", makeAllFile({entries[0], entries[1], entries[2]}), file::invalidContents});
    cases.push_back({"five entries", makeAllFile({entries[0], entries[1], entries[2], entries[3], entries[3]}),
                     file::invalidContents});
    cases.push_back({"another order", makeAllFile({entries[1], entries[0], entries[2], entries[3]}),
                     file::invalidContents});
    {
        auto shortScales = entries;
        // 215 is one byte under the 216-byte scales area; the globals below grow from 519 bytes to
        // 520, with the new byte zeroed.
        shortScales[1].data.setSize(215);
        cases.push_back({"an entry one byte short", makeAllFile(shortScales), file::invalidContents});
        auto longGlobals = entries;
        longGlobals[3].data.setSize(520, true);
        cases.push_back({"an entry one byte long", makeAllFile(longGlobals), file::invalidContents});
    }
    {
        // Four entries, the first one not inflatable: its stored bytes damaged.
        auto damaged = good;
        // A zip local header is 30 fixed bytes followed by the entry name, here the 8 bytes of
        // "projects", so this byte lies 20 bytes into the first entry's stored data; the header is
        // then remade so that only inflating fails.
        damaged[256 + 30 + 8 + 20] ^= 0x55;
        auto header = file::makeHeader(file::Kind::all, damaged.data() + 256, damaged.size() - 256);
        std::memcpy(damaged.data(), header.getData(), 256);
        cases.push_back({"damaged entry", damaged, file::invalidContents});
    }

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto path = folder.file("broken.orlk");
        writeAll(path, c.bytes);
        EXPECT_EQ(c.expected, file::readAllFile(path));
        // Every refused read leaves all four areas byte for byte as they were.
        EXPECT_EQ(before, documentAreas());
    }
    EXPECT_EQ(file::openFailed, file::readAllFile(folder.file("missing.orlk")));
    // A folder given as the path also fails to open.
    EXPECT_EQ(file::openFailed, file::readAllFile(folder.folder));
}

TEST_F(Files, EntriesAreReadByPositionWhateverTheirNames)
{
    makeDocument();
    auto entries = areaEntries(*container);
    const auto expected = documentAreas();
    const char* names[] = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < 4; ++i)
        entries[i].name = names[i];
    const auto path = folder.file("renamed.orlk");
    writeAll(path, makeAllFile(entries));
    file::loadFactoryDefaults();
    ASSERT_EQ(file::ok, file::readAllFile(path));
    EXPECT_EQ(expected, documentAreas());
}

TEST_F(Files, OversizedDocumentIsRefusedBeforeItIsRead)
{
    const auto path = folder.file("huge.orlk");
    {
        juce::FileOutputStream out(path);
        // Seeking past maxAllFileSize and writing one byte gives a file of maxAllFileSize + 2
        // bytes, and its size alone gets it refused as invalid contents.
        ASSERT_TRUE(out.setPosition(file::maxAllFileSize + 1));
        out.writeByte(0);
    }
    EXPECT_EQ(file::invalidContents, file::readAllFile(path));
}

TEST_F(Files, SingleItemFilesRoundTripAndRefuseShortOrChangedOnes)
{
    const auto project = tessary_test::SimulatedOrlisk::makeBytes((int) project::ProjectRecord::size, 8);
    const auto scale = tessary_test::SimulatedOrlisk::makeBytes(36, 9);
    const auto control = tessary_test::SimulatedOrlisk::makeBytes(1540, 10);
    struct Case
    {
        file::Kind kind;
        const Bytes* record;
        const char* name;
    };
    const Case cases[] = {{file::Kind::project, &project, "p.orlkproj"},
                          {file::Kind::scale, &scale, "s.orlkscale"},
                          {file::Kind::controlMapping, &control, "c.orlkctrl"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto path = folder.file(c.name);
        // Each kind is written with its own header, so the read below must find the record behind
        // it.
        ASSERT_EQ(file::ok, file::writeItemFile(c.kind, path, c.record->data(), c.record->size()));
        auto bytes = readAll(path);
        // An item file is exactly the header plus the record.
        ASSERT_EQ(256 + c.record->size(), bytes.size());
        Bytes loaded(c.record->size());
        ASSERT_EQ(file::ok, file::readItemFile(path, loaded.data(), loaded.size()));
        EXPECT_EQ(*c.record, loaded);

        auto longer = bytes;
        longer.push_back(0x42);
        writeAll(path, longer);
        EXPECT_EQ(file::ok, file::readItemFile(path, loaded.data(), loaded.size())) << "extra bytes are ignored";

        Bytes untouched(c.record->size(), 0xAB);
        auto shorter = bytes;
        shorter.pop_back();
        writeAll(path, shorter);
        // One byte short of the record is refused.
        EXPECT_EQ(file::invalidContents, file::readItemFile(path, untouched.data(), untouched.size()));
        auto changed = bytes;
        // Byte 256 is the first record byte, so the digest no longer matches.
        changed[256] ^= 1;
        writeAll(path, changed);
        EXPECT_EQ(file::invalidContents, file::readItemFile(path, untouched.data(), untouched.size()));
        // Neither refused read wrote anything into the buffer.
        EXPECT_EQ(Bytes(c.record->size(), 0xAB), untouched);
    }
}

TEST_F(Files, FailedSaveKeepsTheDocumentModifiedAndASaveReplacesTheFileWhole)
{
    makeDocument();
    auto* proxy = file::FileProxy::getInstance();
    // The parent folder "gone" does not exist, so the file cannot be opened for writing.
    proxy->setFile(folder.file("gone").getChildFile("song.orlk"));
    global::changeGlobalValue(3, 1);
    EXPECT_EQ(file::openFailed, proxy->save());
    EXPECT_TRUE(host->hasUnsavedChanges());
    ASSERT_FALSE(dialogs.requests.empty());
    // The failure also reaches the user through the dialogs, with this message key.
    EXPECT_EQ("file_error_open", dialogs.requests.back().message);

    // Over a longer old file: nothing of it is left, and no temporary file either.
    const auto path = folder.file("song.orlk");
    // 20 MiB of filler, longer than the document, so a tail left over from the old file would
    // show.
    writeAll(path, Bytes(20 * 1024 * 1024, 0x5A));
    proxy->setFile(path);
    EXPECT_EQ(file::ok, proxy->save());
    EXPECT_FALSE(host->hasUnsavedChanges());
    // Only one file in the folder: the saved document, with no temporary file beside it.
    EXPECT_EQ(1, folder.folder.getNumberOfChildFiles(juce::File::findFiles, "*"));
    file::loadFactoryDefaults();
    EXPECT_EQ(file::ok, file::readAllFile(path));
    // The value set by makeDocument comes back, so the file holds the document and nothing of the
    // filler.
    EXPECT_EQ(99, container->controlMappings[5].knob(3)[4]);
}

TEST_F(Files, SaveAsCancelledOrFailedKeepsNameAndModifiedState)
{
    global::changeGlobalValue(3, 1);
    auto* proxy = file::FileProxy::getInstance();
    proxy->setFile(folder.file("first.orlk"));
    // No file answer is scripted, so the chooser counts as cancelled.
    EXPECT_EQ(file::cancelled, proxy->saveAs());
    // A folder chosen as the file makes the save fail to open.
    dialogs.answerFile(folder.folder);
    EXPECT_EQ(file::openFailed, proxy->saveAs());
    EXPECT_EQ("first.orlk", proxy->fileName);
    EXPECT_TRUE(host->hasUnsavedChanges());
    dialogs.answerFile(folder.file("second.orlk"));
    EXPECT_EQ(file::ok, proxy->saveAs());
    EXPECT_EQ("second.orlk", proxy->fileName);
    EXPECT_FALSE(host->hasUnsavedChanges());
}

TEST_F(Files, SavingOneItemKeepsTheUndoHistory)
{
    global::changeGlobalValue(3, 1);
    dialogs.answerFile(folder.file("one.orlkscale"));
    EXPECT_EQ(file::ok, file::saveScaleFile());
    // Saving a scale file leaves the earlier global change undoable.
    EXPECT_TRUE(services.undoManager.canUndo());
    EXPECT_TRUE(folder.file("one.orlkscale").existsAsFile());
}

TEST_F(Files, LoadedProjectReplacesTheSelectedSlotOutsideTheHistory)
{
    auto record = std::make_unique<project::ProjectRecord>();
    const auto bytes = tessary_test::SimulatedOrlisk::makeBytes((int) record->bytes.size(), 4);
    std::memcpy(record->bytes.data(), bytes.data(), bytes.size());
    const auto path = folder.file("p.orlkproj");
    ASSERT_EQ(file::ok, file::writeItemFile(file::Kind::project, path, record->bytes.data(), record->bytes.size()));

    host->selectedProject.set(7);
    // A copy source is set here so that the load can be seen to clear it.
    host->copySourceProject.set(2);
    global::changeGlobalValue(3, 1);
    dialogs.answerFile(path);
    // The load replaces selected slot 7 with no undo step, sets the copy source back to -1, marks
    // globals modified and shows the project page.
    file::loadProjectFile();
    EXPECT_EQ(record->bytes, container->projects[7].bytes);
    EXPECT_EQ(7, host->selectedProject.get());
    EXPECT_EQ(-1, host->copySourceProject.get());
    EXPECT_FALSE(services.undoManager.canUndo());
    EXPECT_TRUE(host->globalsModified);
    EXPECT_EQ(MainView::projectPage, view.page);

    // A changed file leaves the slot as it was.
    auto changed = readAll(path);
    // Byte 1000 lies in the payload, so the digest fails, slot 8 keeps its bytes and the contents
    // error is shown.
    changed[1000] ^= 1;
    writeAll(path, changed);
    host->selectedProject.set(8);
    const auto eight = container->projects[8].bytes;
    dialogs.answerFile(path);
    file::loadProjectFile();
    EXPECT_EQ(eight, container->projects[8].bytes);
    EXPECT_EQ("file_error_file_contents", dialogs.requests.back().message);
}

TEST_F(Files, DiscardQuestionOnlyWhenSomethingIsUnsaved)
{
    // With nothing unsaved it returns 2 and asks no question.
    EXPECT_EQ(2, file::confirmDiscard());
    EXPECT_TRUE(dialogs.requests.empty());
    host->deviceDataModified = true;
    services.busy = true;
    // While the services are busy, it returns -1 without asking.
    EXPECT_EQ(-1, file::confirmDiscard());
    services.busy = false;
    dialogs.answerButton(1);
    // After No (button 1) it also returns 2, once the discard question has been shown.
    EXPECT_EQ(2, file::confirmDiscard());
    EXPECT_EQ("file_discard_check_message", dialogs.requests.back().message);
    EXPECT_FALSE(services.busy);
}

TEST_F(Files, NewAndOpenGoOnOnlyWhenTheSaveTheyAskedForSucceeded)
{
    makeDocument();
    global::changeGlobalValue(3, 1);
    const auto before = documentAreas();

    dialogs.answerButton(0); // Yes, save
    file::newDocument();     // and the Save As chooser is cancelled
    // The save was cancelled, so the new document is not started and every area stays.
    EXPECT_EQ(before, documentAreas());
    EXPECT_TRUE(host->hasUnsavedChanges());

    dialogs.answerButton(0);
    dialogs.answerFile(folder.file("saved.orlk"));
    // Yes together with a file answer saves first, then starts an empty document with no file
    // name.
    file::newDocument();
    EXPECT_TRUE(folder.file("saved.orlk").existsAsFile());
    EXPECT_EQ(0, container->projects[9].exists());
    EXPECT_FALSE(host->hasUnsavedChanges());
    EXPECT_EQ("", file::FileProxy::getInstance()->fileName);

    // Open: No drops the changes, then the chosen document comes in.
    global::changeGlobalValue(3, 0);
    dialogs.answerButton(1);
    dialogs.answerFile(folder.file("saved.orlk"));
    // The opened file is the one saved before the new document, so the areas match the earlier
    // ones.
    file::openDocument();
    EXPECT_EQ(before, documentAreas());
    EXPECT_EQ("saved.orlk", file::FileProxy::getInstance()->fileName);
    EXPECT_FALSE(host->hasUnsavedChanges());
}

TEST_F(Files, DroppedDocumentAsksBeforeReplacingUnsavedChanges)
{
    makeDocument();
    const auto path = folder.file("other.orlk");
    ASSERT_EQ(file::ok, file::writeAllFile(path));
    file::loadFactoryDefaults();
    global::changeGlobalValue(3, 1);
    const auto before = documentAreas();

    dialogs.answerButton(2); // Cancel
    // Cancel leaves the current document and its changes untouched.
    EXPECT_EQ(file::cancelled, file::openDocumentFile(path));
    EXPECT_EQ(before, documentAreas());

    dialogs.answerButton(1); // No
    // No drops the changes, and the dropped file's document comes in.
    EXPECT_EQ(file::ok, file::openDocumentFile(path));
    EXPECT_EQ(99, container->controlMappings[5].knob(3)[4]);
    EXPECT_FALSE(host->hasUnsavedChanges());
}

TEST_F(Files, OpeningWithoutFactoryDefaultsSeedsTheBlankDeviceImages)
{
    makeDocument();
    const auto path = folder.file("start.orlk");
    ASSERT_EQ(file::ok, file::writeAllFile(path));
    delete data::Container::getInstance();
    // A fresh container on which no factory defaults were loaded.
    container = data::Container::getInstance();
    ASSERT_EQ(file::ok, file::FileProxy::getInstance()->open(path, false));
    // A document file holds no device images, so opening it fills them with the defaults, up to
    // the last slot, 15.
    EXPECT_EQ(data::defaultGlobalImage(), container->deviceGlobalImage);
    EXPECT_EQ(data::defaultControlImage(0).bytes, container->deviceControlImages[15].bytes);
    EXPECT_EQ("start.orlk", file::FileProxy::getInstance()->fileName);
}
} // namespace orlisk_test
