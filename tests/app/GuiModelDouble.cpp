/*
 * Builds device environments for the editor window tests from the model doubles of tests/support.
 * makeEnvironment looks a model up with findSpec and lays out its panel with panelFor. It fills a
 * GuiControllerDouble with one ParameterInformation per panel cell. It then wraps that controller
 * with a data center double, a naming accessor and a chunk file accessor whose tags come from the
 * model name. The controller answers the window's requests for pages, cells, the panel picture and
 * type names from that panel.
 */
#include "GuiModelDouble.h"

#include "base/ImageResourceManager.h"
#include "editor/ParameterDisplayComponent.h"
#include "framework/ChunkFileAccessor.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"

namespace gui_test
{
namespace
{
// Names the controls of the list: group and element.
class AccessorDouble : public SceneDataAccessor
{
public:
    explicit AccessorDouble(int model)
        : SceneDataAccessor(model, nullptr, nullptr, nullptr, ValueTextWithoutData::empty)
    {
    }
    juce::String getControllerName(const SceneData*, int group) const override
    {
        static const char* names[] = {"Common", "Keyboard", "Pad", "Knob", "Button"};
        // Groups outside 0 to 4 are clamped, so a negative group names Common and a large one
        // names Button.
        return names[juce::jlimit(0, 4, group)];
    }
    juce::String getElementLabel(const SceneData*, int group, int element) const override
    {
        // Elements are numbered from 1 only for groups 2 and up; groups 0 and 1 get an empty
        // label.
        return group >= 2 ? juce::String(element + 1) : juce::String();
    }
    bool isEnabled(const SceneData*, int, int, int) const override { return true; }
    bool getWheelParameter(int&, const SceneData*, int, int, int) const override { return false; }
};

// A grid of cells that fits the picture: a common cell and a keyboard cell
// on the left, then rows of pads.
std::vector<juce::Point<int>> gridOfCells(int width, int height, int count)
{
    std::vector<juce::Point<int>> cells{{20, 30}, {20, 80}};
    // Pads start at x = 120 and step 48 pixels; with width 680, (680 − 140) / 48 gives 11 columns,
    // and narrow panels still keep one column.
    const int columns = juce::jmax(1, (width - 140) / 48);
    // Adds pads until count cells exist; a count of 2 or less still returns the two fixed cells.
    for (int i = 0; (int) cells.size() < count; ++i)
        cells.push_back({120 + (i % columns) * 48, 30 + (i / columns) * 45});
    for (auto& c : cells)
        c.y = juce::jmin(c.y, juce::jmax(0, height - 30));
    return cells;
}
} // namespace

void CellTextDouble::getDisplayStrings(juce::StringArray& lines, int displayType,
                                       const ParameterInformation* control, DeviceEnvironment*)
{
    if (control == nullptr)
        return;
    // Display type 1 shows a CC label, and every other type shows a channel label.
    lines.add(displayType == 1 ? "CC#" : "Ch");
    // For example, group 2, element 0 gives 0 + 1 + 20 = 21.
    lines.add(juce::String(control->element + 1 + control->group * 10));
}

PageDouble::PageDouble(const juce::String& pageText, int width, int height) : text(pageText)
{
    setSize(width, height);
}

void PageDouble::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff2d2d2d));
    g.setColour(juce::Colours::white);
    g.setFont(15.0f);
    // The text sits 12 pixels in from the edges and is cut with an ellipsis when it is too long.
    g.drawText(text, getLocalBounds().reduced(12), juce::Justification::topLeft, true);
}

GuiControllerDouble::GuiControllerDouble(PanelSpec panelSpec, bool hasGlobalPage)
    : GuiController(nullptr), panel(std::move(panelSpec)), globalPage(hasGlobalPage)
{
}

juce::Component* GuiControllerDouble::createEditComponent(int editType,
                                                          const juce::Array<ParameterInformation*>& selected)
{
    if (editType == 0)
        return nullptr;
    return new PageDouble(getEditTypeName(editType) + " page: " + juce::String(selected.size()) + " selected",
                          470, 250);
}

juce::Component* GuiControllerDouble::createGlobalEditComponent()
{
    // Only models with global data get a global page.
    return globalPage ? new PageDouble("Global data", 600, 400) : nullptr;
}

