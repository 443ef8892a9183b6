/*
 * Runs the folder strip: a path ComboBox whose item list also stores the recent paths, and a
 * browse button made by the look-and-feel. Typing or picking in the box, dropping a matching path
 * and the chooser all end in setCurrentFile. It applies the enforced suffix, ignores a repeat of
 * lastFilename, moves the path to the front of the recent list, writes the box text without
 * notification and triggers an async update. handleAsyncUpdate then calls the listeners on the
 * message thread, so several changes in one pass can reach them as one call.
 */
#include "gui/BrowserFilenameComponent.h"

#include "gui/MasterGuiManager.h"
#include "gui/WindowContext.h"
#include "platform/Dialogs.h"

#include <iterator>

BrowserFilenameComponent::BrowserFilenameComponent(const juce::String& name) : juce::Component(name)
{
    addAndMakeVisible(filenameBox);
    filenameBox.setEditableText(true);
    filenameBox.setTextWhenNothingSelected({});
    filenameBox.setTextWhenNoChoicesAvailable(emptyListText);
    filenameBox.addListener(this);
    // Creates the first browse button; the base class calls this again on every look-and-feel
    // change, and each call replaces the button.
    lookAndFeelChanged();
}

BrowserFilenameComponent::~BrowserFilenameComponent()
{
    filenameBox.removeListener(this);
    // The button only exists once lookAndFeelChanged has run, so its absence is guarded.
    if (browseButton != nullptr)
        browseButton->removeListener(this);
    browseButton.reset();
}

void BrowserFilenameComponent::lookAndFeelChanged()
{
    // reset destroys the previous button before the new one is added, so the strip holds one
    // browse button at a time.
    browseButton.reset(getLookAndFeel().createFilenameComponentBrowseButton(browseButtonText));
    addAndMakeVisible(browseButton.get());
    browseButton->setConnectedEdges(juce::Button::ConnectedOnLeft);
    resized();
    browseButton->addListener(this);
}

void BrowserFilenameComponent::paintOverChildren(juce::Graphics& g)
{
    // Draws the highlight only while a drag hovers: fileDragEnter sets the flag, and fileDragExit
    // or filesDropped clear it.
    if (!fileDragOver)
        return;
    g.setColour(juce::Colour(0xffff0000).withAlpha((juce::uint8) 0x33));
    g.drawRect(getLocalBounds(), 3);
}

void BrowserFilenameComponent::resized()
{
    if (browseButton == nullptr)
        return;
    // The button starts 80 px wide at full height, a text button then fits its label, and the box
    // takes all width left of it. Example: a 300 px strip with a 30 px button gives the box 0 to
    // 270.
    browseButton->setSize(80, getHeight());
    if (auto* text = dynamic_cast<juce::TextButton*>(browseButton.get()))
        text->changeWidthToFitText();
    browseButton->setTopRightPosition(getWidth(), 0);
    filenameBox.setBounds(0, 0, browseButton->getX(), getHeight());
}

void BrowserFilenameComponent::setTooltip(const juce::String& text)
{
    juce::SettableTooltipClient::setTooltip(text);
    filenameBox.setTooltip(text);
}

void BrowserFilenameComponent::filesDropped(const juce::StringArray& files, int, int)
{
    fileDragOver = false;
    repaint();
    if (files.isEmpty())
        return;
    // Only the first dropped path counts. It is taken only when it exists and its folder-or-file
    // kind matches isDirectory, so in folder mode a dropped file does nothing.
    const juce::File dropped(files[0]);
    if (dropped.exists() && dropped.isDirectory() == isDirectory)
        setCurrentFile(dropped);
}

void BrowserFilenameComponent::fileDragEnter(const juce::StringArray&, int, int)
{
    fileDragOver = true;
    repaint();
}

void BrowserFilenameComponent::fileDragExit(const juce::StringArray&)
{
    fileDragOver = false;
    repaint();
}

void BrowserFilenameComponent::comboBoxChanged(juce::ComboBox*)
{
    // The text is read back through getCurrentFile, so relative text becomes an empty File. If the
    // last path was not empty, that clears the box and notifies listeners with an empty file.
    setCurrentFile(getCurrentFile());
}

