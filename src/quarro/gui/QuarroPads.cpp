/*
 * Pads whose thumb is dragged by a ComponentDragger bounded by a constrainer. Each drag step
 * passes the thumb's top-left corner to the pad, which maps it over the free span (pad size minus
 * thumb size) to slider values, sent asynchronously. updateThumbPosition works the other way,
 * placing the thumb from one slider's value. The pads register as slider listeners but do nothing
 * in sliderValueChanged, so the owner must call updateThumbPosition. The XY thumb also broadcasts
 * its press and release, which the pad forwards as its own change message.
 */
#include "quarro/gui/QuarroPads.h"

#include <algorithm>
#include <cstdio>

namespace
{
void paintPad(juce::Graphics& g, juce::Component& pad, juce::Colour background, const juce::Component& thumb)
{
    g.setColour(background);
    g.fillRoundedRectangle(pad.getLocalBounds().toFloat(), 10.0f);
    juce::Path shadow;
    shadow.addEllipse(thumb.getBounds().toFloat());
    // The shadow follows the thumb's current bounds, which is why both pads repaint after every
    // move.
    juce::DropShadow(juce::Colour(0x90000000), 4, {0, 0}).drawForPath(g, shadow);
}

void centreThumb(juce::Component& pad, juce::Component& thumb, int size)
{
    // Called on every resize, so the thumb returns to the centre until its owner places it again
    // from a slider.
    thumb.setBounds((pad.getWidth() - size) / 2, (pad.getHeight() - size) / 2, size, size);
}

// The position along a free span d of value v in [min, max], top = max.
int yForValue(double v, double min, double max, int d)
{
    // Inverted so that larger values sit higher: span 100, range 0..10 and v 7.5 give 100 - 75 =
    // 25. An empty range puts the thumb at the top.
    return max == min ? 0 : (int) ((double) d - (v - min) * (double) d / (max - min));
}

double valueForY(double y, double min, double max, int d)
{
    // The inverse of yForValue: y 25 on span 100 with range 0..10 gives 7.5. With no free span the
    // minimum is returned.
    return d > 0 ? min + (max - min) * ((double) d - y) / (double) d : min;
}

bool padIsEnabled(const juce::Component& pad)
{
    return pad.isEnabled();
}
} // namespace

Quarro_PadThumb::Quarro_PadThumb()
{
    setThumbSize(thumbSize);
}

void Quarro_PadThumb::setThumbSize(int size)
{
    thumbSize = size;
    // Requiring the whole thumb size to stay on screen on every side keeps the thumb fully inside
    // its parent pad while it is dragged.
    constrainer.setMinimumOnscreenAmounts(size, size, size, size);
}

void Quarro_PadThumb::setThumbColours(juce::Colour enabled, juce::Colour disabled)
{
    thumbColours = {enabled, disabled};
}

void Quarro_PadThumb::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    dragger.startDraggingComponent(this, e);
}

void Quarro_PadThumb::mouseDrag(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    dragger.dragComponent(this, e, &constrainer);
    // Reports the top-left corner after the constrainer has clamped it, in the pad's coordinates.
    if (onMove)
        onMove({(double) getX(), (double) getY()});
}

void Quarro_PadThumb::paint(juce::Graphics& g)
{
    // Index 0 is the enabled colour and index 1 the disabled one.
    g.setColour(thumbColours[isEnabled() ? 0 : 1]);
    g.fillEllipse(getLocalBounds().toFloat());
}

void Quarro_XyPad::Thumb::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    Quarro_PadThumb::mouseDown(e);
    // Change messages are asynchronous, so a listener sees dragging as it is when the message
    // arrives, not necessarily as it was at the press.
    dragging = true;
    sendChangeMessage();
}

void Quarro_XyPad::Thumb::mouseUp(const juce::MouseEvent&)
{
    if (!isEnabled())
        return;
    dragging = false;
    sendChangeMessage();
}

Quarro_XyPad::Quarro_XyPad() : thumb(std::make_unique<Thumb>())
{
    addAndMakeVisible(*thumb);
    thumb->addChangeListener(this);
    thumb->onMove = [this](juce::Point<double> p) { thumbMoved(p); };
}

Quarro_XyPad::~Quarro_XyPad()
{
    // The sliders may live on after the pad.
    for (auto& list : {xSliders, ySliders})
        for (auto& s : list)
            if (s != nullptr)
                s->removeListener(this);
    thumb->removeChangeListener(this);
    thumb.reset();
}

void Quarro_XyPad::paint(juce::Graphics& g)
{
    paintPad(g, *this, backgroundColour, *thumb);
}

void Quarro_XyPad::resized()
{
    centreThumb(*this, *thumb, thumb->getThumbSize());
}

