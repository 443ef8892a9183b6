/*
 * Reads and writes the whole-document file and the single project, scale and control-mapping
 * files. Each file is a header (a padded title, format bytes, the payload's SHA-256 digest in
 * bytes 40-71 and 0xFF filler) followed by its payload: for the document a zip of four entries
 * that match the Container's areas, for an item one raw record. Writes go to a hidden temporary
 * file that replaces the target only when complete; reads check length, digest, entry count and
 * sizes before anything is copied into the Container. FileProxy keeps the current file's path and
 * name, and confirmDiscard and markDocumentClean handle the unsaved state around these steps.
 */
#include "orlisk/core/Files.h"

#include "base/LockedSingleton.h"
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/GlobalParameters.h"
#include "orlisk/core/MainView.h"
#include "platform/Dialogs.h"
#include "units/MemoryBasedZipBuilder.h"
#include "units/MemoryBasedZipUncompressor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tessary_editor::orlisk::data::file
{
using platform::Dialogs;

// Indexed by error code; entry 0 is null and never shown, because showFileErrorForCode only looks
// up codes 1 to 4.
const std::array<const char*, 5> fileErrorKeys{nullptr, "error_memory", "file_error_open",
                                               "file_error_file_contents", "file_error_write"};

namespace
{
LockedSingleton<FileProxy>& singleton()
{
    return LockedSingleton<FileProxy>::shared();
}

constexpr int compressionLevel = 5;

struct Entry
{
    const char* name;
    std::size_t size;
};
// The "all" payload's entries, by position.
const std::array<Entry, 4> allEntries{{{"projects", sizeof(Container::projects)},
                                       {"scales", sizeof(Container::userScales)},
                                       {"controls", sizeof(Container::controlMappings)},
                                       {"global", sizeof(Container::globalParameters)}}};

std::array<void*, 4> entryAreas(Container& c)
{
    return {c.projects.data(), c.userScales.data(), c.controlMappings.data(), c.globalParameters.data()};
}

const char* titleOf(Kind kind)
{
    switch (kind)
    {
    case Kind::all:
        return "ORLK ALL";
    case Kind::project:
        return "ORLK Project File";
    case Kind::scale:
        return "ORLK Scale File";
    case Kind::controlMapping:
        return "ORLK Control Mapping File";
    }
    return "";
}

juce::File homeFolder()
{
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory);
}

ApplicationHost* host()
{
    return ApplicationHost::getInstance();
}

// Null when there is no host or the host has no main component.
MainView* view()
{
    auto* h = host();
    return h != nullptr ? h->mainComponent : nullptr;
}

// Compares the payload's digest with header bytes 40-71.
bool digestMatches(const juce::MemoryBlock& header, const void* payload, std::size_t size)
{
    // getRawData yields the 32 digest bytes; the first byte that differs is printed with its
    // stored value and stops the comparison.
    const auto digest = juce::SHA256(payload, size).getRawData();
    const auto* stored = static_cast<const Byte*>(header.getData()) + 40;
    for (int i = 0; i < 32; ++i)
    {
        const auto computed = (Byte) digest[i];
        if (stored[i] != computed)
        {
            std::printf("error header = %d, calculated = %d\n", stored[i], computed);
            return false;
        }
    }
    return true;
}

// Writes header and payload to a temporary file beside the target and moves
// it over the target only when all of it was written.
int writeFileAtomically(const juce::File& target, const juce::MemoryBlock& header, const void* payload,
                        std::size_t size)
{
    // A default File or a directory is rejected before any temporary file is made.
    if (target == juce::File() || target.isDirectory())
        return openFailed;
    // The temporary file lies in the target's folder; if it is not moved over the target, its
    // destructor deletes it, so a failed write leaves the target as it was.
    juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);
    {
        // The stream lives in its own block so it is closed before the temporary file is moved
        // over the target.
        juce::FileOutputStream stream(temporary.getFile(), 16384);
        if (!stream.openedOk())
            return openFailed;
        if (!stream.write(header.getData(), header.getSize()))
            return writeFailed;
        if (!stream.write(payload, size))
            return writeFailed;
        // Flushing before the status check also catches errors from buffered data that had not
        // reached the file yet.
        stream.flush();
        if (stream.getStatus().failed())
            return writeFailed;
    }
    return temporary.overwriteTargetFileWithTemporary() ? ok : writeFailed;
}