void BrowserFilenameComponent::buttonClicked(juce::Button*)
{
    auto* context = WindowContext::get();
    // Without a window context or manager the chooser still opens, only without the busy guard.
    auto* gui = context != nullptr ? context->getMasterGuiManager() : nullptr;
    // The chooser is a modal step: none starts while another runs.
    if (gui != nullptr && gui->isBusy())
        return;

    // Starts from the box's path when it has text, else from the target given to
    // setDefaultBrowseTarget.
    const auto start = filenameBox.getText().isNotEmpty() ? getCurrentFile() : defaultBrowseFile;
    juce::File chosen;
    {
        // The scope lives only for this block, so the manager counts as busy just while the dialog
        // runs and is released before the result is applied.
        std::unique_ptr<MasterGuiManager::BusyScope> busy;
        if (gui != nullptr)
            busy = std::make_unique<MasterGuiManager::BusyScope>(*gui);
        auto& dialogs = tessary_editor::platform::Dialogs::get();
        // Folder mode takes precedence over save mode; the wildcard is passed only to the file
        // choosers.
        if (isDirectory)
            chosen = dialogs.chooseFolder(chooserTitle, start);
        else if (isSaving)
            chosen = dialogs.chooseFileToSave(chooserTitle, start, wildcard);
        else
            chosen = dialogs.chooseFileToOpen(chooserTitle, start, wildcard);
    }
    // An empty File result is ignored and leaves the current path unchanged.
    if (chosen != juce::File())
        setCurrentFile(chosen);
}

void BrowserFilenameComponent::handleAsyncUpdate()
{
    // From the last listener to the first; a listener may remove itself.
    size_t i = listeners.size();
    // The set orders listeners by pointer value, so the call order is not the order of
    // addListener. After each call i is clamped to the new size, so a shrunken set keeps the next
    // index in range. Example: three listeners are called at i = 2, 1, 0.
    while (i > 0)
    {
        --i;
        // std::next walks the set from its start each time, because set iterators are not random
        // access.
        auto* listener = *std::next(listeners.begin(), (std::ptrdiff_t) i);
        listener->browserFilenameComponentChanged(this);
        i = std::min(i, listeners.size());
    }
}

void BrowserFilenameComponent::setCurrentFile(juce::File file)
{
    // The suffix replaces any extension before the comparison, so paths that differ only in
    // extension count as a repeat.
    if (enforcedSuffix.isNotEmpty())
        file = file.withFileExtension(enforcedSuffix);

    const auto path = file.getFullPathName();
    // A repeat of the last path neither changes the recent list nor notifies listeners.
    if (path == lastFilename)
        return;
    lastFilename = path;

    // An empty path is kept out of the recent list, but it still clears the box text and notifies.
    if (path.isNotEmpty())
    {
        auto recent = getRecentlyUsedFilenames();
        // Drops an earlier copy, compared ignoring case, then puts the path first;
        // setRecentlyUsedFilenames cuts the list to maxRecentFiles.
        recent.removeString(path, true);
        recent.insert(0, path);
        setRecentlyUsedFilenames(recent);
    }
    // dontSendNotification keeps comboBoxChanged from calling back into this method.
    filenameBox.setText(path, juce::dontSendNotification);
    triggerAsyncUpdate();
}

juce::File BrowserFilenameComponent::getCurrentFile() const
{
    const auto text = filenameBox.getText();
    // Text that is no absolute path names no folder.
    juce::File file = juce::File::isAbsolutePath(text) ? juce::File(text) : juce::File();
    if (enforcedSuffix.isNotEmpty())
        file = file.withFileExtension(enforcedSuffix);
    return file;
}

void BrowserFilenameComponent::setRecentlyUsedFilenames(const juce::StringArray& paths)
{
    // An equal list skips the rebuild and leaves the box untouched.
    if (paths == getRecentlyUsedFilenames())
        return;
    filenameBox.clear(juce::dontSendNotification);
    // Item IDs start at 1 because a ComboBox treats 0 as no selection; paths beyond maxRecentFiles
    // are left out.
    for (int i = 0; i < juce::jmin(maxRecentFiles, paths.size()); ++i)
        filenameBox.addItem(paths[i], i + 1);
}

juce::StringArray BrowserFilenameComponent::getRecentlyUsedFilenames() const
{
    juce::StringArray names;
    for (int i = 0; i < filenameBox.getNumItems(); ++i)
        names.add(filenameBox.getItemText(i));
    return names;
}

void BrowserFilenameComponent::setMaxNumberOfRecentFiles(int limit)
{
    // A limit below 1 is raised to 1.
    maxRecentFiles = juce::jmax(1, limit);
    setRecentlyUsedFilenames(getRecentlyUsedFilenames());
}

void BrowserFilenameComponent::addListener(BrowserFilenameComponentListener* listener)
{
    // Null is ignored, and the set keeps one entry per pointer, so adding a listener twice has no
    // effect.
    if (listener != nullptr)
        listeners.insert(listener);
}

void BrowserFilenameComponent::removeListener(BrowserFilenameComponentListener* listener)
{
    listeners.erase(listener);
}
