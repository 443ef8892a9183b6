/*
 * Shows the FX editor over the window as a dimmed backdrop. A header strip holds the program
 * title, a CLOSE button and six routing buttons with pictures. Below it sit four FX tabs and four
 * full-size pages, each holding one slot editor. The main component registers itself in a module
 * pointer that getModuleInstance and getShownSlot read. showPage, refresh and dataChanged read the
 * program back into the title, the routing controls and the shown slot editor. Routing clicks,
 * renames and curve edits go to the host's FX editor, and closing goes through onClose, reached
 * from CLOSE, Escape or a click outside the panel.
 */
#include "quarro/gui/Quarro_FXParameterEditMainComponent.h"

#include "base/ImageResourceManager.h"
#include "base/MessageEngine.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/gui/QuarroSelectionStatus.h"
#include "quarro/gui/QuarroTexts.h"

#include <cstdio>

namespace
{
namespace q = tessary_editor::quarro;

// Set by the constructor and cleared only by the destructor of the same instance, so it holds the
// most recently built editor.
Quarro_FXParameterEditMainComponent* moduleFXEditor = nullptr;

struct RoutingChoice
{
    const char* text;
    int buttonX;
    int pictureX;
};

// Text, button x and picture x of each routing, indexed by routing number 0-5.
const RoutingChoice routingChoices[Quarro_FXParameterEditMainComponent::routingCount] = {
    {"SERIAL", 402, 387}, {"SERPAR", 492, 480}, {"PARSER", 585, 573},
    {"1 PARA", 680, 666}, {"2 BY 2", 777, 759}, {"3 TO 1", 869, 852},
};

// Routing 0's picture is 11 pixels tall; the others are 27.
int pictureHeight(int routing)
{
    return routing == 0 ? 11 : 27;
}

// One image serves the normal, hover and pressed states at full opacity with no overlay, so only
// the selected flag changes the picture. It is rescaled to the button without keeping proportions.
void setRoutingPicture(juce::ImageButton& button, int routing, bool selected)
{
    const auto image = getResourceImage(Quarro_FXParameterEditMainComponent::routingImageName(routing, selected));
    button.setImages(false, true, false, image, 1.0f, {}, {}, 1.0f, {}, {}, 1.0f, {});
}
} // namespace

// The page spans the whole main component. The editor sits at y 131, just below the header strip
// that is painted from y 25 to 131.
Quarro_FXParameterEditPage::Quarro_FXParameterEditPage() : editor(std::make_unique<Quarro_FXParameterEditComponent>())
{
    addAndMakeVisible(*editor);
    editor->setName("new component");
    editor->setBounds(25, 131, Quarro_FXParameterEditComponent::width, Quarro_FXParameterEditComponent::height);
    // Escape reaches the page while it or its editor has the focus.
    setWantsKeyboardFocus(true);
    setSize(Quarro_FXParameterEditMainComponent::width, Quarro_FXParameterEditMainComponent::height);
}

Quarro_FXParameterEditPage::~Quarro_FXParameterEditPage()
{
    editor.reset();
}

// Does nothing when the parent isn't the main FX editor or onClose is empty.
void Quarro_FXParameterEditPage::closeEditor()
{
    if (auto* owner = dynamic_cast<Quarro_FXParameterEditMainComponent*>(getParentComponent()))
        if (owner->onClose)
            owner->onClose();
}

// Clicks the page itself receives close the editor unless they fall in the panel, x 25 to 1043 and
// y 25 to 735, which covers the header strip and editor together. For example, a click at (10,
// 300) closes it.
void Quarro_FXParameterEditPage::mouseDown(const juce::MouseEvent& e)
{
    const int x = e.getPosition().x;
    const int y = e.getPosition().y;
    if (x >= 25 && y >= 25 && x < 25 + editor->getWidth() && y < 131 + editor->getHeight())
        return;
    closeEditor();
}

// Other keys return false so they go on to the parent.
bool Quarro_FXParameterEditPage::keyPressed(const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    closeEditor();
    return true;
}

Quarro_FXParameterEditMainComponent* Quarro_FXParameterEditMainComponent::getModuleInstance()
{
    return moduleFXEditor;
}

// Returns -1 when no FX editor is registered.
int Quarro_FXParameterEditMainComponent::getShownSlot()
{
    return moduleFXEditor != nullptr ? moduleFXEditor->currentPage : -1;
}

// Image names count routings from 1, so routing 2 selected gives "quarroRouting3On".
juce::String Quarro_FXParameterEditMainComponent::routingImageName(int routing, bool selected)
{
    return "quarroRouting" + juce::String(routing + 1) + (selected ? "On" : "Off");
}