// Reads exactly `size` bytes; false on a short read.
bool readExactly(juce::InputStream& stream, void* destination, std::size_t size)
{
    auto* out = static_cast<char*>(destination);
    std::size_t done = 0;
    while (done < size)
    {
        // Chunks are at most 1 << 20 bytes because read takes an int count; 3 MB is read in three
        // chunks. A read of 0 or less stops with false.
        const int chunk = (int) std::min<std::size_t>(size - done, 1 << 20);
        const int got = stream.read(out + done, chunk);
        if (got <= 0)
            return false;
        done += (std::size_t) got;
    }
    return true;
}

juce::MemoryBlock buildAllZip(const std::array<const void*, 4>& areas)
{
    MemoryBasedZipBuilder builder;
    for (std::size_t i = 0; i < allEntries.size(); ++i)
        builder.addEntry(allEntries[i].name, juce::MemoryBlock(areas[i], allEntries[i].size), compressionLevel);
    juce::MemoryOutputStream zip(256);
    builder.writeToStream(zip);
    return zip.getMemoryBlock();
}

juce::MemoryBlock buildDefaultAllFile()
{
    // The project area is the largest, so it is allocated on the heap instead of the stack.
    auto projects = std::make_unique<decltype(Container::projects)>();
    for (auto& record : *projects)
        record.bytes.fill(0);
    decltype(Container::userScales) scales{};
    decltype(Container::controlMappings) controls{};
    for (int slot = 0; slot < Container::controlSlotCount; ++slot)
    {
        initialiseControlMapping(controls[(std::size_t) slot]);
        // Initialising first writes the tag and work area; the factory image then overwrites the
        // tag and every item.
        controlImageToRecord(defaultControlImage(slot), controls[(std::size_t) slot]);
    }
    decltype(Container::globalParameters) globals{};
    const auto& rows = globalParameterTable();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].used)
            globals[i] = {rows[i].minimum, rows[i].maximum, rows[i].factory};

    const auto zip = buildAllZip({projects->data(), scales.data(), controls.data(), globals.data()});
    // The header's digest is over the zip, and the zip follows the header: the same layout
    // writeAllFile produces.
    auto file = makeHeader(Kind::all, zip.getData(), zip.getSize());
    file.append(zip.getData(), zip.getSize());
    return file;
}

bool isBlank(const Byte* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

void postTitleRefresh()
{
    if (auto* v = view())
        v->postTitleRefresh();
}
} // namespace

// The title is padded with spaces to 32 bytes, the format bytes sit at 32-35, bytes 36-39 stay
// zero from the zeroed block, the digest fills 40-71 and the 184 bytes from 72 are 0xFF.
juce::MemoryBlock makeHeader(Kind kind, const void* payload, std::size_t size)
{
    juce::MemoryBlock header((std::size_t) headerSize, true);
    auto* bytes = static_cast<Byte*>(header.getData());
    const char* title = titleOf(kind);
    std::memset(bytes, ' ', 32);
    std::memcpy(bytes, title, std::strlen(title));
    // One zero byte ends the title; the project file's shorter title has two.
    bytes[31] = 0;
    if (kind == Kind::project)
        bytes[30] = 0;
    const Byte format[4] = {0x01, 0x00, 0xFF, 0xFF};
    std::memcpy(bytes + 32, format, 4);
    const auto digest = juce::SHA256(payload, size).getRawData();
    std::memcpy(bytes + 40, digest.getData(), 32);
    std::memset(bytes + 72, 0xFF, 184);
    return header;
}

