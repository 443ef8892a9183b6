// Draws every picture the editor embeds: panel pictures, list icons, small
// images, the splash and About screens, the banner, the tab pictures and the
// pieces of the Rusvel window.
// All artwork is made here, at the pixel sizes the screens are laid out for,
// so the build never depends on a drawing program.
//
// usage: tessary_image_generator <output folder> <latin font file> <name>...
// The names are the pictures the build embeds; the generator fails when they
// and the pictures it knows differ, so neither list can drift.

#include "QuarroPictures.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
// Set once in main from the font file before any picture is drawn. Every labelFont call and the
// Quarro pictures build on it, and main sets it back to null before returning.
juce::Typeface::Ptr labelTypeface;

// Height always applies; bold is set only when asked, so the default is the typeface's own weight.
juce::Font labelFont(float height, bool bold = false)
{
    juce::Font f(labelTypeface);
    f.setHeight(height);
    if (bold)
        f.setBold(true);
    return f;
}

// Shared palette. accent marks lit pads and highlights, accentBright the wordmark's second line
// and hover states, and caption every label drawn through drawCaption.
const juce::Colour ink(0xff1a1a1a);
const juce::Colour panelTop(0xff3c3c3e);
const juce::Colour panelBottom(0xff28282a);
const juce::Colour plate(0xff1c1c1d);
const juce::Colour plateEdge(0xff5a5a5c);
const juce::Colour accent(0xffacb334);
const juce::Colour accentBright(0xffdce442);
const juce::Colour blue(0xff42a2c8);
const juce::Colour caption(0xffa8a8a8);

// --- building blocks --------------------------------------------------------

void drawBody(juce::Graphics& g, juce::Rectangle<float> r, float corner)
{
    // Vertical gradient from panelTop at the top edge to panelBottom at the bottom edge of r, so
    // its look does not depend on r's height.
    g.setGradientFill(
        juce::ColourGradient(panelTop, r.getX(), r.getY(), panelBottom, r.getX(), r.getBottom(), false));
    g.fillRoundedRectangle(r, corner);
    g.setColour(juce::Colours::white.withAlpha(0.10f));
    // A faint highlight one pixel under the top, held inside the corners so it does not poke past
    // the rounded ends.
    g.drawHorizontalLine((int) r.getY() + 1, r.getX() + corner, r.getRight() - corner);
    g.setColour(ink);
    // Inset by half a pixel so the 1 px outline falls on whole pixels inside r.
    g.drawRoundedRectangle(r.reduced(0.5f), corner, 1.0f);
}

// A dark plate under a 31 x 29 cell at (x, y), a little larger than the cell.
void drawPlate(juce::Graphics& g, int x, int y, float grow = 3.0f)
{
    // With the default grow of 3 a plate is 37 x 35 and starts at (x - 3, y - 3). Callers pass 1
    // or 2 where plates stand close together.
    auto r = juce::Rectangle<float>((float) x, (float) y, 31.0f, 29.0f).expanded(grow);
    g.setColour(plate);
    g.fillRoundedRectangle(r, 4.0f);
    g.setColour(plateEdge);
    g.drawRoundedRectangle(r.reduced(0.5f), 4.0f, 1.0f);
}

void drawWheel(juce::Graphics& g, int cellX, int cellY)
{
    // The slot stands below the cell; the cell sits on its top end, inside it.
    auto slot = juce::Rectangle<float>((float) cellX - 3.0f, (float) cellY - 4.0f, 37.0f, 96.0f);
    g.setColour(plate);
    g.fillRoundedRectangle(slot, 6.0f);
    // The wheel is the slot less 8 px at each side and 10 px at top and bottom, then 26 px more
    // off the top. A 37 x 96 slot gives a 21 x 50 wheel starting 32 px below the cell's top, 3 px
    // under the cell's 29 px height.
    auto wheel = slot.reduced(8.0f, 10.0f).withTrimmedTop(26.0f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff6a6a6a), wheel.getX(), wheel.getY(),
                                           juce::Colour(0xff2e2e2e), wheel.getX(), wheel.getBottom(), false));
    g.fillRoundedRectangle(wheel, 4.0f);
    g.setColour(ink.withAlpha(0.6f));
    // Ridges every 6 px from 5 px down, stopping 3 px short of the bottom; on the 50 px wheel that
    // gives seven ridges.
    for (float yy = wheel.getY() + 5.0f; yy < wheel.getBottom() - 3.0f; yy += 6.0f)
        g.drawHorizontalLine((int) yy, wheel.getX() + 2.0f, wheel.getRight() - 2.0f);
}

void drawJoystick(juce::Graphics& g, float cx, float cy, float radius)
{
    g.setColour(plate);
    // Dark disc with a lighter edge ring, then an inner ring at 62% of the radius for the stick's
    // base.
    g.fillEllipse(cx - radius, cy - radius, radius * 2.0f, radius * 2.0f);
    g.setColour(plateEdge);
    g.drawEllipse(cx - radius + 0.5f, cy - radius + 0.5f, radius * 2.0f - 1.0f, radius * 2.0f - 1.0f, 1.0f);
    g.setColour(juce::Colour(0xff4a4a4c));
    g.drawEllipse(cx - radius * 0.62f, cy - radius * 0.62f, radius * 1.24f, radius * 1.24f, 1.0f);
}

bool isWhiteKey(int note)
{
    // Looks up bit note % 12 of a 12-bit mask, one bit per pitch class, so note 13 reads the same
    // bit as note 1 and the pattern repeats every octave.
    return ((0xAB5 >> (note % 12)) & 1) != 0;
}

// Keys from `firstNote` on, white keys `whiteWidth` wide starting at x.
void drawKeyboard(juce::Graphics& g, float x, float y, float whiteWidth, float height, int numKeys,
                  int firstNote = 0)
{
    // Black keys are 64% as wide and 58% as tall as white keys.
    const float blackWidth = whiteWidth * 0.64f;
    const float blackHeight = height * 0.58f;
    auto whiteX = x;
    std::vector<float> blackCentres;
    // Each white key moves whiteX on by one width. Each black key only records the current whiteX,
    // the boundary between the white key before it and the next, as its centre. All black keys are
    // drawn after the white ones so they lie on top.
    for (int k = 0; k < numKeys; ++k)
    {
        const int note = firstNote + k;
        if (isWhiteKey(note))
        {
            // Half a pixel off each side leaves a 1 px gap between neighbouring white keys.
            auto key = juce::Rectangle<float>(whiteX, y, whiteWidth, height).reduced(0.5f, 0.0f);
            g.setGradientFill(juce::ColourGradient(juce::Colour(0xfff4f4f2), key.getX(), key.getY(),
                                                   juce::Colour(0xffd6d6d2), key.getX(), key.getBottom(),
                                                   false));
            g.fillRoundedRectangle(key, 2.5f);
            g.setColour(juce::Colour(0xff8a8a88));
            g.drawRoundedRectangle(key, 2.5f, 1.0f);
            whiteX += whiteWidth;
        }
        else
        {
            blackCentres.push_back(whiteX);
        }
    }
    for (auto c : blackCentres)
    {
        // Centred on the recorded boundary, so a black key overlaps both white keys beside it by
        // half its width.
        auto key = juce::Rectangle<float>(c - blackWidth / 2.0f, y, blackWidth, blackHeight);
        g.setGradientFill(juce::ColourGradient(juce::Colour(0xff303032), key.getX(), key.getY(),
                                               juce::Colour(0xff0c0c0c), key.getX(), key.getBottom(), false));
        g.fillRoundedRectangle(key, 2.0f);
        g.setColour(juce::Colours::white.withAlpha(0.12f));
        // Highlight 2 px in from the black key's left edge, stopping 4 px short of its bottom.
        g.drawVerticalLine((int) key.getX() + 2, key.getY() + 2.0f, key.getBottom() - 4.0f);
    }
}

void drawKnob(juce::Graphics& g, float cx, float cy, float radius)
{
    // An ink disc with a 2 px rim showing around a lighter face, and a pointer from the centre
    // towards the upper left.
    g.setColour(ink);
    g.fillEllipse(cx - radius, cy - radius, radius * 2.0f, radius * 2.0f);
    g.setColour(juce::Colour(0xff5c5c5e));
    g.fillEllipse(cx - radius + 2.0f, cy - radius + 2.0f, radius * 2.0f - 4.0f, radius * 2.0f - 4.0f);
    g.setColour(juce::Colours::white.withAlpha(0.8f));
    g.drawLine(cx, cy, cx - radius * 0.5f, cy - radius * 0.6f, 1.5f);
}

void drawPad(juce::Graphics& g, juce::Rectangle<float> r, juce::Colour c)
{
    // The pad's colour is inset 2 px so a ring of ink frames it.
    g.setColour(ink);
    g.fillRoundedRectangle(r, 3.0f);
    g.setColour(c);
    g.fillRoundedRectangle(r.reduced(2.0f), 2.0f);
}

void drawFader(juce::Graphics& g, float cx, float top, float length)
{
    g.setColour(ink);
    // A 4 px track centred on cx; the 14 x 8 cap sits 45% of the way down it.
    g.fillRoundedRectangle(cx - 2.0f, top, 4.0f, length, 2.0f);
    g.setColour(juce::Colour(0xffb0b0b0));
    g.fillRoundedRectangle(cx - 7.0f, top + length * 0.45f, 14.0f, 8.0f, 1.5f);
}

void drawCaption(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                 juce::Justification j = juce::Justification::bottomRight, float height = 12.0f)
{
    // Every caption uses the caption colour and a bold label font. Ellipses are off, so text too
    // wide for its area is cut rather than shortened.
    g.setColour(caption);
    g.setFont(labelFont(height, true));
    g.drawText(text, area, j, false);
}

