/*
 * Draws the 64 project pads over a panel picture and lights the pads whose project exists. It also
 * highlights the selected, copy-source and cut-source projects that ApplicationHost holds. A click
 * stores the pad under the mouse as the host's selected project. Dragging from an existing
 * selected project and releasing over another pad performs a duplicate action as its own undo
 * transaction, then selects the target and refreshes the project view. Pad rectangles come from
 * panel item numbers scaled to the component width, so hit-testing and painting share one mapping.
 * The page puts a rename title above the pads, and refresh() makes the title match the selected
 * slot.
 */
#include "orlisk/gui/Orlisk_ProjectPage.h"

#include "base/ImageResourceManager.h"
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/Projects.h"
#include "orlisk/gui/Orlisk_ControlPage.h"

#include <cstdio>
#include <memory>

namespace tessary_editor::orlisk
{
namespace
{
// Pad n is panel item firstPadItem + n, so pad 0 is item 20 and pad 63 is item 83.
constexpr int firstPadItem = 20;
constexpr int padCount = 64;
// A lit pad is drawn slightly lower than its rectangle, more so further down.
constexpr double litDrop[4] = {3.5, 4.25, 5.25, 6.0};

// Indexes the container's project list directly, so n must already lie in 0..63; isProject checks
// the range before calling.
const project::ProjectRecord& projectAt(int n)
{
    return data::Container::getInstance()->projects[(std::size_t) n];
}

// The range test comes first, so -1 (nothing selected) or any other out-of-range number is false
// and never reaches projectAt.
bool isProject(int n)
{
    return n >= 0 && n < padCount && projectAt(n).exists() != 0;
}
} // namespace

Orlisk_ProductComponent_Project::Orlisk_ProductComponent_Project()
{
    panelImage = getResourceImage("orliskProjectPanel");
    litImage = getResourceImage("orliskProjectPanelLit");
}

Orlisk_ProductComponent_Project::~Orlisk_ProductComponent_Project() = default;

// Scaled to the current width, so the result changes after each resize and is worked out again on
// each call.
juce::Rectangle<int> Orlisk_ProductComponent_Project::padBounds(int n) const
{
    return panel::scaled(panel::itemRectangle(firstPadItem + n), getWidth());
}

// Pads are tried in index order and the first hit wins; -1 means the point is over no pad.
int Orlisk_ProductComponent_Project::padAt(juce::Point<int> p) const
{
    for (int n = 0; n < padCount; ++n)
        if (panel::contains(padBounds(n), p))
            return n;
    return -1;
}

void Orlisk_ProductComponent_Project::mouseDown(const juce::MouseEvent& e)
{
    // A press outside every pad stores -1 and so clears the selection.
    ApplicationHost::getInstance()->selectedProject.set(padAt(e.getPosition()));
}

void Orlisk_ProductComponent_Project::mouseDrag(const juce::MouseEvent& e)
{
    // The drag source is the selection mouseDown just set, so a drag starts from the pressed pad;
    // an empty or missing selection starts no drag.
    const int selected = ApplicationHost::getInstance()->selectedProject;
    if (!isProject(selected))
        return;
    dragging = true;
    dragSource = selected;
    dragPosition = e.getPosition();
    repaint();
}

void Orlisk_ProductComponent_Project::mouseUp(const juce::MouseEvent& e)
{
    // A release off the pads (-1) or back on the source pad copies nothing and only clears the
    // drag state below.
    const int target = padAt(e.getPosition());
    if (dragging && target != -1 && target != dragSource)
    {
        std::printf("copy project: %d -> %d", dragSource, target);
        std::fflush(stdout);
        // Opening a transaction first makes the copy a separate undo step; the action receives the
        // source and target records as they are before the copy.
        beginNewTransaction();
        undoManager().perform(
            new project::ProjectDuplicateAction(dragSource, target, projectAt(dragSource), projectAt(target)));
        ApplicationHost::getInstance()->selectedProject.set(target);
        project::refreshProjectView();
    }
    // Reset on every release, including a plain click, so the next paint drops the dragged ghost
    // pad.
    dragging = false;
    dragSource = -1;
    dragPosition = {-1, -1};
    repaint();
}

void Orlisk_ProductComponent_Project::paint(juce::Graphics& g)
{
    g.drawImage(panelImage, getLocalBounds().toFloat());
    // Picture units to component pixels: a component half as wide as pictureWidth gives s = 0.5.
    const double s = (double) getWidth() / panel::pictureWidth;
    for (int n = 0; n < padCount; ++n)
    {
        // Only existing projects are drawn lit, and nothing is lit while the lit picture failed to
        // load.
        if (projectAt(n).exists() == 0 || !litImage.isValid())
            continue;
        const auto source = panel::itemRectangle(firstPadItem + n);
        const auto pad = litImage.getClippedImage(source);
        const double x = source.getX() * s;
        // The drop grows with each group of 16 pads; pad 20 is in group 1 and drops 4.25 picture
        // units before scaling.
        const double y = (source.getY() + litDrop[n / 16]) * s;
        g.drawImage(pad, juce::Rectangle<double>(x, y, source.getWidth() * s, source.getHeight() * s).toFloat());
    }

    auto* host = ApplicationHost::getInstance();
    // The selection gets a fill and an outline, and copy and cut sources get only the fill; a pad
    // that is several of these at once is filled more than once and shows darker.
    const auto fill = [&g, this](int n, bool outline)
    {
        const auto r = padBounds(n);
        g.setColour(juce::Colour(0x4cdce442));
        g.fillRect(r);
        if (outline)
        {
            g.setColour(juce::Colour(0xffdce442));
            g.drawRect(r, 1);
        }
    };
    if (host->selectedProject != -1)
        fill(host->selectedProject, true);
    if (host->copySourceProject != -1)
        fill(host->copySourceProject, false);
    if (host->cutSourceProject != -1)
        fill(host->cutSourceProject, false);

    // The ghost is the lit pad at half opacity, centred on the mouse; opacity is restored so that
    // later drawing is not dimmed.
    if (dragging && dragSource != -1 && litImage.isValid())
    {
        const auto source = panel::itemRectangle(firstPadItem + dragSource);
        const auto size = padBounds(dragSource);
        g.setOpacity(0.5f);
        g.drawImage(litImage.getClippedImage(source),
                    juce::Rectangle<int>(dragPosition.x - size.getWidth() / 2, dragPosition.y - size.getHeight() / 2,
                                         size.getWidth(), size.getHeight())
                        .toFloat());
        g.setOpacity(1.0f);
    }
}

Orlisk_ProjectPage::Orlisk_ProjectPage()
{
    product = std::make_unique<Orlisk_ProductComponent_Project>();
    addAndMakeVisible(*product);
    product->setName("product");
    product->setBounds(40, 137, 911, 321);
    title = std::make_unique<Orlisk_TitleWithRenameComponent>();
    addAndMakeVisible(*title);
    title->setName("new component");
    title->setBounds(0, 10, 1240, 80);
    title->onRename = [this] { rename(); };
    // refresh() uses the title, so it must run after the title exists.
    refresh();
    setSize(600, 400);
}

Orlisk_ProjectPage::~Orlisk_ProjectPage()
{
    product.reset();
    title.reset();
}

void Orlisk_ProjectPage::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
}