FileProxy* FileProxy::getInstance()
{
    return singleton().get([] { return new FileProxy(); });
}

FileProxy::~FileProxy()
{
    singleton().forget(this);
}

// fileName is the text after the last '/', so "/music/set.orlk" gives "set.orlk".
void FileProxy::setFile(const juce::File& file)
{
    fullPath = file.getFullPathName();
    fileName = fullPath.fromLastOccurrenceOf("/", false, false);
}

// Without a current path it behaves as Save As and returns that result.
int FileProxy::save()
{
    if (fullPath.isEmpty())
        return saveAs();
    const int code = writeAllFile(juce::File(fullPath));
    if (code != ok)
    {
        // The document stays modified: nothing was saved.
        showFileErrorForCode(code);
        return code;
    }
    markDocumentClean();
    postTitleRefresh();
    return ok;
}

int FileProxy::saveAs()
{
    const auto file = Dialogs::get().chooseFileToSave(juce::translate("orlisk_menu_file_save_as"), homeFolder(),
                                                      "*.orlk");
    if (file == juce::File())
        return cancelled;
    const int code = writeAllFile(file);
    if (code != ok)
    {
        showFileErrorForCode(code);
        return code;
    }
    // Marked clean before the path is set and the title refresh posted, so the refreshed title
    // shows the new name without a star.
    markDocumentClean();
    setFile(file);
    postTitleRefresh();
    return ok;
}

// On success the copied item is forgotten and the project selection cleared; only with
// refreshPages are the pages refreshed and the document marked clean.
int FileProxy::open(const juce::File& file, bool refreshPages)
{
    const int code = readAllFile(file);
    if (code != ok)
    {
        showFileErrorForCode(code);
        return code;
    }
    setFile(file);
    seedBlankDeviceAreas();
    auto* h = host();
    // With no host there is no selection to reset; the data is already loaded.
    if (h == nullptr)
        return ok;
    h->controlEditor.resetSelectionAndCopy();
    h->selectedProject.set(-1);
    if (!refreshPages)
        return ok;

    auto* v = view();
    if (v != nullptr)
    {
        const int page = v->getCurrentPage();
        h->globalsModified = true;
        v->postTitleRefresh();
        v->showPage(MainView::controlPage);
        v->refreshControlPage();
        h->globalsModified = true;
        v->postTitleRefresh();
        v->showPage(MainView::projectPage);
        v->refreshProjectPage();
        h->globalsModified = true;
        v->postTitleRefresh();
        v->showPage(MainView::scalePage);
        v->refreshScalePage();
        v->markGlobalsModified();
        v->showPage(page);
    }
    markDocumentClean();
    return ok;
}

int writeAllFile(const juce::File& file)
{
    auto& c = *Container::getInstance();
    const auto zip = buildAllZip({c.projects.data(), c.userScales.data(), c.controlMappings.data(),
                                  c.globalParameters.data()});
    const auto header = makeHeader(Kind::all, zip.getData(), zip.getSize());
    return writeFileAtomically(file, header, zip.getData(), zip.getSize());
}

int readAllFile(const juce::File& file)
{
    if (file.isDirectory())
        return openFailed;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return openFailed;
    return readAllFrom(stream);
}

int readAllFrom(juce::InputStream& stream)
{
    const auto length = stream.getTotalLength();
    // Length is checked before any allocation: a file shorter than the header, or longer than
    // maxAllFileSize, is rejected without reading.
    if (length < headerSize || length > maxAllFileSize)
        return invalidContents;
    juce::MemoryBlock header((std::size_t) headerSize, true);
    if (!readExactly(stream, header.getData(), header.getSize()))
        return invalidContents;
    juce::MemoryBlock payload((std::size_t) (length - headerSize), true);
    if (!readExactly(stream, payload.getData(), payload.getSize()))
        return invalidContents;
    // The digest is checked before anything is unzipped.
    if (!digestMatches(header, payload.getData(), payload.getSize()))
        return invalidContents;
    juce::MemoryInputStream zip(payload, false);
    return readAllZip(zip);
}