// --- device sketches, used by the list icons and small images ------------------

enum class Kind
{
    // faderController and mixer draw the same sketch. keyboard and miniKeyboard differ only in the
    // width of the knob column.
    synth,
    effect,
    sequencer,
    keyboard,
    keyboardPads,
    keyboardJoystick,
    miniKeyboard,
    padController,
    faderController,
    mixer
};

void drawSketch(juce::Graphics& g, juce::Rectangle<float> area, Kind kind)
{
    // The inner margin is 12% of the area's height on every side. A list icon's 52 px high area
    // gets about 6.2 px.
    drawBody(g, area, 4.0f);
    auto inner = area.reduced(area.getHeight() * 0.12f);
    // Takes the given fraction of what is left of inner from its bottom and fills it with 25 keys
    // from note 0. That is 15 white keys, so the white width is the strip's width / 15.
    // removeFromBottom shrinks inner, so every case calls this last, after its other parts are
    // taken.
    auto keysArea = [&](float fraction)
    {
        auto k = inner.removeFromBottom(inner.getHeight() * fraction);
        const int keys = 25;
        int whites = 0;
        for (int i = 0; i < keys; ++i)
            whites += isWhiteKey(i) ? 1 : 0;
        drawKeyboard(g, k.getX(), k.getY(), k.getWidth() / (float) whites, k.getHeight(), keys);
    };
    switch (kind)
    {
    case Kind::keyboard:
    case Kind::miniKeyboard:
    {
        // The knob column is 18% of the width for keyboard and 14% for miniKeyboard; its knob sits
        // 30% of the way down.
        auto left = inner.removeFromLeft(inner.getWidth() * (kind == Kind::keyboard ? 0.18f : 0.14f));
        drawKnob(g, left.getCentreX(), left.getY() + left.getHeight() * 0.3f, left.getWidth() * 0.22f);
        keysArea(1.0f);
        break;
    }
    case Kind::keyboardJoystick:
    {
        auto left = inner.removeFromLeft(inner.getWidth() * 0.2f);
        // The joystick takes a column of 20%, centred in it, with a radius of 32% of the column's
        // width.
        drawJoystick(g, left.getCentreX(), left.getCentreY(), left.getWidth() * 0.32f);
        keysArea(1.0f);
        break;
    }
    case Kind::keyboardPads:
    {
        // The top 42% holds eight pads in its right 55%, the first four accent and the rest blue,
        // and four knobs on the left. The keys take 90% of what remains, leaving a gap above them.
        auto top = inner.removeFromTop(inner.getHeight() * 0.42f);
        auto pads = top.removeFromRight(top.getWidth() * 0.55f);
        for (int i = 0; i < 8; ++i)
            drawPad(g,
                    pads.withWidth(pads.getWidth() / 8.0f)
                        .translated(pads.getWidth() / 8.0f * (float) i, 0)
                        .reduced(1.0f),
                    i < 4 ? accent : blue);
        for (int i = 0; i < 4; ++i)
            drawKnob(g, top.getX() + top.getWidth() * (0.15f + 0.22f * (float) i), top.getCentreY(),
                     top.getHeight() * 0.3f);
        keysArea(0.9f);
        break;
    }
    case Kind::synth:
    {
        // Top 45% for six knobs 17% of the width apart; the keys then take 85% of the rest.
        auto top = inner.removeFromTop(inner.getHeight() * 0.45f);
        for (int i = 0; i < 6; ++i)
            drawKnob(g, top.getX() + top.getWidth() * (0.08f + 0.17f * (float) i), top.getCentreY(),
                     top.getHeight() * 0.3f);
        keysArea(0.85f);
        break;
    }
    case Kind::effect:
    {
        // The knobs are placed on the full inner area before its bottom 35% is cut away for the
        // pad. The pad is then narrowed by a quarter of the width on each side, keeping its middle
        // half.
        for (int i = 0; i < 3; ++i)
            drawKnob(g, inner.getX() + inner.getWidth() * (0.2f + 0.3f * (float) i),
                     inner.getY() + inner.getHeight() * 0.35f, inner.getHeight() * 0.22f);
        auto pad = inner.removeFromBottom(inner.getHeight() * 0.35f).reduced(inner.getWidth() * 0.25f, 0);
        drawPad(g, pad, blue);
        break;
    }
    case Kind::sequencer:
    {
        // A 16 x 4 grid in the bottom 62%, every fourth column in accent. The knobs are laid out
        // from the right edge across what is left above the grid.
        auto grid = inner.removeFromBottom(inner.getHeight() * 0.62f);
        const float w = grid.getWidth() / 16.0f, h = grid.getHeight() / 4.0f;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 16; ++c)
                drawPad(g, {grid.getX() + w * (float) c, grid.getY() + h * (float) r, w, h},
                        (c % 4 == 0) ? accent : juce::Colour(0xff7a7a7a));
        for (int i = 0; i < 4; ++i)
            drawKnob(g, inner.getRight() - inner.getWidth() * (0.07f + 0.1f * (float) i), inner.getCentreY(),
                     inner.getHeight() * 0.3f);
        break;
    }
    case Kind::padController:
    {
        // The left 30% holds one large dark pad; the rest is a 4 x 2 grid, top row accent and
        // bottom row blue.
        auto left = inner.removeFromLeft(inner.getWidth() * 0.3f);
        drawPad(g, left.reduced(left.getWidth() * 0.1f), juce::Colour(0xff505052));
        const float w = inner.getWidth() / 4.0f, h = inner.getHeight() / 2.0f;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                drawPad(g, {inner.getX() + w * (float) c, inner.getY() + h * (float) r, w, h},
                        r == 0 ? accent : blue);
        break;
    }
    case Kind::faderController:
    case Kind::mixer:
    {
        const int strips = 8;
        // Eight strips of equal width. Each knob's radius is the smaller of 30% of the strip width
        // and 13% of the height, so narrow or flat sketches keep their knobs inside the strip.
        const float w = inner.getWidth() / (float) strips;
        for (int s = 0; s < strips; ++s)
        {
            const float cx = inner.getX() + w * ((float) s + 0.5f);
            drawKnob(g, cx, inner.getY() + inner.getHeight() * 0.15f,
                     juce::jmin(w * 0.3f, inner.getHeight() * 0.13f));
            drawFader(g, cx, inner.getY() + inner.getHeight() * 0.35f, inner.getHeight() * 0.62f);
        }
        break;
    }
    }
}

// --- pictures ---------------------------------------------------------------

struct Picture
{
    // name is both the PNG file stem and the name compared with the command line. draw is called
    // with the image's own width and height.
    juce::String name;
    int width, height;
    std::function<void(juce::Graphics&, int, int)> draw;
};

// Controls of a panel picture: where each cell sits and what it stands on.
enum class Control
{
    button,
    wheel,
    // drawPanel draws nothing for a keyboardCell; the keyboard underneath already shows it.
    keyboardCell
};

struct PanelControl
{
    // Top-left corner of the cell, which is 31 x 29 as in cellArea.
    int x, y;
    Control kind;
};

struct KeyboardArea
{
    // Left and top of the first white key, its width and height, and how many keys follow from
    // note 0.
    float x, y, whiteWidth, height;
    int numKeys;
};

// The cells of a joystick: its two directions and its push button.
struct JoystickCells
{
    // Top-left corners of the three cells, each 31 x 29.
    juce::Point<int> upper, lower, button;
};

juce::Rectangle<float> cellArea(juce::Point<int> cell)
{
    // Every cell in these pictures is 31 x 29; all margins are measured from it.
    return {(float) cell.x, (float) cell.y, 31.0f, 29.0f};
}

// A joystick seen from above: a housing that carries the stick and its two
// directions (the upper and lower cells lie on it), the stick's knob between
// those cells, and the push button beside it under the button cell. Every
// cell stands on its part with a margin, so none hangs over an edge.
void drawJoystickUnit(juce::Graphics& g, const JoystickCells& cells)
{
    // The housing is the union of the two direction cells grown by 4; the button plate is its cell
    // grown by 4.
    const auto housing = cellArea(cells.upper).getUnion(cellArea(cells.lower)).expanded(4.0f);
    const auto buttonPlate = cellArea(cells.button).expanded(4.0f);
    // Outline and fill of both parts as one body, without an edge between them.
    g.setColour(plateEdge);
    // Both shapes are first filled in the edge colour, then both again 1 px smaller in the plate
    // colour, so where they overlap no edge line is left between them.
    g.fillRoundedRectangle(housing, 8.0f);
    g.fillRoundedRectangle(buttonPlate, 7.0f);
    g.setColour(plate);
    g.fillRoundedRectangle(housing.reduced(1.0f), 7.0f);
    g.fillRoundedRectangle(buttonPlate.reduced(1.0f), 6.0f);

    // The slot the stick travels in, from one direction to the other.
    const float cx = housing.getCentreX();
    // A 7 px slot centred on the housing, 6 px in from its top and bottom.
    const auto slot = juce::Rectangle<float>(cx - 3.5f, housing.getY() + 6.0f, 7.0f, housing.getHeight() - 12.0f);
    g.setColour(ink);
    g.fillRoundedRectangle(slot, 3.5f);

    // The knob on top of the stick, in the gap between the two direction cells.
    const float top = cellArea(cells.upper).getBottom();
    // The knob is centred midway between the upper cell's bottom and the lower cell's top. Its
    // radius is half that gap less 1.5, capped at 12.5. For the Hestra the gap is 115 - 86 = 29,
    // giving 13, so the cap holds it at 12.5 with the centre at y 100.5.
    const float cy = (top + cellArea(cells.lower).getY()) * 0.5f;
    const float r = juce::jmin(12.5f, (cellArea(cells.lower).getY() - top) * 0.5f - 1.5f);
    g.setColour(juce::Colours::black.withAlpha(0.45f));
    // A shadow shifted 1 px right and 2 px down, drawn before the knob.
    g.fillEllipse(cx - r + 1.0f, cy - r + 2.0f, r * 2.0f, r * 2.0f);
    // Radial gradient (last argument true) lit from the upper left.
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff8a8a8c), cx - r * 0.5f, cy - r * 0.7f,
                                           juce::Colour(0xff2a2a2c), cx + r * 0.6f, cy + r, true));
    g.fillEllipse(cx - r, cy - r, r * 2.0f, r * 2.0f);
    g.setColour(juce::Colour(0xff111112));
    g.drawEllipse(cx - r + 0.5f, cy - r + 0.5f, r * 2.0f - 1.0f, r * 2.0f - 1.0f, 1.0f);
    g.setColour(juce::Colour(0xff4a4a4c));
    g.drawEllipse(cx - r * 0.55f, cy - r * 0.55f, r * 1.1f, r * 1.1f, 1.0f);

    // The push button's cap, its rim showing round the cell; on the side of
    // the housing it runs under the housing's edge.
    auto cap = cellArea(cells.button).expanded(2.0f);
    // The cap is the button cell grown by 2 and is cut at the housing's left edge. For the Hestra
    // the cap's right side is 10 + 31 + 2 = 43, past the housing at 40 - 4 = 36, so it is set to
    // 36.
    if (cap.getRight() > housing.getX())
        cap.setRight(housing.getX());
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff6c6c6e), cap.getX(), cap.getY(), juce::Colour(0xff3a3a3c),
                                           cap.getX(), cap.getBottom(), false));
    g.fillRoundedRectangle(cap, 5.0f);
}