Quarro_FXParameterEditMainComponent::Quarro_FXParameterEditMainComponent()
{
    moduleFXEditor = this;

    fx1Page = std::make_unique<Quarro_FX1ParameterEditPage>();
    fx2Page = std::make_unique<Quarro_FX2ParameterEditPage>();
    fx3Page = std::make_unique<Quarro_FX3ParameterEditPage>();
    fx4Page = std::make_unique<Quarro_FX4ParameterEditPage>();
    pages = {fx1Page.get(), fx2Page.get(), fx3Page.get(), fx4Page.get()};
    // Pages start hidden, and showPage(0) below shows the first. Each editor learns its slot
    // number here.
    for (int k = 0; k < 4; ++k)
    {
        auto* page = pages.at((size_t) k);
        page->editor->slotIndex = k;
        page->setBounds(0, 0, width, height);
        addChildComponent(page);
    }

    const int tabX[4] = {25, 200, 370, 540};
    std::array<std::unique_ptr<Quarro_TabButton>*, 4> tabs{&fx1Tab, &fx2Tab, &fx3Tab, &fx4Tab};
    for (int k = 0; k < 4; ++k)
    {
        auto& tab = *tabs[(size_t) k];
        tab = std::make_unique<Quarro_TabButton>("fx" + juce::String(k + 1) + " button");
        tab->setButtonText(TRANS("FX" + juce::String(k + 1)));
        addAndMakeVisible(*tab);
        tab->addListener(this);
        tab->setBounds(tabX[k], 102, 180, 30);
    }
    title = std::make_unique<Quarro_TitleWithRenameComponent>();
    addAndMakeVisible(*title);
    title->setBounds(50, 40, 254, 40);
    title->setName("title rename component");
    closeButton = std::make_unique<juce::TextButton>("close button");
    closeButton->setButtonText(TRANS("CLOSE"));
    closeButton->addListener(this);
    addAndMakeVisible(*closeButton);
    closeButton->setBounds(948, 40, 80, 24);
    routingLabel = std::make_unique<juce::Label>("fx param routing label", TRANS("ROUTING\n"));
    routingLabel->setEditable(false, false, false);
    addAndMakeVisible(*routingLabel);
    routingLabel->setBounds(310, 42, 80, 16);
    for (int k = 0; k < routingCount; ++k)
    {
        auto& button = routeButtons[(size_t) k];
        button = std::make_unique<Quarro_SlotButton>(routingChoices[k].text);
        addAndMakeVisible(*button);
        button->setBounds(routingChoices[k].buttonX, 42, 50, 16);
    }
    for (int k = 0; k < routingCount; ++k)
    {
        auto& picture = routingPictures[(size_t) k];
        picture = std::make_unique<juce::ImageButton>("routing image button " + juce::String(k + 1));
        setRoutingPicture(*picture, k, false);
        addAndMakeVisible(*picture);
        picture->setBounds(routingChoices[k].pictureX, 59, 76, pictureHeight(k));
    }
    tabButtons = {fx1Tab.get(), fx2Tab.get(), fx3Tab.get(), fx4Tab.get()};

    // showPage reads tabButtons, the title and the routing controls, so all of them must exist
    // before it runs.
    showPage(0);

    title->onRename = [this] { rename(); };
    title->repaint();
    title->getTitleLabel().setVisible(true);

    routingLabel->setFont(getRobotoFont(16.0f));
    routingLabel->setJustificationType(juce::Justification::centredLeft);
    for (int k = 0; k < routingCount; ++k)
    {
        auto& button = *routeButtons[(size_t) k];
        button.setOffColour(juce::Colour(0xff646464));
        button.setName("fx route slot button " + juce::String(k + 1));
        // A routing button and its picture set the same routing.
        button.onClick = [this, k] { setRouting(k); };
        routingPictures[(size_t) k]->onClick = [this, k] { setRouting(k); };
    }
    closeButton->setLookAndFeel(&lookAndFeel);
    setSize(width, height);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);

    q::ApplicationHost::getInstance();
    q::getHostUndoManager().clearUndoHistory();
    auto* host = q::ApplicationHost::getInstance();
    host->globalsReceivedUnsaved = false;
    q::data::Quarro_DataChangeBroadcaster::getInstance()->addListener(this);
}

Quarro_FXParameterEditMainComponent::~Quarro_FXParameterEditMainComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    q::device_communicator::shutdown();
    // Pages are detached before being freed, and each raw-pointer array is emptied before the
    // objects it points to go.
    for (auto* page : pages)
        removeChildComponent(page);
    pages = {};
    fx1Page.reset();
    fx2Page.reset();
    fx3Page.reset();
    fx4Page.reset();
    tabButtons = {};
    fx1Tab.reset();
    fx2Tab.reset();
    fx3Tab.reset();
    fx4Tab.reset();
    title.reset();
    closeButton.reset();
    routingLabel.reset();
    for (auto& button : routeButtons)
        button.reset();
    for (auto& picture : routingPictures)
        picture.reset();
    q::data::Quarro_DataChangeBroadcaster::getInstance()->removeListener(this);
    // Cleared only if it still points here, so a newer editor's registration stays.
    if (moduleFXEditor == this)
        moduleFXEditor = nullptr;
}