int readAllZip(juce::InputStream& payload)
{
    MemoryBasedZipUncompressor zip(payload);
    // A payload that is not a zip with exactly four entries is rejected.
    if (zip.getNumEntries() != (int) allEntries.size())
        return invalidContents;

    // Every size is checked before anything is inflated or copied, and no
    // entry is inflated beyond the size of its area; an entry is read by its
    // position, whatever its name.
    juce::int64 total = 0;
    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        const auto* record = zip.getEntry(i);
        // Each entry's stated size must equal its area's size exactly, and the sizes are summed
        // for the limit given to uncompressAll.
        if (record == nullptr || record->uncompressedSize != (juce::int64) allEntries[(std::size_t) i].size)
            return invalidContents;
        total += record->uncompressedSize;
    }
    // Each entry is checked once without being kept, the small ones first,
    // so that damage anywhere is found before the projects' 16 MB are
    // allocated and filled. Entries the full read skips are left to it.
    std::array<int, 4> order{0, 1, 2, 3};
    // Sorted by area size, smallest first, so the projects entry is checked last.
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return allEntries[(std::size_t) a].size < allEntries[(std::size_t) b].size; });
    juce::StringArray names;
    for (int i = 0; i < zip.getNumEntries(); ++i)
        names.add(zip.getEntryName(i));
    for (const int i : order)
    {
        const auto& name = names[i];
        // Directory names and repeated names (indexOf finds only the first) are skipped here.
        if (name.endsWith("/") || names.indexOf(name) != i)
            continue;
        if (zip.checkEntry(i, (juce::int64) allEntries[0].size).failed())
            return invalidContents;
    }
    // Inflation is limited by the projects area's size and the total of the four sizes checked
    // above.
    if (zip.uncompressAll((juce::int64) allEntries[0].size, total).failed())
        return invalidContents;

    std::array<const juce::MemoryBlock*, 4> blocks{};
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        blocks[i] = zip.getEntryData(zip.getEntryName((int) i));
        // Sizes are checked again after inflation, so a header that lied about its size still
        // fails.
        if (blocks[i] == nullptr || blocks[i]->getSize() != allEntries[i].size)
            return invalidContents;
    }
    const auto areas = entryAreas(*Container::getInstance());
    // Nothing is copied into the Container until all four entries have passed, so a failure leaves
    // the document unchanged.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memcpy(areas[i], blocks[i]->getData(), allEntries[i].size);
    return ok;
}

const juce::MemoryBlock& defaultAllFile()
{
    // Built once, on the first call.
    static const juce::MemoryBlock file = buildDefaultAllFile();
    return file;
}

void loadFactoryDefaults()
{
    const auto& file = defaultAllFile();
    // Starts past the header, so the digest is not checked for this built-in file.
    juce::MemoryInputStream zip(static_cast<const char*>(file.getData()) + headerSize, file.getSize() - headerSize,
                                false);
    readAllZip(zip);
    auto& c = *Container::getInstance();
    for (int slot = 0; slot < Container::controlSlotCount; ++slot)
    {
        const auto& entry = defaultControlImages()[(std::size_t) slot];
        // Device images get the factory images too, and the scales are cleared again after the zip
        // has been read.
        std::memcpy(c.deviceControlImages[(std::size_t) slot].bytes.data(), entry.data, entry.size);
    }
    c.deviceGlobalImage = defaultGlobalImage();
    for (auto& scale : c.userScales)
        scale.bytes.fill(0);
}