void drawPanel(juce::Graphics& g, int w, int h, const juce::String& title, const KeyboardArea& keys,
               const std::vector<PanelControl>& controls, const JoystickCells* joystick = nullptr)
{
    // The body is inset 1 px. The keyboard comes first, then the joystick, then plates and wheels,
    // so the controls cover the keys where they overlap.
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
    drawKeyboard(g, keys.x, keys.y, keys.whiteWidth, keys.height, keys.numKeys);
    if (joystick != nullptr)
        drawJoystickUnit(g, *joystick);
    for (const auto& c : controls)
    {
        switch (c.kind)
        {
        case Control::button:
            drawPlate(g, c.x, c.y);
            break;
        case Control::wheel:
            drawWheel(g, c.x, c.y);
            break;
        case Control::keyboardCell:
            break;
        }
    }
    // The model name stands in the strip above the keys.
    const int strip = (int) keys.y - 3;
    drawCaption(g, title, {(int) keys.x, 2, w - (int) keys.x - 12, strip}, juce::Justification::centredRight,
                juce::jmin(11.0f, (float) strip - 2.0f));
}

// The Bostin: a scene button, the X-Y touch surface with its two axes and
// twelve trigger pads in two rows; each cell lands on what it stands for.
void drawBostinPanel(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
    // The scene plate, with its caption under it at y 84, below the cell's bottom at 79.
    drawPlate(g, 24, 50);
    drawCaption(g, "SCENE", {14, 84, 51, 14}, juce::Justification::centred, 10.0f);

    // Touch surface with the X axis along its foot and the Y axis up its right side.
    const juce::Rectangle<float> surface(100.0f, 26.0f, 140.0f, 128.0f);
    g.setColour(plate);
    g.fillRoundedRectangle(surface, 6.0f);
    g.setColour(plateEdge);
    g.drawRoundedRectangle(surface.reduced(0.5f), 6.0f, 1.0f);
    g.setColour(juce::Colour(0xff34343a));
    // Grid lines every 20 px, held 4 px inside the surface.
    for (float x = surface.getX() + 20.0f; x < surface.getRight(); x += 20.0f)
        g.drawVerticalLine((int) x, surface.getY() + 4.0f, surface.getBottom() - 4.0f);
    for (float y = surface.getY() + 20.0f; y < surface.getBottom(); y += 20.0f)
        g.drawHorizontalLine((int) y, surface.getX() + 4.0f, surface.getRight() - 4.0f);
    g.setColour(blue.withAlpha(0.8f));
    // The X arrow runs left to right along the foot at y 146 and the Y arrow upward at x 234, so
    // the two meet near the lower right corner.
    g.drawArrow({108.0f, 146.0f, 232.0f, 146.0f}, 1.5f, 7.0f, 7.0f);
    g.drawArrow({234.0f, 146.0f, 234.0f, 32.0f}, 1.5f, 7.0f, 7.0f);
    // Three plates on the surface with a grow of 2, so they stay well inside the grid.
    drawPlate(g, 114, 52, 2.0f);
    drawPlate(g, 149, 107, 2.0f);
    drawPlate(g, 197, 68, 2.0f);
    drawCaption(g, "X-Y PAD", {100, 158, 140, 14}, juce::Justification::centred, 10.0f);

    for (int pad = 0; pad < 12; ++pad)
    {
        // Six columns 65 px apart and two rows 71 px apart; pad 7 is column 1 of row 1, cell (344,
        // 109). The 57 x 61 body leaves 13 px beside the cell on each side and 16 px above and
        // below it, and the number sits 1 px below the cell.
        const int cellX = 279 + 65 * (pad % 6), cellY = 38 + 71 * (pad / 6);
        const juce::Rectangle<float> body((float) cellX - 13.0f, (float) cellY - 16.0f, 57.0f, 61.0f);
        drawPad(g, body, juce::Colour(0xff4a4a4e));
        g.setColour(accent.withAlpha(0.7f));
        g.drawRoundedRectangle(body.reduced(2.5f), 2.0f, 1.0f);
        drawCaption(g, juce::String(pad + 1), {(int) body.getX() + 4, cellY + 30, 20, 12},
                    juce::Justification::centredLeft, 9.0f);
    }
    drawCaption(g, "BOSTIN", {w - 140, 160, 128, 18}, juce::Justification::centredRight, 11.0f);
}

// The Fasko: the X-Y touch surface left and sixteen trigger pads in two rows
// of eight, the right half of each row set a little apart; each pad cell
// lands on its pad.
void drawFaskoPanel(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);

    const juce::Rectangle<float> surface(22.0f, 30.0f, 150.0f, 124.0f);
    g.setColour(plate);
    g.fillRoundedRectangle(surface, 6.0f);
    g.setColour(plateEdge);
    g.drawRoundedRectangle(surface.reduced(0.5f), 6.0f, 1.0f);
    g.setColour(juce::Colour(0xff34343a));
    // Lines every 25 px across and every 31 px down, stopping 4 px short of the edges so none runs
    // onto the rounded border.
    for (float x = surface.getX() + 25.0f; x < surface.getRight() - 4.0f; x += 25.0f)
        g.drawVerticalLine((int) x, surface.getY() + 4.0f, surface.getBottom() - 4.0f);
    for (float y = surface.getY() + 31.0f; y < surface.getBottom() - 4.0f; y += 31.0f)
        g.drawHorizontalLine((int) y, surface.getX() + 4.0f, surface.getRight() - 4.0f);
    g.setColour(blue.withAlpha(0.8f));
    // Both arrows start at the lower left point (30, 146), one running right and one up.
    g.drawArrow({30.0f, 146.0f, 164.0f, 146.0f}, 1.5f, 7.0f, 7.0f);
    g.drawArrow({30.0f, 146.0f, 30.0f, 38.0f}, 1.5f, 7.0f, 7.0f);
    drawCaption(g, "X-Y PAD", {22, 158, 150, 14}, juce::Justification::centred, 10.0f);

    for (int pad = 0; pad < 16; ++pad)
    {
        const int column = pad % 8;
        // Columns 4 to 7 move 4 px further right. Pad 12 is column 4 of row 1: cellX = 203 + 244 +
        // 4 = 451 and cellY = 119. The 55 x 55 body leaves 12 px left and right of the cell, 14
        // above and 12 below.
        const int cellX = 203 + 61 * column + (column >= 4 ? 4 : 0), cellY = 58 + 61 * (pad / 8);
        const juce::Rectangle<float> body((float) cellX - 12.0f, (float) cellY - 14.0f, 55.0f, 55.0f);
        drawPad(g, body, juce::Colour(0xff4a4a4e));
        g.setColour(accent.withAlpha(0.7f));
        g.drawRoundedRectangle(body.reduced(2.5f), 2.0f, 1.0f);
        drawCaption(g, juce::String(pad + 1), {(int) body.getX() + 4, cellY + 29, 20, 11},
                    juce::Justification::centredLeft, 9.0f);
    }
    drawCaption(g, "FASKO", {w - 140, 163, 128, 18}, juce::Justification::centredRight, 11.0f);
}

