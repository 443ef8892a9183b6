/*
 * Joins the program table to the device and the stored data. A change of selection makes the
 * single selected program the current one, sends its Bank Select and Program Change on the module
 * channel, and re-sends its edit when that differs from the stored copy. A program the device
 * reports is selected through selectProgramRow, which sends nothing back. Data changes refresh the
 * table and keep the current row selected. A double-click checks for warnings before opening the
 * FX editor. A `.qvroprog` file dropped on a row is read, checked and imported into that slot as
 * one undo transaction.
 */
#include "quarro/gui/Quarro_ProgramListComponent.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroMidiCommunication.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/gui/QuarroSyncRules.h"
#include "quarro/gui/QuarroSelectionStatus.h"
#include "quarro/gui/Quarro_MainComponent.h"
#include "quarro/core/FileProxy.h"
#include "quarro/gui/QuarroFileReading.h"

#include <cstdio>

using namespace tessary_editor::quarro;

namespace
{
// A file larger than 1 MiB (1 << 20 bytes) is refused before anything is parsed.
constexpr int64_t maxProgramFileSize = 1 << 20;

Quarro_MainComponent* mainComponent()
{
    return ApplicationHost::getInstance()->mainComponent;
}

void showAsyncWarning(const juce::String& key)
{
    juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon, juce::translate("warning"),
                                           juce::translate(key), TRANS("OK"));
}
} // namespace

Quarro_ProgramListComponent::Quarro_ProgramListComponent(ui::Quarro_ProgramListViewInterface& viewIn,
                                                         ui::Quarro_UserListControllerInterface& controllerIn)
    : Quarro_TableListComponent(viewIn, controllerIn, "ProgramListDragItem", "programList"), programView(viewIn)
{
    programView.addListener(this);
    setSize(820, 515);
}

Quarro_ProgramListComponent::~Quarro_ProgramListComponent()
{
    programView.removeListener(this);
}

std::vector<uint8_t> Quarro_ProgramListComponent::programSelectBytes(int n, int channel)
{
    // Masking keeps the channel in 0..15, so any larger value wraps into a valid status nibble.
    const auto c = uint8_t(channel & 0x0F);
    // Bank Select MSB 0, Bank Select LSB n / 100 and Program Change n % 100, each with its
    // channel's status byte. For example, n = 123 on channel 2 gives B2 00 00, B2 20 01, C2 17.
    return {uint8_t(0xB0 | c), 0x00, 0x00, uint8_t(0xB0 | c), 0x20, uint8_t(n / 100),
            uint8_t(0xC0 | c), uint8_t(n % 100)};
}

void Quarro_ProgramListComponent::selectedRowsChanged(int)
{
    const auto rows = getSelectedRowList();
    auto* host = ApplicationHost::getInstance();
    // Read before the controller runs, because selectionChanged overwrites currentProgramIndex
    // when exactly one valid row is selected.
    const int oldProgram = host->currentProgramIndex;
    controller->setSelectedRows(rows);
    controller->selectionChanged();
    const int newProgram = host->currentProgramIndex;
    // A multiple or out-of-range selection leaves the index unchanged, so it ends here unless
    // selectProgramRow asked for a re-check.
    if (newProgram == oldProgram && !resendCurrentProgram)
        return;
    if (newProgram != oldProgram && newProgram < programCount)
    {
        // One message at a time: the client sends a short message per call,
        // and the whole sequence in one call would lose all but the first.
        const auto bytes = programSelectBytes(newProgram, midi_communication::getModuleChannel());
        midi_communication::sendBytes({bytes.begin(), bytes.begin() + 3});
        midi_communication::sendBytes({bytes.begin() + 3, bytes.begin() + 6});
        midi_communication::sendBytes({bytes.begin() + 6, bytes.end()});
    }

    // The edit body is compared with the stored body over programImageSize bytes. A differing edit
    // is sent to the device unless the stored copy was never written there.
    const auto& edit = host->editProgram(newProgram);
    const auto& stored = data::Container::getInstance()->program(newProgram);
    if (!std::equal(edit.body.begin(), edit.body.begin() + programImageSize, stored.body.begin()) &&
        edit.state != data::Quarro_ProgramData::notOnDevice)
        device_communicator::transmitCurrentProgram();
    // The flag is cleared so that only one selection pass after selectProgramRow skips the early
    // return.
    resendCurrentProgram = false;
    // The control-change cache is reset on every selection, so cached values from the previous
    // program are not kept.
    device_communicator::resetControlChangeCache();
}

void Quarro_ProgramListComponent::selectProgramRow(int n)
{
    if (n < 0 || n >= programCount)
        return;
    controller->setSelectedRows({n});
    controller->selectionChanged();
    // selectionChanged has already set the current index, so the next selectedRowsChanged sees no
    // change and sends no Program Change back. This flag lets that call still pass its early
    // return and transmit a differing edit.
    resendCurrentProgram = true;
    data::notifyDataChanged();
    device_communicator::resetControlChangeCache();
}

void Quarro_ProgramListComponent::dataChanged()
{
    table->updateContent();
    table->repaint();
    const int p = ApplicationHost::getInstance()->currentProgramIndex;
    // Selecting the current row here runs selectedRowsChanged again, which keeps the table in step
    // with a program chosen elsewhere.
    if (p < programCount && !table->isRowSelected(p))
        table->selectRow(p);
    // Keyboard focus is taken only on the first page, with the FX editor closed and the list
    // visible, so focus is not pulled away from other pages.
    if (auto* main = mainComponent(); main != nullptr && main->currentPage == 0 && !main->fxEditorShown &&
                                      isShowing())
        grabKeyboardFocus();
    updateWindowTitle();
}