void seedBlankDeviceAreas()
{
    // A write before any receive would otherwise send zero tags and zeros
    // in every reserved byte.
    auto& c = *Container::getInstance();
    for (int slot = 0; slot < Container::controlSlotCount; ++slot)
    {
        auto& image = c.deviceControlImages[(std::size_t) slot];
        // Only an all-zero image is replaced; an image received from the device stays.
        if (isBlank(image.bytes.data(), image.bytes.size()))
            image = defaultControlImage(slot);
    }
    if (isBlank(c.deviceGlobalImage.data(), c.deviceGlobalImage.size()))
        c.deviceGlobalImage = defaultGlobalImage();
}

void showFileError(const juce::String& key)
{
    Dialogs::get().showMessageBox(Dialogs::Icon::warning, juce::translate("window_title_error"), juce::translate(key),
                                  juce::translate("OK"));
}

void showFileErrorForCode(int code)
{
    // Any code outside 1-4, including ok, shows nothing.
    if (code > 0 && code < (int) fileErrorKeys.size())
        showFileError(fileErrorKeys[(std::size_t) code]);
}

int confirmDiscard()
{
    auto* h = host();
    // Returns 2, as if No were chosen, without asking when there is no host or nothing unsaved.
    if (h == nullptr || !h->hasUnsavedChanges())
        return 2;
    auto& services = ApplicationServices::get();
    // While another dialog holds the busy flag, the answer is -1 and no dialog opens; the flag is
    // held while this one is shown.
    if (services.isBusy())
        return -1;
    services.setBusy(true);
    const int answer = Dialogs::get().askYesNoCancel(
        Dialogs::Icon::question, juce::translate("file_discard_check_title"),
        juce::translate("file_discard_check_message"), juce::translate("Yes"), juce::translate("No"),
        juce::translate("Cancel"));
    services.setBusy(false);
    return answer;
}

void markDocumentClean()
{
    // Clearing the undo history means no undo can go back past the point the document was marked
    // clean.
    undoManager().clearUndoHistory();
    if (auto* h = host())
    {
        h->deviceDataModified = false;
        h->globalsModified = false;
    }
}

void forgetCurrentFile()
{
    auto* proxy = FileProxy::getInstance();
    proxy->fullPath.clear();
    proxy->fileName.clear();
    if (auto* h = host())
        h->updateWindowTitle();
}

int writeItemFile(Kind kind, const juce::File& file, const void* record, std::size_t size)
{
    // The header's digest is over the record itself, which is the whole payload.
    return writeFileAtomically(file, makeHeader(kind, record, size), record, size);
}

int readItemFile(const juce::File& file, void* record, std::size_t size)
{
    if (file.isDirectory())
        return openFailed;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return openFailed;
    return readItemFrom(stream, record, size);
}

// Reads exactly the header and size payload bytes; the record is written only after the digest
// matched, so any failure leaves it unchanged.
int readItemFrom(juce::InputStream& stream, void* record, std::size_t size)
{
    juce::MemoryBlock header((std::size_t) headerSize, true);
    juce::MemoryBlock payload(size, true);
    // Bytes after the payload are ignored.
    if (!readExactly(stream, header.getData(), header.getSize()) ||
        !readExactly(stream, payload.getData(), payload.getSize()))
        return invalidContents;
    if (!digestMatches(header, payload.getData(), payload.getSize()))
        return invalidContents;
    std::memcpy(record, payload.getData(), size);
    return ok;
}