// The Galden: the transport section left (scene and transport channel keys
// on top, two track keys, CYCLE, the set and marker keys, the five tape keys
// below), then eight strips of a channel key, a knob, Solo, Mute and Rec keys
// and a fader whose cap rests on the slider's cell.
void drawGaldenPanel(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
    const auto small = juce::Justification::centred;

    // The scene and transport channel cells sit at the picture's top; their plates start 3 px
    // above it.
    drawPlate(g, 30, 0);
    drawPlate(g, 67, 0);
    drawCaption(g, "SCENE", {22, 33, 47, 11}, small, 9.0f);
    drawCaption(g, "TRANSPORT", {103, 9, 60, 11}, juce::Justification::centredLeft, 9.0f);
    struct Key
    {
        int x, y;
        const char* name;
        bool captionAbove;
    };
    // captionAbove puts the caption 15 px above the cell instead of 33 px below. The tape keys at
    // y 177 use it because a caption below would reach y 221 in a 215 px picture.
    const Key keys[] = {
        {30, 48, "TRACK <", false}, {67, 48, "TRACK >", false}, {0, 106, "CYCLE", false},
        {102, 82, "SET", false},    {140, 82, "MARK <", false}, {178, 82, "MARK >", false},
        {30, 177, "REW", true},     {67, 177, "FF", true},      {104, 177, "STOP", true},
        {141, 177, "PLAY", true},   {178, 177, "REC", true},
    };
    for (const auto& key : keys)
    {
        drawPlate(g, key.x, key.y);
        const int captionY = key.captionAbove ? key.y - 15 : key.y + 33;
        drawCaption(g, key.name, {key.x - 6, captionY, 43, 11}, small, 9.0f);
    }
    drawCaption(g, "GALDEN", {48, 132, 150, 18}, juce::Justification::centred, 13.0f);

    // The strips, behind a line that parts them from the transport keys.
    g.setColour(ink);
    // The dividing line at x 218, 6 px short of the top and bottom.
    g.drawVerticalLine(218, 6.0f, (float) h - 6.0f);
    const char* buttonLetters[] = {"S", "M", "R"};
    for (int k = 0; k < 8; ++k)
    {
        // Strips 65 px apart from x 254; cx is the cell's horizontal centre, 15.5 being half of
        // 31.
        const int strip = 254 + 65 * k;
        const float cx = (float) strip + 15.5f;
        drawPlate(g, strip, 0);
        // The knob's plate, cell at y 47 with a grow of 1, and the knob centred on it at 47 + 14.5
        // = 61.5.
        drawPlate(g, strip, 47, 1.0f);
        drawKnob(g, cx, 61.5f, 13.0f);
        drawCaption(g, juce::String(k + 1), {strip - 24, 50, 18, 14}, small, 11.0f);
        for (int row = 0; row < 3; ++row)
        {
            // Solo, Mute and Rec pads at y 78, 113 and 148, each reaching 25 px left of the strip,
            // with its letter 38 px to the left.
            const int y = 78 + 35 * row;
            drawPad(g, juce::Rectangle<float>((float) strip - 25.0f, (float) y - 1.0f, 33.0f, 31.0f),
                    juce::Colour(0xff4a4a4e));
            drawCaption(g, buttonLetters[row], {strip - 38, y + 8, 9, 12}, small, 9.0f);
        }
        // Fader track down to the cap, which covers the slider's cell.
        g.setColour(ink);
        // The track runs from y 80 to 206. The cap is the 31 x 29 cell at (strip, 179) grown by 3,
        // so its bottom at 211 stays inside the 215 px picture.
        g.fillRoundedRectangle(cx - 2.5f, 80.0f, 5.0f, 126.0f, 2.5f);
        const juce::Rectangle<float> cap((float) strip - 3.0f, 176.0f, 37.0f, 35.0f);
        g.setColour(juce::Colour(0xff8c8c8e));
        g.fillRoundedRectangle(cap, 3.0f);
        g.setColour(ink);
        g.drawRoundedRectangle(cap.reduced(0.5f), 3.0f, 1.0f);
        g.setColour(juce::Colour(0xff2a2a2c));
        g.fillRoundedRectangle(cap.reduced(3.0f), 2.0f);
    }
}

// The Cadrel: the scene and transport channel keys and six transport
// buttons left, nine strips right (channel key, knob, two buttons, fader).
// The fader cells reach 7 px below the picture: each fader's cap sits at the
// foot of its slot on the picture's lower edge, under the cell's top.
void drawCadrelPanel(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
    // Scene and transport channel plates with a grow of 2, captions 33 px below their cells.
    drawPlate(g, 21, 3, 2.0f);
    drawPlate(g, 60, 3, 2.0f);
    drawCaption(g, "SCENE", {13, 36, 47, 12}, juce::Justification::centred, 9.0f);
    drawCaption(g, "T.CH", {52, 36, 47, 12}, juce::Justification::centred, 9.0f);
    drawCaption(g, "CADREL", {14, 58, 112, 18}, juce::Justification::centredLeft, 13.0f);
    const char* transport[] = {"REW", "PLAY", "FF", "LOOP", "STOP", "REC"};
    for (int j = 0; j < 6; ++j)
    {
        // Three columns 39 px apart and rows at y 104 and 176; j = 4 gives STOP at (60, 176).
        const int x = 21 + 39 * (j % 3), y = j < 3 ? 104 : 176;
        drawPad(g, juce::Rectangle<float>((float) x, (float) y, 31.0f, 29.0f).expanded(3.0f),
                juce::Colour(0xff4a4a4e));
        drawCaption(g, transport[j], {x - 4, y + 33, 39, 11}, juce::Justification::centred, 9.0f);
    }
    g.setColour(ink);
    g.drawVerticalLine(128, 10.0f, (float) h - 10.0f);

    for (int k = 0; k < 9; ++k)
    {
        // Strips 60 px apart from x 137: the channel plate at left + 12, the knob and fader at
        // left + 39.5, and the two buttons at left.
        const int left = 137 + 60 * k;
        drawPlate(g, left + 12, 3, 2.0f);
        drawCaption(g, juce::String(k + 1), {left + 12, 37, 31, 12}, juce::Justification::centred, 10.0f);
        drawKnob(g, (float) left + 39.5f, 86.5f, 19.0f);
        for (int y : {128, 176})
            drawPad(g, juce::Rectangle<float>((float) left, (float) y, 31.0f, 29.0f).expanded(3.0f),
                    juce::Colour(0xff4a4a4e));
        // Slot and cap of the fader.
        const float cx = (float) left + 39.5f;
        g.setColour(ink);
        // The slot runs from y 112 to 212.
        g.fillRoundedRectangle(cx - 2.5f, 112.0f, 5.0f, 100.0f, 2.0f);
        // The cap is a 31 x 29 cell at (left + 24, 208) grown by 3; in the 230 px high picture its
        // bottom 10 px fall outside.
        const juce::Rectangle<float> cap((float) left + 21.0f, 205.0f, 37.0f, 35.0f);
        g.setColour(juce::Colour(0xffb0b0b0));
        g.fillRoundedRectangle(cap, 3.0f);
        g.setColour(plateEdge);
        g.drawRoundedRectangle(cap.reduced(0.5f), 3.0f, 1.0f);
    }
}

// The Kavrin: knobs left, the touch pad in the middle, the chord-scale
// button and two rows of pads right, a sustain button and keys below.
void drawTouchPad(juce::Graphics& g, juce::Rectangle<float> r)
{
    // Three grid lines each way at the quarters, held 4 px inside the edges.
    g.setColour(plate);
    g.fillRoundedRectangle(r, 6.0f);
    g.setColour(plateEdge);
    g.drawRoundedRectangle(r.reduced(0.5f), 6.0f, 1.0f);
    g.setColour(juce::Colour(0xff303034));
    for (int i = 1; i < 4; ++i)
    {
        const float x = r.getX() + r.getWidth() * (float) i / 4.0f;
        const float y = r.getY() + r.getHeight() * (float) i / 4.0f;
        g.drawVerticalLine((int) x, r.getY() + 4.0f, r.getBottom() - 4.0f);
        g.drawHorizontalLine((int) y, r.getX() + 4.0f, r.getRight() - 4.0f);
    }
}

void drawKavrinPanel(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
    // 61 keys from note 0 hold 36 white keys, so 612 / 36 = 17 px each. They fill x 14 to 626,
    // leaving 14 px on the right of the 640 px picture as on the left.
    drawKeyboard(g, 14.0f, 178.0f, 612.0f / 36.0f, 78.0f, 61, 0);
    drawPlate(g, 167, 5);
    for (int k = 0; k < 8; ++k)
    {
        // Eight knobs, four across and two down, 40 px apart across and 36 down, each centred in
        // its cell. A radius of 17 lets the rim show beyond the cell's 15.5 x 14.5 half sizes.
        const int x = 167 + 40 * (k % 4);
        const int y = 45 + 36 * (k / 4);
        drawKnob(g, (float) x + 15.5f, (float) y + 14.5f, 17.0f);
    }
    drawTouchPad(g, {326.0f, 80.0f, 130.0f, 50.0f});
    drawPlate(g, 426, 43);
    for (int k = 0; k < 8; ++k)
    {
        // Pads stand on cells 40 px apart both ways, each grown by 4.
        const int x = 466 + 40 * (k % 4);
        const int y = 43 + 40 * (k / 4);
        drawPad(g, juce::Rectangle<float>((float) x, (float) y, 31.0f, 29.0f).expanded(4.0f),
                juce::Colour(0xff4a4a4e));
    }
    drawPlate(g, 207, 140);
    drawCaption(g, "KAVRIN", {20, 6, 130, 16}, juce::Justification::centredLeft, 12.0f);
    drawCaption(g, "TOUCH PAD", {326, 132, 130, 14}, juce::Justification::centred, 10.0f);
    drawCaption(g, "CHORD", {416, 76, 52, 12}, juce::Justification::centred, 9.0f);
    // Beside the button: below it the keys begin.
    drawCaption(g, "SUSTAIN", {242, 149, 62, 12}, juce::Justification::centredLeft, 9.0f);
}

// The Lomadi: the scene button top left, the transport cluster above the
// jog wheel, and eight channel strips of four track buttons, a knob and a
// fader each.
void drawJogWheel(juce::Graphics& g, float cx, float cy, float radius)
{
    g.setColour(plate);
    g.fillEllipse(cx - radius, cy - radius, radius * 2.0f, radius * 2.0f);
    g.setColour(plateEdge);
    g.drawEllipse(cx - radius + 0.5f, cy - radius + 0.5f, radius * 2.0f - 1.0f, radius * 2.0f - 1.0f, 1.0f);
    g.setColour(juce::Colour(0xff3a3a3c));
    for (int i = 0; i < 24; ++i)
    {
        // 24 ticks 15 degrees apart, each running from 7 px to 2 px inside the rim.
        const float a = juce::MathConstants<float>::twoPi * (float) i / 24.0f;
        g.drawLine(cx + std::cos(a) * (radius - 7.0f), cy + std::sin(a) * (radius - 7.0f),
                   cx + std::cos(a) * (radius - 2.0f), cy + std::sin(a) * (radius - 2.0f), 1.0f);
    }
}