juce::String Quarro_ProgramListComponent::fxEditorWarningKey(int row)
{
    auto* container = data::Container::getInstance();
    const auto record = container->program(row);
    // For a program not yet on the device, only the user slots are checked. States 1, 2 and 5 form
    // one group and all other states the other. The warning shows only when both groups occur: all
    // slots at 1 gives none, one at 1 and one at 0 gives it, and zero slots gives none.
    if (record.state == data::Quarro_ProgramData::notOnDevice)
    {
        bool settled = false;
        bool pending = false;
        for (int i = 0; i < userSlotCount; ++i)
        {
            const int state = container->userRecords[size_t(i)].syncState;
            (state == 1 || state == 2 || state == 5 ? settled : pending) = true;
        }
        return settled && pending ? "quarro_required_sync_genericfx" : juce::String();
    }
    // For other programs the checks run in order and the first match wins: the NRPN setting must
    // be 1, then global data must not be pending, then user slots must be in sync for an in-step
    // program.
    if (container->globalValue(nrpnMessagesSetting) != 1)
        return "quarro_midi_nrpn_setting_off";
    if (sync::canWriteGlobalData())
        return "quarro_sync_global_settings";
    if (mainComponent() != nullptr && !sync::allUserSlotsInSync() && record.state == data::Quarro_ProgramData::inStep)
        return "quarro_required_sync_genericfx";
    return {};
}

void Quarro_ProgramListComponent::cellDoubleClicked(int row, int, const juce::MouseEvent&)
{
    const auto key = fxEditorWarningKey(row);
    if (key.isNotEmpty())
    {
        showAsyncWarning(key);
        return;
    }
    if (auto* main = mainComponent())
        main->openFXEditor();
}

Quarro_ProgramPaneComponent::Quarro_ProgramPaneComponent()
    : view(data::Container::getInstance()->programs.data()),
      controller(data::Container::getInstance()->programs.data())
{
    list = std::make_unique<Quarro_ProgramListComponent>(view, controller);
    // The view asks the table for its selection count through this lambda; labelTextChanged uses
    // it to refuse renames during multi-selection.
    view.countSelectedRows = [this] { return list->table->getNumSelectedRows(); };
    addAndMakeVisible(*list);
    list->setName("Program List");
    list->setLookAndFeel(&lookAndFeel);
    setName("ProgramComponent");
}

Quarro_ProgramPaneComponent::~Quarro_ProgramPaneComponent()
{
    // The list's look-and-feel pointer is cleared before the list is destroyed.
    list->setLookAndFeel(nullptr);
    list.reset();
}

void Quarro_ProgramPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xFF2D2D2D));
}

void Quarro_ProgramPaneComponent::resized()
{
    list->setBounds(getLocalBounds());
}

// The list is refitted both on the pane's own resize and when the parent resizes.
void Quarro_ProgramPaneComponent::parentSizeChanged()
{
    list->setBounds(getLocalBounds());
}

bool Quarro_ProgramPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // No file drag is accepted while a modal dialog is open; a drag is accepted if any file has
    // the extension, compared case-insensitively.
    if (ui::Quarro_ModalDialogState::getInstance()->isModalDialogShown())
        return false;
    for (const auto& file : files)
        if (file.endsWithIgnoreCase(".qvroprog"))
            return true;
    return false;
}

bool readProgramFile(const juce::File& file, Quarro_ProgramImage& image, juce::String& errorKey)
{
    juce::MemoryBlock bytes;
    if (!readBoundedRegularFile(file, maxProgramFileSize, bytes))
    {
        errorKey = "rusvel_read_error_read_data";
        return false;
    }
    // The length check comes first, so that isValidProgramImage reads no more bytes than the file
    // holds.
    if (bytes.getSize() < size_t(programImageSize) ||
        !data::isValidProgramImage(static_cast<const uint8_t*>(bytes.getData())))
    {
        errorKey = "rusvel_read_error_invalid_program_file_format";
        return false;
    }
    std::memcpy(image.data(), bytes.getData(), image.size());
    return true;
}

void Quarro_ProgramPaneComponent::filesDropped(const juce::StringArray& files, int x, int y)
{
    if (ui::Quarro_ModalDialogState::getInstance()->isModalDialogShown())
        return;
    const auto [index, target] = list->dropTarget(files, ".qvroprog", *this, x, y);
    if (index < 0)
        return;
    Quarro_ProgramImage image{};
    // The default key covers the path check, where readProgramFile never runs to set one.
    juce::String errorKey = "rusvel_read_error_read_data";
    if (!juce::File::isAbsolutePath(files[index]) || !readProgramFile(juce::File(files[index]), image, errorKey))
    {
        data::file::showErrorAlert(errorKey);
        return;
    }
    data::Quarro_ProgramData record;
    record.setImage(image.data());
    // updateProgramFXStatus sees the record as in step, but the record is stored as notOnDevice,
    // because the file's content has not been written to the device.
    record.state = data::Quarro_ProgramData::inStep;
    data::updateProgramFXStatus(record);
    record.state = data::Quarro_ProgramData::notOnDevice;
    // Opening a new transaction makes the import a single undo step, separate from earlier
    // actions.
    getHostUndoManager().beginNewTransaction({});
    getHostUndoManager().perform(new program::SetProgramDataAction(target, record, true));
}