namespace
{
struct ItemFileKind
{
    Kind kind;
    const char* openTitle;
    const char* saveTitle;
    const char* pattern;
};

const ItemFileKind projectFiles{Kind::project, "orlisk_file_open_project_file_dialog_title",
                                "orlisk_file_save_project_file_dialog_title", "*.orlkproj"};
const ItemFileKind scaleFiles{Kind::scale, "orlisk_file_open_scale_file_dialog_title",
                              "orlisk_file_save_scale_file_dialog_title", "*.orlkscale"};
const ItemFileKind controlFiles{Kind::controlMapping, "orlisk_file_open_control_mapping_file_dialog_title",
                                "orlisk_file_save_control_mapping_file_dialog_title", "*.orlkctrl"};

// Chooses a file and reads one record of the kind into `record` (the item
// index is taken by `target` once the file has been chosen); true when loaded.
template <typename Record, typename Target> bool loadItem(const ItemFileKind& files, Target target)
{
    const auto file = Dialogs::get().chooseFileToOpen(juce::translate(files.openTitle), homeFolder(), files.pattern);
    if (file == juce::File())
        return false;
    Record* record = target();
    if (record == nullptr)
        return false;
    auto loaded = std::make_unique<Record>();
    const int code = readItemFile(file, loaded->bytes.data(), sizeof(Record));
    if (code != ok)
    {
        showFileErrorForCode(code);
        return false;
    }
    *record = *loaded;
    return true;
}

template <typename Record> int saveItem(const ItemFileKind& files, const Record* record)
{
    const auto file = Dialogs::get().chooseFileToSave(juce::translate(files.saveTitle), homeFolder(), files.pattern);
    // A null record is reported as cancelled, but only after the save dialog has been shown.
    if (file == juce::File() || record == nullptr)
        return cancelled;
    const int code = writeItemFile(files.kind, file, record->bytes.data(), sizeof(Record));
    // A single item saved is not the document saved: the undo history and
    // the modified state stay.
    if (code != ok)
        showFileErrorForCode(code);
    return code;
}

project::ProjectRecord* selectedProjectRecord()
{
    const int n = host()->selectedProject;
    // An index outside the range, such as -1 for no selection, gives null, and loadItem then
    // returns false.
    return n >= 0 && n < Container::projectCount ? &Container::getInstance()->projects[(std::size_t) n] : nullptr;
}

scale::ScaleRecord* selectedScaleRecord()
{
    const int n = host()->selectedScale;
    return n >= 0 && n < Container::scaleCount ? &Container::getInstance()->userScales[(std::size_t) n] : nullptr;
}

ControlMappingRecord* selectedControlRecord()
{
    const int n = host()->controlSlot;
    return n >= 0 && n < Container::controlSlotCount ? &Container::getInstance()->controlMappings[(std::size_t) n]
                                                     : nullptr;
}
} // namespace

void loadProjectFile()
{
    if (!loadItem<project::ProjectRecord>(projectFiles, selectedProjectRecord))
        return;
    auto* h = host();
    const int selected = h->selectedProject;
    // Other project selections are reset while the selected project index is kept.
    h->resetProjectSelections();
    h->selectedProject.set(selected);
    h->globalsModified = true;
    if (auto* v = view())
    {
        v->postTitleRefresh();
        v->showPage(MainView::projectPage);
        v->refreshProjectPage();
    }
    // The undo history is cleared, so no earlier step can be undone onto the loaded record.
    undoManager().clearUndoHistory();
}

int saveProjectFile()
{
    return saveItem(projectFiles, selectedProjectRecord());
}

void loadScaleFile()
{
    if (!loadItem<scale::ScaleRecord>(scaleFiles, selectedScaleRecord))
        return;
    undoManager().clearUndoHistory();
    host()->globalsModified = true;
    if (auto* v = view())
    {
        v->postTitleRefresh();
        v->showPage(MainView::scalePage);
        v->refreshScalePage();
    }
}

int saveScaleFile()
{
    return saveItem(scaleFiles, selectedScaleRecord());
}

void loadControlMappingFile()
{
    if (!loadItem<ControlMappingRecord>(controlFiles, selectedControlRecord))
        return;
    auto* h = host();
    // The copied item is forgotten along with the replaced mapping.
    h->controlEditor.copiedIndex = -1;
    h->controlEditor.copiedSlot = -1;
    h->globalsModified = true;
    if (auto* v = view())
    {
        v->postTitleRefresh();
        v->showPage(MainView::controlPage);
        v->refreshControlPage();
    }
    undoManager().clearUndoHistory();
}

int saveControlMappingFile()
{
    return saveItem(controlFiles, selectedControlRecord());
}
} // namespace tessary_editor::orlisk::data::file