void drawLomadiPanel(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
    drawCaption(g, "LOMADI", {14, 6, 120, 16}, juce::Justification::centredLeft, 12.0f);
    drawPlate(g, 15, 35);
    drawCaption(g, "SCENE", {50, 42, 60, 14}, juce::Justification::centredLeft, 9.0f);
    // Transport: cycle and markers, rewind and forward with the track keys,
    // return to zero, stop, play and record.
    const int transport[][2] = {{15, 85},  {50, 85},  {85, 85},  {120, 85}, {15, 130}, {50, 130},
                                {85, 130}, {120, 130}, {15, 185}, {50, 185}, {85, 185}, {120, 185}};
    for (const auto& t : transport)
        drawPlate(g, t[0], t[1], 1.0f);
    drawCaption(g, "MARKER", {50, 70, 101, 12}, juce::Justification::centred, 9.0f);
    drawCaption(g, "TRACK", {85, 117, 66, 12}, juce::Justification::centred, 9.0f);
    drawCaption(g, "TRANSPORT", {15, 168, 136, 12}, juce::Justification::centred, 9.0f);
    drawJogWheel(g, 83.5f, 255.0f, 38.0f);
    drawPlate(g, 68, 237);
    // Channel strips: mute, solo, record and select rows, knob, fader.
    const char* rows[] = {"M", "S", "R", "SEL"};
    // Row letters at x 514, right of the eighth strip, whose cells end at 479 + 31 = 510.
    for (int r = 0; r < 4; ++r)
        drawCaption(g, rows[r], {514, 35 + 30 * r + 9, 24, 12}, juce::Justification::centredLeft, 8.0f);
    for (int e = 0; e < 8; ++e)
    {
        // Strips 45 px apart: four button rows 30 px apart from y 35, a knob centred on a cell at
        // y 170, a fader from 208 and a plate at 265.
        const int x = 164 + 45 * e;
        for (int r = 0; r < 4; ++r)
            drawPlate(g, x, 35 + 30 * r, 1.0f);
        // The knob's rim shows around its cell.
        drawKnob(g, (float) x + 15.5f, 184.5f, 21.0f);
        drawFader(g, (float) x + 15.5f, 208.0f, 52.0f);
        drawPlate(g, x, 265, 1.0f);
        drawCaption(g, juce::String(e + 1), {x + 33, 156, 10, 10}, juce::Justification::centredLeft, 9.0f);
    }
}

// The Ivrane: knobs, sliders and three rows of F buttons left, the mod
// wheel at the edge, the touch pad and touch scale in the middle with the
// track keys, two interleaved banks of pads right with the transport keys
// below them, the keyboard, pedal and Common plates along the bottom. The
// Jelbor has the same controls under its own name.
void drawIvranePanel(juce::Graphics& g, int w, int h, const juce::String& title)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 8.0f);
    // A grow of 1 keeps the corner plate tight against the body's edge.
    drawPlate(g, 0, 0, 1.0f); // the Model plate in the corner
    drawWheel(g, 2, 97);
    for (int e = 0; e < 8; ++e)
    {
        // Eight columns 36 px apart from x 45: a knob centred on a cell at y 0, a plate and short
        // fader at y 60, and three button rows 30 px apart from y 120.
        const int x = 45 + 36 * e;
        drawKnob(g, (float) x + 15.5f, 14.5f, 13.0f);
        drawPlate(g, x, 60, 1.0f);
        drawFader(g, (float) x + 15.5f, 63.0f, 23.0f);
        for (int row = 0; row < 3; ++row)
            drawPad(g, juce::Rectangle<float>((float) x, 120.0f + 30.0f * (float) row, 31.0f, 26.0f),
                    juce::Colour(0xff4a4a4e));
    }
    drawCaption(g, "SOLO", {330, 126, 26, 14}, juce::Justification::centredLeft, 8.0f);
    drawCaption(g, "MUTE", {330, 156, 26, 14}, juce::Justification::centredLeft, 8.0f);
    drawCaption(g, "REC", {330, 186, 26, 10}, juce::Justification::centredLeft, 8.0f);
    // Track keys, touch pad and touch scale.
    drawPad(g, {360.0f, 40.0f, 31.0f, 29.0f}, juce::Colour(0xff3e3e42));
    drawPad(g, {360.0f, 80.0f, 31.0f, 29.0f}, juce::Colour(0xff3e3e42));
    drawTouchPad(g, {402.0f, 37.0f, 37.0f, 74.0f});
    drawPlate(g, 445, 40, 2.0f);
    g.setColour(juce::Colour(0xff303034));
    g.fillRoundedRectangle(447.0f, 72.0f, 27.0f, 40.0f, 3.0f);
    drawPlate(g, 470, 0, 2.0f);
    drawCaption(g, "TRACK", {356, 112, 40, 10}, juce::Justification::centred, 8.0f);
    drawCaption(g, "TOUCH", {400, 112, 80, 10}, juce::Justification::centred, 8.0f);
    drawCaption(g, "CHORD", {430, 4, 38, 10}, juce::Justification::centredRight, 8.0f);
    // Two pad banks, bank A 30 pixels above bank B at every pad position.
    for (int e = 0; e < 16; ++e)
    {
        const float x = 517.0f + 47.0f * (float) (e % 8);
        // e / 8 picks the row at y 0 or 70. Each 35 x 59 body covers both banks' cells, and a line
        // at y + 29 divides them.
        const float y = 70.0f * (float) (e / 8);
        drawPad(g, {x - 2.0f, y, 35.0f, 59.0f}, juce::Colour(0xff2e2e32));
        g.setColour(accent.withAlpha(0.6f));
        g.drawHorizontalLine((int) y + 29, x + 2.0f, x + 29.0f);
    }
    // Transport keys.
    const int transport[][2] = {{674, 140}, {636, 140}, {712, 140}, {560, 140}, {598, 140}, {750, 140},
                                {636, 172}, {560, 172}, {598, 172}};
    for (const auto& key : transport)
        drawPad(g, juce::Rectangle<float>((float) key[0], (float) key[1], 31.0f, 24.0f), juce::Colour(0xff3e3e42));
    // The title is the only difference between the Ivrane and Jelbor pictures.
    drawCaption(g, title, {790, 172, 92, 18}, juce::Justification::centredRight, 12.0f);
    // Common, keyboard, pedal switch and expression pedal along the bottom.
    for (int x : {365, 405, 445, 485})
        drawPlate(g, x, 170, 1.0f);
}

// The calibration page's view of the touch pad and its two corner markers.
void drawCalibrationPad(juce::Graphics& g, int w, int h)
{
    drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 8.0f);
    // The touch pad is inset 40 px at the sides and 30 px at top and bottom; in the 235 x 154
    // picture it is 155 x 94.
    drawTouchPad(g, {40.0f, 30.0f, (float) w - 80.0f, (float) h - 60.0f});
    drawCaption(g, "TOUCH PAD", {0, h - 26, w, 20}, juce::Justification::centred, 11.0f);
}

void drawCornerMarker(juce::Graphics& g, int w, int h, bool dotLeft)
{
    const float r = 6.0f;
    const float cy = (float) h / 2.0f;
    const float dotX = dotLeft ? r + 2.0f : (float) w - r - 2.0f;
    g.setColour(juce::Colour(0xffe02828));
    g.fillEllipse(dotX - r, cy - r, r * 2.0f, r * 2.0f);
    const float lineEnd = dotLeft ? dotX + 26.0f : dotX - 26.0f;
    g.drawLine(dotX, cy, lineEnd, cy, 2.0f);
    g.setFont(labelFont(14.0f, true));
    auto text = dotLeft ? juce::Rectangle<int>((int) lineEnd + 4, 0, w - (int) lineEnd - 4, h)
                        : juce::Rectangle<int>(0, 0, (int) lineEnd - 4, h);
    g.drawText("Touch", text, dotLeft ? juce::Justification::centredLeft : juce::Justification::centredRight,
               false);
}

void drawTabEdge(juce::Graphics& g, int w, int h, bool left, bool front)
{
    // Front edges take the lit tab's fill colour so they join tab_on without a seam.
    const auto rgb = front ? juce::Colour(0xff2d2d2d) : juce::Colour(0xff050505);
    // Alpha next to the tab body and at the far column. Left edges start stronger than right ones.
    const float innerAlpha = left ? (float) 0xbf / 255.0f : (float) 0x80 / 255.0f;
    const float endAlpha = left ? (float) 0x30 / 255.0f : (float) 0x20 / 255.0f;
    const int footRows = 8;
    for (int y = 0; y < h; ++y)
    {
        // The foot curves outward over the last rows, fading towards the edge.
        const int footRow = y - (h - footRows);
        int reach = 1;
        if (footRow >= 0)
        {
            const float t = (float) (footRow + 1) / (float) footRows;
            // A quarter circle: reach = w * (1 - sqrt(1 - t * t)). For w 13 the first foot row, t
            // = 1/8, rounds to 0 and is held at 1, and the last row, t = 1, gives 13.
            reach = juce::jmax(1, (int) std::round((float) w * (1.0f - std::sqrt(1.0f - t * t))));
        }
        for (int i = 0; i < reach; ++i)
        {
            // A left edge sits to the left of its tab, so its columns count outward from the right
            // side; a right edge counts from x 0.
            const int x = left ? (w - 1 - i) : i;
            const float fade = reach > 1 ? (float) i / (float) (reach - 1) : 0.0f;
            float alpha = innerAlpha + (endAlpha - innerAlpha) * fade;
            // The bottom row fades over the whole width by i / (w - 1). For the 13 px edges reach
            // is already 13 there, so this matches the reach-based fade.
            if (y == h - 1)
                alpha = innerAlpha + (endAlpha - innerAlpha) * (float) i / (float) (w - 1);
            g.setColour(rgb.withAlpha(alpha));
            g.fillRect(x, y, 1, 1);
        }
    }
}