juce::Image GuiControllerDouble::getPanelImage()
{
    // A named embedded picture wins over the size; without one, a plain image of the given size is
    // drawn, or a null image when either size is not positive.
    if (panel.imageName.isNotEmpty())
        return getResourceImage(panel.imageName);
    if (panel.width <= 0 || panel.height <= 0)
        return {};
    juce::Image image(juce::Image::ARGB, panel.width, panel.height, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colour(0xff303032));
    return image;
}

void GuiControllerDouble::createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
                                                  ParameterDisplayComponentHolder* holder)
{
    // Stops at the shorter of the controller count and the cell list, and gives each cell its
    // index i.
    for (int i = 0; i < getNumControllers() && i < (int) panel.cells.size(); ++i)
        cells.add(new ParameterDisplayComponent(panel.cells[(size_t) i].x, panel.cells[(size_t) i].y, holder,
                                                new CellTextDouble(), i));
}

juce::String GuiControllerDouble::getDisplayTypeName(int index)
{
    // The third display type has no name, so it gets no selector item.
    static const char* names[] = {"Channel", "CC Number", ""};
    return index >= 0 && index < 3 ? names[index] : "";
}

juce::String GuiControllerDouble::getEditTypeName(int index)
{
    static const char* names[] = {"None", "Common", "Pad"};
    return index >= 0 && index < 3 ? names[index] : "";
}

PanelSpec panelFor(const tessary_test::ControllerModelSpec& spec)
{
    PanelSpec panel;
    if (spec.modelIndex == tessary_test::controller_models::ambrel.modelIndex)
    {
        panel.imageName = "ambrelPanel";
        panel.width = 680;
        panel.height = 185;
    }
    else if (spec.modelIndex == tessary_test::controller_models::kavrin.modelIndex)
    {
        // Narrower than eight scene buttons: the main component widens the panel.
        panel.width = 600;
        panel.height = 200;
    }
    else if (spec.modelIndex == tessary_test::controller_models::bostin.modelIndex)
    {
        panel.imageName = "bostinPanel";
        panel.width = 680;
        panel.height = 185;
    }
    else
    {
        panel.width = 700;
        panel.height = 200;
    }
    // Every panel gets 14 cells: the two fixed ones and 12 pads.
    panel.cells = gridOfCells(panel.width, panel.height, 14);
    return panel;
}

const tessary_test::ControllerModelSpec* findSpec(int modelIndex)
{
    using namespace tessary_test::controller_models;
    // Only these six doubles have environments; any other index yields null.
    for (const auto* spec : {&ambrel, &bostin, &fasko, &ivrane, &kavrin, &lomadi})
        if (spec->modelIndex == modelIndex)
            return spec;
    return nullptr;
}

DeviceEnvironment* makeEnvironment(const DeviceId& id)
{
    const auto* spec = findSpec(id.modelIndex);
    if (spec == nullptr)
        return nullptr;
    auto* controller = new GuiControllerDouble(panelFor(*spec), spec->globalSize > 0);
    // panelFor is run again only for its cell count, which is 14 for every model, so there is one
    // control per cell.
    const int controls = (int) panelFor(*spec).cells.size();
    for (int i = 0; i < controls; ++i)
        controller->addParameterInformation(
            new ParameterInformation(i < 2 ? 1 : 2, i < 2 ? i : 2, i < 2 ? 0 : i - 2));
    // The first four letters of the model name, upper-cased, prefix every chunk tag; a name
    // starting with Bostin gives BOSTScnD and BOSTScnS.
    const juce::String tag = juce::String(spec->name).toUpperCase().substring(0, 4);
    return new DeviceEnvironment(
        id, new tessary_test::DoubleDataCenter(*spec), new AccessorDouble(spec->modelIndex), nullptr,
        new ChunkFileAccessor(tag + "ScnD", tag + "ScnS",
                              spec->globalSize > 0 ? tag + "GlbD" : juce::String(), spec->sceneCount > 1),
        controller, tessary_test::makeDoubleConnectionManager(*spec), nullptr, nullptr);
}
} // namespace gui_test
