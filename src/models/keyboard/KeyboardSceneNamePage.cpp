/*
 * Keeps a one-line scene-name editor in step with the current scene. The constructor sets the
 * field up and listens to it, and each text change is written back through the undo manager as a
 * "SetSceneName" action. refresh reads the stored name back, so the field shows what the model
 * kept. The destructor removes the listener that the constructor added.
 */
#include "models/keyboard/KeyboardSceneNamePage.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetSceneNameAction.h"

KeyboardSceneNamePage::KeyboardSceneNamePage(const juce::Array<ParameterInformation*>& selection,
                                             juce::Rectangle<int> nameBounds)
    : KeyboardEditPage(selection)
{
    sceneName.setMultiLine(false);
    // With Return not starting a new line, pressing it reaches textEditorReturnKeyPressed instead
    // of inserting a newline.
    sceneName.setReturnKeyStartsNewLine(false);
    sceneName.setReadOnly(false);
    sceneName.setCaretVisible(true);
    sceneName.setPopupMenuEnabled(true);
    sceneName.setBounds(nameBounds);
    sceneName.addListener(this);
    addAndMakeVisible(sceneName);
}

KeyboardSceneNamePage::~KeyboardSceneNamePage()
{
    sceneName.removeListener(this);
}

void KeyboardSceneNamePage::refresh()
{
    // The base page refreshes first. The name is then read only when an environment, its accessor
    // and a current scene all exist; otherwise the field keeps its text.
    KeyboardEditPage::refresh();
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    const auto* scene =
        environment != nullptr ? DataCenter::getCurrentSceneData(environment->getDataCenter()) : nullptr;
    if (accessor == nullptr || scene == nullptr)
        return;
    const auto stored = accessor->getSceneName(scene);
    // It writes only on a difference and without a change message, so refresh never calls
    // textEditorTextChanged and never adds another undo step.
    if (stored != sceneName.getText())
        sceneName.setText(stored, juce::dontSendNotification);
}

void KeyboardSceneNamePage::textEditorTextChanged(juce::TextEditor& editor)
{
    // Each edit, whether a keystroke or a paste, takes the same store path as Return.
    textEditorReturnKeyPressed(editor);
}

void KeyboardSceneNamePage::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    // If any of these is missing, nothing is stored, and the typed text stays in the field until
    // the next refresh.
    if (undo == nullptr || dataCenter == nullptr || dataCenter->getCurrentSceneData() == nullptr ||
        environment->getSceneDataAccessor() == nullptr)
        return;
    const auto text = editor.getText();
    // A new transaction for each change makes every edit its own undo step, which the actions
    // below join.
    undo->beginNewTransaction("SetSceneName");
    for (int i = 0; i < getSelectedControls().size(); ++i)
        undo->perform(new SetSceneNameAction(environment, dataCenter->getCurrentScene(), text),
                      "SetSceneName");
}