void drawTab(juce::Graphics& g, int w, int h, bool on)
{
    juce::Path p;
    // Starts at the bottom left, curves up to (18, 1), runs straight to w - 18 and curves down to
    // the bottom right; closing the path runs it along the bottom.
    p.startNewSubPath(0.0f, (float) h);
    p.cubicTo(8.0f, (float) h, 9.0f, 2.0f, 18.0f, 1.0f);
    p.lineTo((float) w - 18.0f, 1.0f);
    p.cubicTo((float) w - 9.0f, 2.0f, (float) w - 8.0f, (float) h, (float) w, (float) h);
    p.closeSubPath();
    g.setColour(on ? juce::Colour(0xff2d2d2d) : juce::Colour(0xff1e1e1e));
    g.fillPath(p);
    g.setColour(on ? juce::Colour(0xff5a5a5a) : juce::Colour(0xff3a3a3a));
    g.strokePath(p, juce::PathStrokeType(1.0f));
    if (on)
    {
        g.setColour(accent);
        // Only the lit tab gets a 2 px accent bar, 20 px in from each side.
        g.fillRect(20, 2, w - 40, 2);
    }
}

void drawWordmark(juce::Graphics& g, juce::Rectangle<int> area, float height)
{
    g.setColour(juce::Colours::white);
    // The first line takes a band 1.3 times the letter height. The second, at 62% of that size
    // with wider kerning, takes 0.9 times, directly below it.
    g.setFont(labelFont(height, true).withExtraKerningFactor(0.18f));
    g.drawText("VEXLO TESSARY", area.removeFromTop((int) (height * 1.3f)), juce::Justification::centred,
               false);
    g.setColour(accentBright);
    g.setFont(labelFont(height * 0.62f).withExtraKerningFactor(0.35f));
    g.drawText("EDITOR", area.removeFromTop((int) (height * 0.9f)), juce::Justification::centred, false);
}

void drawSplash(juce::Graphics& g, int w, int h)
{
    // A radial gradient centred at 40% of the height, reaching dark at the bottom left corner.
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff343436), (float) w / 2.0f, (float) h * 0.4f,
                                           juce::Colour(0xff141414), 0.0f, (float) h, true));
    g.fillAll();
    // A band of stylised keys and pads behind the wordmark.
    const float bandY = (float) h * 0.58f;
    for (int i = 0; i < 22; ++i)
    {
        // 22 pads 30 px apart, symmetric about the centre. dist goes from about 0.05 for the
        // middle two to about 0.95 at the ends, so central pads are taller (about 62 px against
        // 26) and more opaque. Pads 2, 7, 12 and 17 are in accent.
        const float x = (float) w * 0.5f + ((float) i - 11.0f) * 30.0f;
        const float dist = std::abs((float) i - 10.5f) / 11.0f;
        g.setColour((i % 5 == 2 ? accent : juce::Colour(0xff4a4a4c)).withAlpha(0.85f - dist * 0.7f));
        g.fillRoundedRectangle(x + 3.0f, bandY, 24.0f, 24.0f + 40.0f * (1.0f - dist), 3.0f);
    }
    // The wordmark band starts at 30% of the height, is 120 px tall and uses 46 px letters.
    drawWordmark(g, {0, (int) ((float) h * 0.30f), w, 120}, 46.0f);
    g.setColour(caption);
    g.setFont(labelFont(14.0f));
    g.drawText("Editor and librarian for VEXLO TESSARY devices", 0, h - 60, w, 20,
               juce::Justification::centred, false);
}

void drawAboutWith(juce::Graphics& g, int w, int h, Kind kind)
{
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff2f2f31), 0.0f, 0.0f, juce::Colour(0xff0e0e0e),
                                           0.0f, (float) h, false));
    g.fillAll();
    // The sketch spans the width less 30 px each side and is 90 px tall; the wordmark follows at y
    // 160 and an 80 px accent rule at y 246.
    drawSketch(g, {30.0f, 40.0f, (float) w - 60.0f, 90.0f}, kind);
    drawWordmark(g, {0, 160, w, 80}, 28.0f);
    g.setColour(accent);
    g.fillRect(w / 2 - 40, 246, 80, 2);
}

void drawAbout(juce::Graphics& g, int w, int h)
{
    drawAboutWith(g, w, h, Kind::keyboardPads);
}

void drawBanner(juce::Graphics& g, int w, int h, bool over)
{
    // Inset half a pixel for a crisp outline; over switches to the greenish hover palette and the
    // brighter accent.
    auto r = juce::Rectangle<float>(0.0f, 0.0f, (float) w, (float) h).reduced(0.5f);
    g.setGradientFill(juce::ColourGradient(over ? juce::Colour(0xff3b4a1c) : juce::Colour(0xff2a2a2c), 0.0f,
                                           0.0f, over ? juce::Colour(0xff26300f) : juce::Colour(0xff1a1a1a),
                                           0.0f, (float) h, false));
    g.fillRoundedRectangle(r, 6.0f);
    g.setColour(over ? accentBright : accent);
    g.drawRoundedRectangle(r, 6.0f, 1.0f);
    // The two lines of text come from the string tables: the dialog draws them.
    drawSketch(g, {10.0f, 9.0f, 70.0f, 35.0f}, Kind::synth);
    juce::Path arrow;
    // A right-pointing triangle 10 px wide and 16 px tall, centred on y 27, 16 px from the right
    // edge.
    arrow.addTriangle((float) w - 26.0f, 19.0f, (float) w - 26.0f, 35.0f, (float) w - 16.0f, 27.0f);
    g.setColour(over ? accentBright : accent);
    g.fillPath(arrow);
}

// --- Rusvel window -------------------------------------------------------------

// A tab's slanted side: the part toward the tab body in `body`, the rest in
// `outside` (transparent when null).
void drawRusvelTabEdge(juce::Graphics& g, int w, int h, bool left, juce::Colour body, juce::Colour outside)
{
    // The outside colour fills the whole image first, then the wedge goes over it. A transparent
    // outside leaves everything but the wedge clear.
    if (!outside.isTransparent())
    {
        g.setColour(outside);
        g.fillAll();
    }
    juce::Path wedge;
    const float fw = (float) w, fh = (float) h;
    // A left edge has its right angle at the bottom right, a right edge at the bottom left, so the
    // slope always falls away from the tab body.
    if (left)
        wedge.addTriangle(fw, 0.0f, fw, fh, 0.0f, fh);
    else
        wedge.addTriangle(0.0f, 0.0f, fw, fh, 0.0f, fh);
    g.setColour(body);
    g.fillPath(wedge);
}

void drawRusvelDevice(juce::Graphics& g, int w, int h)
{
    // Inset 2 px at the sides and 6 px at top and bottom.
    drawSketch(g, {2.0f, 6.0f, (float) w - 4.0f, (float) h - 12.0f}, Kind::synth);
}

void drawRusvelNameMark(juce::Graphics& g, int w, int h)
{
    g.setColour(juce::Colours::white);
    g.setFont(labelFont(34.0f, true).withExtraKerningFactor(0.22f));
    // The name gets a fixed 200 px box, a 3 px accent bar follows at x 206, and the subtitle
    // starts at x 222.
    g.drawText("RUSVEL", 0, 0, 200, h, juce::Justification::centredLeft, false);
    g.setColour(accentBright);
    g.fillRect(206, h / 2 - 12, 3, 24);
    g.setColour(juce::Colour(0xffe6e6e6));
    g.setFont(labelFont(17.0f).withExtraKerningFactor(0.3f));
    g.drawText("SOUND LIBRARIAN", 222, 0, w - 222, h, juce::Justification::centredLeft, false);
}

// The Orlisk sequencer seen from above: four knobs, the bank keys, the four
// track keys and a 4 x 16 pad grid, at the places the editor hit-tests.
void drawOrliskPanel(juce::Graphics& g, int w, int h, bool litPads)
{
    // A body the size of the whole image, with a 40 px corner suited to its 3498 x 1225 size.
    drawBody(g, {0.0f, 0.0f, (float) w, (float) h}, 40.0f);
    g.setColour(plate);
    g.fillRoundedRectangle(720.0f, 150.0f, 680.0f, 260.0f, 16.0f);
    g.setColour(accentBright.withAlpha(0.85f));
    g.setFont(labelFont(150.0f, true));
    g.drawText("ORLISK", juce::Rectangle<int>(94, 190, 1200, 220), juce::Justification::centredLeft, false);

    const int knobX[4] = {2278, 2664, 2954, 3250};
    for (int k = 0; k < 4; ++k)
    {
        // Each knob is centred 74 px right of its x at y 294, with a radius of 70 and its caption
        // below from y 380.
        drawKnob(g, (float) knobX[k] + 74.0f, 294.0f, 70.0f);
        drawCaption(g, "PARAM " + juce::String(k + 1), {knobX[k] - 20, 380, 188, 50}, juce::Justification::centred,
                    40.0f);
    }
    const int bankX[4] = {1482, 1677, 1871, 2067};
    for (int b = 0; b < 4; ++b)
    {
        drawPad(g, juce::Rectangle<float>((float) bankX[b], 457.0f, 171.0f, 67.0f), juce::Colour(0xff4a4a4c));
        drawCaption(g, "BANK " + juce::String(b + 1), {bankX[b], 400, 171, 50}, juce::Justification::centred, 36.0f);
    }
    const int trackY[4] = {576, 723, 867, 1011};
    for (int t = 0; t < 4; ++t)
    {
        drawPad(g, juce::Rectangle<float>(94.0f, (float) trackY[t], 174.0f, 130.0f), juce::Colour(0xff4a4a4c));
        g.setColour(caption);
        g.setFont(labelFont(60.0f, true));
        // 'A' + t labels the four track keys A to D.
        g.drawText(juce::String::charToString((juce::juce_wchar) ('A' + t)),
                   juce::Rectangle<int>(94, trackY[t], 174, 130), juce::Justification::centred, false);
    }
    const int rowY[4] = {575, 720, 865, 1010};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 16; ++column)
        {
            // 16 columns 195 px apart from x 310, pads 176 x 130. Numbers run row by row, so row
            // 2, column 3 shows 16 * 2 + 3 + 1 = 36.
            const juce::Rectangle<float> r((float) (310 + 195 * column), (float) rowY[row], 176.0f, 130.0f);
            drawPad(g, r, litPads ? accent : juce::Colour(0xff4a4a4c));
            g.setColour(litPads ? ink : caption);
            g.setFont(labelFont(40.0f, true));
            g.drawText(juce::String(16 * row + column + 1), r.toNearestInt(), juce::Justification::centred, false);
        }
}