void Quarro_FXParameterEditMainComponent::paint(juce::Graphics& g)
{
    // Translucent black over the whole area dims what lies behind. The strip matches the editor's
    // 1018 pixel width.
    g.fillAll(juce::Colour(0xb0000000));
    g.setColour(juce::Colour(0xff2d2d2d));
    g.fillRect(25, 25, 1018, 106);
}

// Returns nullptr outside 0-3, so callers with no shown page skip the editor update.
Quarro_FXParameterEditComponent* Quarro_FXParameterEditMainComponent::getSlotEditor(int slot) const
{
    if (slot < 0 || slot >= 4)
        return nullptr;
    return pages.at((size_t) slot)->editor.get();
}

void Quarro_FXParameterEditMainComponent::showPage(int page)
{
    currentPage = page;
    for (int k = 0; k < 4; ++k)
    {
        auto* tab = tabButtons[(size_t) k];
        // Every tab is taken out, and the unselected ones are re-added in order. The selected tab
        // is added last, after the loop, so it is drawn above its neighbours.
        removeChildComponent(tab);
        tab->selected = k == page;
        tab->normalHeader = false;
        tab->repaint();
        if (k != page)
            addAndMakeVisible(tab);
        pages.at((size_t) k)->setVisible(k == page);
    }
    refreshTitle();
    refreshRouting();
    if (auto* editor = getSlotEditor(page))
        editor->updateFromData();
    if (page >= 0 && page < 4)
        addAndMakeVisible(tabButtons[(size_t) page]);
    repaint();
}

void Quarro_FXParameterEditMainComponent::refresh()
{
    refreshTitle();
    refreshRouting();
    if (auto* editor = getSlotEditor(currentPage))
        editor->updateFromData();
}

void Quarro_FXParameterEditMainComponent::refreshTitle()
{
    // Only the first selected program is used: a selection {7, 3} shows program 7.
    const auto& selection = q::ui::Quarro_SelectedProgramStatus::getInstance()->getSelection();
    // An empty selection shows the current program, as an out-of-range one shows program 0.
    int index = selection.empty() ? int(q::ApplicationHost::getInstance()->currentProgramIndex) : int(selection[0]);
    if (index < 0 || index >= q::programCount)
    {
        std::printf("Error edit program \n");
        index = 0;
    }
    title->setName(q::texts::programNameText(q::ApplicationHost::getInstance()->programs[(size_t) index]));
}

void Quarro_FXParameterEditMainComponent::refreshRouting()
{
    const auto& program = q::currentEditProgram();
    // The routing is a signed 16-bit value in the edit program's body. A value outside 0-5 leaves
    // every button and picture unselected.
    const int routing = q::get16s(program.body.data() + q::image::routing);
    for (int k = 0; k < routingCount; ++k)
    {
        routeButtons[(size_t) k]->setSelected(routing == k);
        setRoutingPicture(*routingPictures[(size_t) k], k, routing == k);
    }
}

void Quarro_FXParameterEditMainComponent::setRouting(int routing)
{
    auto* host = q::ApplicationHost::getInstance();
    host->fxEditor.setRouting(routing, host->currentProgramIndex, 0);
    // Afterwards the routing is read back from the edit program, so the controls show what the
    // data holds rather than the clicked index.
    refreshRouting();
}

void Quarro_FXParameterEditMainComponent::rename()
{
    auto* host = q::ApplicationHost::getInstance();
    host->fxEditor.renameCurrentProgram(title->getTitleLabel().getText().toRawUTF8(), host->currentProgramIndex);
}

void Quarro_FXParameterEditMainComponent::buttonClicked(juce::Button* button)
{
    // A tab shows its page and gives it keyboard focus, so Escape reaches the page's keyPressed.
    for (int k = 0; k < 4; ++k)
        if (button == tabButtons[(size_t) k])
        {
            showPage(k);
            pages.at((size_t) k)->grabKeyboardFocus();
            return;
        }
    if (button == closeButton.get() && onClose)
        onClose();
}

void Quarro_FXParameterEditMainComponent::handleMessage(const juce::Message&)
{
    // Transfer results go to the main component, also while this is shown.
}

void Quarro_FXParameterEditMainComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    std::printf("Change listener callback \n");
}

void Quarro_FXParameterEditMainComponent::dataChanged()
{
    refresh();
}

void Quarro_FXParameterEditMainComponent::dispatchParameterCurve(int parameter, int curve, int programIndex)
{
    // The slot is the shown page; with no page in 0-3 the edit is dropped.
    if (currentPage < 0 || currentPage > 3)
        return;
    q::ApplicationHost::getInstance()->fxEditor.setParameterCurve(currentPage, parameter, curve, programIndex, 0);
}
