/*
 * Provides a keyboard edit page with a single-line text editor that mirrors and writes the current
 * scene's name. refresh copies the stored name into the box without a change callback. Every edit,
 * and Return, commits the box's text through the editor undo manager as SetSceneNameAction steps
 * in one transaction. The box exists only after addSceneNameEditor, and until then refresh does
 * nothing.
 */
#include "models/keyboard/KeyboardSceneNameEditPage.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetSceneNameAction.h"

KeyboardSceneNameEditPage::KeyboardSceneNameEditPage(const juce::Array<ParameterInformation*>& selection)
    : KeyboardEditPage(selection)
{
}

KeyboardSceneNameEditPage::~KeyboardSceneNameEditPage()
{
    // The listener is removed before the box is destroyed, so the box cannot call back into a page
    // being torn down.
    if (nameBox != nullptr)
        nameBox->removeListener(this);
    nameBox.reset();
}

juce::TextEditor& KeyboardSceneNameEditPage::addSceneNameEditor(juce::Rectangle<int> bounds)
{
    nameBox = std::make_unique<juce::TextEditor>("SceneName");
    addAndMakeVisible(*nameBox);
    nameBox->setMultiLine(false);
    nameBox->setReturnKeyStartsNewLine(false);
    nameBox->setReadOnly(false);
    nameBox->setCaretVisible(true);
    nameBox->setPopupMenuEnabled(true);
    nameBox->setScrollbarsShown(true);
    nameBox->setBounds(bounds);
    // The box starts empty, and the name arrives on the next refresh.
    nameBox->setText({}, false);
    nameBox->addListener(this);
    return *nameBox;
}

void KeyboardSceneNameEditPage::refresh()
{
    KeyboardEditPage::refresh();
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    auto* scene = environment != nullptr ? DataCenter::getCurrentSceneData(environment->getDataCenter()) : nullptr;
    if (nameBox == nullptr || accessor == nullptr || scene == nullptr)
        return;
    const auto stored = accessor->getSceneName(scene);
    // Only a differing name is written, with the change message off, so refresh does not loop back
    // into a commit.
    if (stored != nameBox->getText())
        nameBox->setText(stored, false);
}

void KeyboardSceneNameEditPage::textEditorTextChanged(juce::TextEditor& editor)
{
    // Each keystroke commits at once, so each change becomes its own undo transaction.
    textEditorReturnKeyPressed(editor);
}

void KeyboardSceneNameEditPage::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (undo == nullptr || dataCenter == nullptr || dataCenter->getCurrentSceneData() == nullptr ||
        environment->getSceneDataAccessor() == nullptr)
        return;
    const auto text = editor.getText();
    // One transaction per commit lets a single undo revert all the actions performed below.
    undo->beginNewTransaction("SetSceneName");
    for (int i = 0; i < getSelectedControls().size(); ++i)
        undo->perform(new SetSceneNameAction(environment, dataCenter->getCurrentScene(), text), "SetSceneName");
}