void Quarro_XyPad::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // Only the thumb's press and release reach here; they are passed on as the pad's own change
    // message.
    if (source == thumb.get())
        sendChangeMessage();
}

void Quarro_XyPad::setThumbSize(int size)
{
    thumb->setThumbSize(size);
}

void Quarro_XyPad::attachSlider(juce::Slider* slider, int axis)
{
    if (slider == nullptr)
        return;
    // The slider keeps a listener once, however often it is attached.
    slider->addListener(this);
    // Attaching the same slider twice adds it to the list twice, so it is set twice on each move.
    const std::scoped_lock guard(sliderLock);
    if (axis == 0)
        xSliders.push_back(slider);
    else if (axis == 1)
        ySliders.push_back(slider);
}

void Quarro_XyPad::thumbMoved(juce::Point<double> p)
{
    const std::scoped_lock guard(sliderLock);
    const int s = thumb->getThumbSize();
    const int freeWidth = getWidth() - s;
    const int freeHeight = getHeight() - s;
    for (auto& slider : xSliders)
    {
        if (slider == nullptr)
            continue;
        const double min = slider->getMinimum();
        const double max = slider->getMaximum();
        // X runs left to right: free width 80, range 0..1 and x 20 give 0.25. With no free width
        // every X slider gets its minimum.
        slider->setValue(freeWidth > 0 ? min + (max - min) * p.x / (double) freeWidth : min,
                         juce::sendNotificationAsync);
    }
    for (auto& slider : ySliders)
        if (slider != nullptr)
            slider->setValue(valueForY(p.y, slider->getMinimum(), slider->getMaximum(), freeHeight),
                         juce::sendNotificationAsync);
    repaint();
}

void Quarro_XyPad::updateThumbPosition(juce::Slider* changed)
{
    // Nothing moves while the pad is disabled or for a null slider; the thumb is moved even during
    // a drag.
    if (changed == nullptr || !padIsEnabled(*this))
        return;
    const int s = thumb->getThumbSize();
    const double v = changed->getValue();
    const double min = changed->getMinimum();
    const double max = changed->getMaximum();
    // Any slider not in the X list is treated as Y, including one attached with another axis or
    // not attached at all.
    const bool isX = std::any_of(xSliders.begin(), xSliders.end(),
                                 [changed](const auto& entry) { return entry.getComponent() == changed; });
    if (isX)
    {
        // Value 0.25 in range 0..1 on a free width of 80 gives x = 20; an empty range gives 0.
        const int x = max == min ? 0 : (int) ((v - min) * (double) (getWidth() - s) / (max - min));
        thumb->setBounds(x, thumb->getY(), s, s);
        std::printf("[%d, %d] \n", x, thumb->getY());
    }
    else
    {
        thumb->setBounds(thumb->getX(), yForValue(v, min, max, getHeight() - s), s, s);
    }
    repaint();
}

Quarro_VerticalPad::Quarro_VerticalPad()
{
    addAndMakeVisible(thumb);
    thumb.onMove = [this](juce::Point<double> p) { thumbMoved(p); };
}

Quarro_VerticalPad::~Quarro_VerticalPad()
{
    if (slider != nullptr)
        slider->removeListener(this);
}

void Quarro_VerticalPad::paint(juce::Graphics& g)
{
    paintPad(g, *this, backgroundColour, thumb);
}

void Quarro_VerticalPad::resized()
{
    centreThumb(*this, thumb, thumb.getThumbSize());
}

void Quarro_VerticalPad::setThumbSize(int size)
{
    thumb.setThumbSize(size);
}

void Quarro_VerticalPad::setSlider(juce::Slider* s)
{
    if (s != nullptr)
        s->addListener(this);
    const std::scoped_lock guard(sliderLock);
    slider = s;
}

void Quarro_VerticalPad::thumbMoved(juce::Point<double> p)
{
    const std::scoped_lock guard(sliderLock);
    if (slider != nullptr)
        slider->setValue(valueForY(p.y, slider->getMinimum(), slider->getMaximum(),
                                   getHeight() - thumb.getThumbSize()),
                         juce::sendNotificationAsync);
    repaint();
}

void Quarro_VerticalPad::updateThumbPosition(juce::Slider* changed)
{
    // Skipped while the mouse is over or dragging the thumb, so a slider update that arrives
    // during a drag cannot move the thumb under the pointer.
    if (!padIsEnabled(*this) || thumb.isMouseOverOrDragging())
        return;
    // Only the pad's own slider moves the thumb; any other slider still triggers a repaint.
    if (changed != nullptr && changed == slider.getComponent())
    {
        const int s = thumb.getThumbSize();
        thumb.setBounds(thumb.getX(),
                        yForValue(changed->getValue(), changed->getMinimum(), changed->getMaximum(), getHeight() - s),
                        s, s);
    }
    repaint();
}