void drawSyncedIcon(juce::Graphics& g, int w, int h)
{
    // Inset half a pixel so the disc's edge stays inside the small image.
    const auto r = juce::Rectangle<float>(0.5f, 0.5f, (float) w - 1.0f, (float) h - 1.0f);
    g.setColour(accentBright);
    g.fillEllipse(r);
    juce::Path tick;
    // The tick runs from the left middle down to 70% of the height, then up to 30%, by fractions
    // of the disc's size.
    tick.startNewSubPath(r.getX() + r.getWidth() * 0.26f, r.getCentreY());
    tick.lineTo(r.getX() + r.getWidth() * 0.44f, r.getY() + r.getHeight() * 0.70f);
    tick.lineTo(r.getX() + r.getWidth() * 0.76f, r.getY() + r.getHeight() * 0.30f);
    g.setColour(juce::Colour(0xff2d2d2d));
    const juce::PathStrokeType stroke(2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.strokePath(tick, stroke);
}

void drawUnsyncedIcon(juce::Graphics& g, int w, int h)
{
    // Two arrows chasing each other round a circle: not yet in step.
    const float cx = (float) w / 2.0f, cy = (float) h / 2.0f, radius = (float) w * 0.34f;
    const juce::PathStrokeType stroke(2.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour(accentBright);
    for (int half = 0; half < 2; ++half)
    {
        // Two arcs, each pi - 0.9 radians long, starting 0.35 radians past 0 and past pi, so a gap
        // of 0.9 radians is left before each arc's start.
        const float start = juce::MathConstants<float>::pi * (float) half + 0.35f;
        const float end = start + juce::MathConstants<float>::pi - 0.9f;
        juce::Path arc;
        arc.addCentredArc(cx, cy, radius, radius, 0.0f, start, end, true);
        g.strokePath(arc, stroke);
        // JUCE arc angles start at 12 o'clock and run clockwise, so the tip is x = sin and y =
        // -cos. The arrowhead points along +y and is turned by end + pi/2, then moved to the tip.
        const float tipX = cx + radius * std::sin(end), tipY = cy - radius * std::cos(end);
        juce::Path head;
        head.addTriangle(-3.2f, -2.6f, 3.2f, -2.6f, 0.0f, 3.0f);
        g.fillPath(head, juce::AffineTransform::rotation(end + juce::MathConstants<float>::halfPi)
                             .translated(tipX, tipY));
    }
}

struct ModelArt
{
    // smallImage is empty for the three models without one; no small picture is made for them.
    juce::String listIcon, smallImage, title;
    Kind kind;
};

// Model index order of the model table.
const std::vector<ModelArt>& modelArt()
{
    // Names are compared with the command line exactly and with case, so mixed-case ones such as
    // MivossSmallImage must be written the same way in the build's list.
    static const std::vector<ModelArt> art = {
        {"rusvelListIcon", {}, "Rusvel", Kind::synth},
        {"quarroListIcon", {}, "Quarro", Kind::effect},
        {"orliskListIcon", {}, "Orlisk", Kind::sequencer},
        {"pelvoyListIcon", "pelvoySmallImage", "Pelvoy", Kind::keyboardPads},
        {"kavrinListIcon", "kavrinSmallImage", "Kavrin", Kind::keyboardPads},
        {"lomadiListIcon", "lomadiSmallImage", "Lomadi", Kind::mixer},
        {"mivossListIcon", "MivossSmallImage", "Mivoss", Kind::keyboard},
        {"nembraListIcon", "NembraSmallImage", "Nembra", Kind::keyboardJoystick},
        {"ivraneListIcon", "ivraneSmallImage", "Ivrane", Kind::keyboardPads},
        {"jelborListIcon", "jelborSmallImage", "Jelbor", Kind::keyboardPads},
        {"elvintListIcon", "elvintSmallImage", "Elvint", Kind::miniKeyboard},
        {"faskoListIcon", "faskoSmallImage", "Fasko", Kind::padController},
        {"galdenListIcon", "galdenSmallImage", "Galden", Kind::faderController},
        {"hestraListIcon", "HestraSmallImage", "Hestra", Kind::keyboardJoystick},
        {"dovraListIcon", "DovraSmallImage", "Dovra", Kind::keyboard},
        {"ambrelListIcon", "ambrelSmallImage", "Ambrel", Kind::miniKeyboard},
        {"bostinListIcon", "bostinSmallImage", "Bostin", Kind::padController},
        {"cadrelListIcon", "cadrelSmallImage", "Cadrel", Kind::faderController},
    };
    return art;
}

std::vector<Picture> pictures()
{
    std::vector<Picture> list;

    // Width and height are the image's pixel size as written, and they are passed to the drawing
    // function.
    list.push_back({"SplashScreen", 754, 576, drawSplash});
    list.push_back({"AboutScreen", 281, 414, drawAbout});
    list.push_back(
        {"BundleSoftwareBanner", 347, 53, [](auto& g, int w, int h) { drawBanner(g, w, h, false); }});
    list.push_back(
        {"BundleSoftwareBannerOver", 347, 53, [](auto& g, int w, int h) { drawBanner(g, w, h, true); }});
    list.push_back({"tab_on", 115, 32, [](auto& g, int w, int h) { drawTab(g, w, h, true); }});
    list.push_back({"tab_off", 115, 32, [](auto& g, int w, int h) { drawTab(g, w, h, false); }});
    list.push_back({"tabFrontLeft", 13, 32, [](auto& g, int w, int h) { drawTabEdge(g, w, h, true, true); }});
    list.push_back(
        {"tabFrontRight", 13, 32, [](auto& g, int w, int h) { drawTabEdge(g, w, h, false, true); }});
    list.push_back({"tabBackLeft", 13, 32, [](auto& g, int w, int h) { drawTabEdge(g, w, h, true, false); }});
    list.push_back(
        {"tabBackRight", 13, 32, [](auto& g, int w, int h) { drawTabEdge(g, w, h, false, false); }});

    // Dark tab edges are drawn on grey, and light ones over transparency with a default Colour.
    const juce::Colour tabGrey(0xff646464), tabDark(0xff2d2d2d);
    list.push_back({"rusvelDevicePicture", 130, 82, drawRusvelDevice});
    list.push_back({"rusvelNameMark", 426, 41, drawRusvelNameMark});
    // Returns a lambda that copies its three arguments, so each picture keeps its own colours
    // after this call.
    const auto tabEdge = [](bool left, juce::Colour body, juce::Colour outside)
    { return [=](juce::Graphics& g, int w, int h) { drawRusvelTabEdge(g, w, h, left, body, outside); }; };
    list.push_back({"rusvelTabLeftDark", 9, 30, tabEdge(true, tabDark, tabGrey)});
    list.push_back({"rusvelTabRightDark", 9, 30, tabEdge(false, tabDark, tabGrey)});
    list.push_back({"rusvelTabLeftLight", 9, 30, tabEdge(true, tabGrey, {})});
    list.push_back({"rusvelTabRightLight", 9, 30, tabEdge(false, tabGrey, {})});
    list.push_back(
        {"rusvelAboutPicture", 281, 414, [](auto& g, int w, int h) { drawAboutWith(g, w, h, Kind::synth); }});
    list.push_back({"rusvelSyncedIcon", 17, 17, drawSyncedIcon});
    // The control and project panels are drawn alike with unlit pads. The Lit picture fills the
    // pads with accent and writes their numbers in ink.
    list.push_back({"orliskControlPanel", 3498, 1225, [](auto& g, int w, int h) { drawOrliskPanel(g, w, h, false); }});
    list.push_back({"orliskProjectPanel", 3498, 1225, [](auto& g, int w, int h) { drawOrliskPanel(g, w, h, false); }});
    list.push_back(
        {"orliskProjectPanelLit", 3498, 1225, [](auto& g, int w, int h) { drawOrliskPanel(g, w, h, true); }});
    list.push_back({"rusvelUnsyncedIcon", 23, 23, drawUnsyncedIcon});

    for (const auto& m : modelArt())
    {
        // List icons sit left of the device-select rows' text (x 15 to 150).
        list.push_back({m.listIcon, 128, 64, [m](auto& g, int w, int h) {
                            drawSketch(g, {1.0f, 6.0f, (float) w - 2.0f, (float) h - 12.0f}, m.kind);
                        }});
        // Models without a small image add no picture, so that name is not expected from the
        // command line either.
        if (m.smallImage.isNotEmpty())
            list.push_back({m.smallImage, 160, 56, [m](auto& g, int w, int h) {
                                // Small images are 160 x 56, with the sketch inset 1 px on every
                                // side.
                                drawSketch(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, m.kind);
                            }});
    }

    // Keyboard panels: the cells of each model must land on what is drawn.
    list.push_back(
        {"ambrelPanel", 680, 185,
         [](auto& g, int w, int h)
         {
             // White key k's cell is 3 pixels inside its key; the black
             // keys' cells sit on the black keys.
             drawPanel(g, w, h, "AMBREL", {107.0f, 22.0f, 37.0f, 150.0f, 25},
                       {{19, 40, Control::button}, {66, 40, Control::button}, {76, 137, Control::button}});
         }});
    // 15 white keys of 36 px from x 150 end at 690 in the 695 px picture.
    list.push_back({"DovraPanel", 695, 185,
                    [](auto& g, int w, int h)
                    {
                        drawPanel(g, w, h, "DOVRA", {150.0f, 18.0f, 36.0f, 150.0f, 25},
                                  {{61, 20, Control::button}, {61, 70, Control::wheel}});
                    }});
    // 15 white keys of 36.5 px from x 150 end at 697.5 in the 705 px picture.
    list.push_back({"elvintPanel", 705, 185,
                    [](auto& g, int w, int h)
                    {
                        drawPanel(g, w, h, "ELVINT", {150.0f, 18.0f, 36.5f, 150.0f, 25},
                                  {{58, 50, Control::button},
                                   {40, 130, Control::button},
                                   {88, 94, Control::button},
                                   {88, 130, Control::button}});
                    }});
    list.push_back(
        {"HestraPanel", 598, 211,
         [](auto& g, int w, int h)
         {
             // Joystick cells: upper (40, 57), lower (40, 115), button (10, 86).
             const JoystickCells joystick{{40, 57}, {40, 115}, {10, 86}};
             // 15 white keys of 30.5 px from x 130 end at 587.5 in the 598 px picture, right of
             // the joystick.
             drawPanel(g, w, h, "HESTRA", {130.0f, 30.0f, 30.5f, 170.0f, 25},
                       {{80, 20, Control::button}, {62, 178, Control::button}, {20, 178, Control::button}},
                       &joystick);
         }});
    list.push_back({"MivossPanel", 705, 183,
                    [](auto& g, int w, int h)
                    {
                        // 15 white keys of 35.5 px from x 165 end at 697.5 of 705.
                        drawPanel(g, w, h, "MIVOSS", {165.0f, 18.0f, 35.5f, 150.0f, 25},
                                  {{17, 14, Control::button},
                                   {67, 14, Control::button},
                                   {117, 14, Control::button},
                                   {67, 70, Control::wheel}});
                    }});
    list.push_back({"NembraPanel", 598, 211,
                    [](auto& g, int w, int h)
                    {
                        // Joystick cells: upper (45, 55), lower (45, 113), button (10, 85).
                        const JoystickCells joystick{{45, 55}, {45, 113}, {10, 85}};
                        drawPanel(g, w, h, "NEMBRA", {130.0f, 30.0f, 30.5f, 170.0f, 25},
                                  {{80, 20, Control::button},
                                   {64, 178, Control::button},
                                   {24, 178, Control::button},
                                   {10, 20, Control::button}},
                                  &joystick);
                    }});

    // Fixed-layout panels with their own drawing functions; their coordinates assume these sizes.
    list.push_back({"bostinPanel", 680, 185, drawBostinPanel});
    list.push_back({"galdenPanel", 770, 215, drawGaldenPanel});
    list.push_back({"cadrelPanel", 714, 230, drawCadrelPanel});
    list.push_back({"kavrinPanel", 640, 260, drawKavrinPanel});
    list.push_back({"faskoPanel", 700, 185, drawFaskoPanel});
    list.push_back({"lomadiPanel", 540, 300, drawLomadiPanel});

    // One function serves both pictures; only the title passed differs.
    list.push_back({"ivranePanel", 892, 197, [](auto& g, int w, int h) { drawIvranePanel(g, w, h, "IVRANE"); }});
    list.push_back({"jelborPanel", 892, 197, [](auto& g, int w, int h) { drawIvranePanel(g, w, h, "JELBOR"); }});
    list.push_back({"kavrinCalibrationPad", 235, 154, drawCalibrationPad});
    list.push_back({"kavrinCalibrationTopLeft", 107, 24,
                    [](auto& g, int w, int h) { drawCornerMarker(g, w, h, true); }});
    list.push_back({"kavrinCalibrationBottomRight", 107, 24,
                    [](auto& g, int w, int h) { drawCornerMarker(g, w, h, false); }});

    // The Pelvoy: transport buttons left, arpeggiator and chord keys, the
    // encoder and a row of eight knobs with the bank key, keys below them.
    list.push_back({"pelvoyPanel", 800, 200,
                    [](auto& g, int w, int h)
                    {
                        drawBody(g, {1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f}, 10.0f);
                        // 15 white keys of 15 px from x 420 end at 645, under the knob row.
                        drawKeyboard(g, 420.0f, 128.0f, 15.0f, 66.0f, 25);
                        for (int n = 0; n < 8; ++n)
                            drawKnob(g, 425.0f + 48.0f * (float) n + 15.5f, 94.5f, 21.0f);
                        const PanelControl plates[] = {
                            {270, 150, Control::button}, {310, 150, Control::button}, {350, 150, Control::button},
                            {215, 0, Control::button},   {215, 105, Control::button}, {62, 150, Control::button},
                            {377, 0, Control::button},   {30, 105, Control::button},  {65, 105, Control::button},
                            {100, 105, Control::button}, {135, 105, Control::button}, {170, 105, Control::button},
                            {170, 50, Control::button},  {113, 0, Control::button},   {260, 105, Control::button},
                            {260, 0, Control::button},   {377, 80, Control::button},
                        };
                        for (const auto& c : plates)
                            drawPlate(g, c.x, c.y);
                        for (int n = 0; n < 8; ++n)
                            drawPlate(g, 425 + 48 * n, 80, 1.0f);
                        drawCaption(g, "PELVOY", {430, 4, w - 442, 16}, juce::Justification::centredRight, 11.0f);
                    }});

    // Quarro pictures are added through a callback that moves each drawing into the list. They get
    // the same typeface, and their names join the known list checked in main.
    forEachQuarroPicture([&list](const juce::String& name, int w, int h, QuarroPictureDrawing draw)
                         { list.push_back({name, w, h, std::move(draw)}); },
                         labelTypeface);

    return list;
}

// Encodes into memory first so the bytes can be compared with a file already on disk.
bool writePng(const juce::Image& image, const juce::File& file)
{
    juce::MemoryOutputStream data;
    juce::PNGImageFormat png;
    if (!png.writeImageToStream(image, data))
        return false;
    // Leave an unchanged file alone so the embedding step is not redone.
    if (file.existsAsFile() && file.getSize() == (juce::int64) data.getDataSize())
    {
        juce::MemoryBlock old;
        if (file.loadFileAsData(old) && old == data.getMemoryBlock())
            return true;
    }
    // Writes only when the file is new or differs; a failed write is reported by main as a
    // failure.
    return file.replaceWithData(data.getData(), data.getDataSize());
}
} // namespace

int main(int argc, char** argv)
{
    // The output folder and font are required; a call with no names still runs, but every known
    // picture is then reported as not embedded.
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <output folder> <latin font file> <name>...\n", argv[0]);
        return 2;
    }
    juce::StringArray wanted;
    for (int i = 3; i < argc; ++i)
        wanted.add(argv[i]);
    // The JUCE GUI initialiser is brought up before any typeface or image work and lives until
    // main returns.
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File out(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
    const juce::File fontFile(juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]));
    juce::MemoryBlock fontData;
    // An unreadable file or a typeface that cannot be made from its bytes ends the run with 1
    // before anything is drawn.
    if (!fontFile.loadFileAsData(fontData) || (labelTypeface = juce::Typeface::createSystemTypefaceFor(
                                                   fontData.getData(), fontData.getSize())) == nullptr)
    {
        std::fprintf(stderr, "cannot load font %s\n", argv[2]);
        return 1;
    }
    if (!out.createDirectory())
    {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Name mismatches in either direction are counted but do not stop drawing. Every picture is
    // still written, and any failure makes the exit code 1.
    int failures = 0;
    const auto all = pictures();
    juce::StringArray known;
    for (const auto& p : all)
        known.add(p.name);
    for (const auto& name : wanted)
        if (!known.contains(name))
        {
            std::fprintf(stderr, "no drawing for %s\n", name.toRawUTF8());
            ++failures;
        }
    for (const auto& name : known)
        if (!wanted.contains(name))
        {
            std::fprintf(stderr, "%s is drawn but not embedded: add it to the build's list\n",
                         name.toRawUTF8());
            ++failures;
        }
    for (const auto& p : all)
    {
        // A cleared ARGB image, so whatever a drawing leaves untouched stays transparent.
        juce::Image image(juce::Image::ARGB, p.width, p.height, true);
        {
            // The Graphics lives in its own scope so drawing is done with before the image is
            // encoded.
            juce::Graphics g(image);
            p.draw(g, p.width, p.height);
        }
        if (!writePng(image, out.getChildFile(p.name + ".png")))
        {
            std::fprintf(stderr, "cannot write %s.png\n", p.name.toRawUTF8());
            ++failures;
        }
    }
    // Drops the global typeface while the JUCE initialiser is still alive, so it does not outlive
    // it.
    labelTypeface = nullptr;
    return failures == 0 ? 0 : 1;
}
