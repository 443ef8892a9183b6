/*
 * Adds a scene-name text editor to an edit page and ties it to the current scene of the current
 * device environment. Typing or Return turns the text into SetSceneNameAction steps inside one
 * "SetSceneName" transaction. refresh reads the name back through the scene data accessor and
 * shows it without notification, so the field matches what was stored. With the protected
 * constructor the subclass adds the field by calling addSceneNameEditor once. Until then nameBox
 * is null, refresh leaves the name alone, and getNameEditor must not be called.
 */
#include "models/controller/ControllerSceneNamePage.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetSceneNameAction.h"

ControllerSceneNamePage::ControllerSceneNamePage(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
}

ControllerSceneNamePage::ControllerSceneNamePage(const juce::Array<ParameterInformation*>& selection,
                                             juce::Rectangle<int> nameBounds)
    : ControllerEditPage(selection)
{
    addSceneNameEditor(nameBounds);
}

ControllerSceneNamePage::~ControllerSceneNamePage()
{
    // The field may never have been added.
    if (nameBox != nullptr)
        nameBox->removeListener(this);
}

juce::TextEditor& ControllerSceneNamePage::addSceneNameEditor(juce::Rectangle<int> bounds)
{
    nameBox = std::make_unique<juce::TextEditor>("SceneName");
    nameBox->setMultiLine(false);
    nameBox->setReturnKeyStartsNewLine(false);
    nameBox->setReadOnly(false);
    nameBox->setCaretVisible(true);
    nameBox->setPopupMenuEnabled(true);
    nameBox->setBounds(bounds);
    nameBox->addListener(this);
    // The box becomes a child at the moment of this call, so the point in the page's creation
    // order decides where it falls among the widgets.
    addAndMakeVisible(*nameBox);
    return *nameBox;
}

void ControllerSceneNamePage::refresh()
{
    // The base refresh runs first; the name is set after the other widgets.
    ControllerEditPage::refresh();
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    const auto* scene =
        environment != nullptr ? DataCenter::getCurrentSceneData(environment->getDataCenter()) : nullptr;
    // Without a field, accessor or current scene, the box keeps whatever text it shows.
    if (nameBox == nullptr || accessor == nullptr || scene == nullptr)
        return;
    const auto stored = accessor->getSceneName(scene);
    // Setting only on a difference, and without notification, keeps refresh from storing the name
    // back.
    if (stored != nameBox->getText())
        nameBox->setText(stored, juce::dontSendNotification);
}

void ControllerSceneNamePage::textEditorTextChanged(juce::TextEditor& editor)
{
    // Each edit is stored at once, the same way Return stores it.
    textEditorReturnKeyPressed(editor);
}

void ControllerSceneNamePage::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (undo == nullptr || dataCenter == nullptr || dataCenter->getCurrentSceneData() == nullptr ||
        environment->getSceneDataAccessor() == nullptr)
        return;
    const auto text = editor.getText();
    undo->beginNewTransaction("SetSceneName");
    // One action is performed per selected control, all in the one transaction, so a single undo
    // reverts them together.
    for (int i = 0; i < getSelectedControls().size(); ++i)
        undo->perform(new SetSceneNameAction(environment, dataCenter->getCurrentScene(), text),
                      "SetSceneName");
}