void Orlisk_ProjectPage::resized()
{
    const int w = getWidth();
    title->setBounds(0, 10, w, 87);
    // The title takes the top 87 pixels, and the pads are fitted into the band below.
    product->setBounds(panel::fitInBand(w, 87, getHeight() - 87));
}

void Orlisk_ProjectPage::refresh()
{
    // Three cases: no valid pad hides both labels, an existing project shows its name, and an
    // empty slot shows the placeholder with no name.
    const int n = ApplicationHost::getInstance()->selectedProject;
    if (n < 0 || n >= padCount)
    {
        title->titleLabel.setVisible(false);
        title->nameLabel.setVisible(false);
        title->repaint();
    }
    else if (isProject(n))
    {
        title->titleLabel.setText("PROJECT NAME:", juce::dontSendNotification);
        title->titleLabel.setVisible(true);
        title->nameLabel.setVisible(true);
        title->setName(project::getProjectName(projectAt(n)));
    }
    else
    {
        title->titleLabel.setText("(Empty Project)", juce::dontSendNotification);
        title->titleLabel.setVisible(true);
        title->nameLabel.setVisible(false);
        title->setName({});
    }
    repaint();
    product->repaint();
}

void Orlisk_ProjectPage::rename()
{
    // A refused name shows the stored one again and posts a title refresh.
    if (!project::renameSelectedProject(title->nameLabel.getText()))
        repaint();
}
} // namespace tessary_editor::orlisk
