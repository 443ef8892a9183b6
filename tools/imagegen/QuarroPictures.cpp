/*
 * Draws a set of named pictures for an effect librarian's interface and hands each one to a
 * callback supplied by the caller. The pictures are title lettering, a top-down sketch of the
 * device, an about page, tab ends and twelve routing diagrams. forEachQuarroPicture is the only
 * function outside the anonymous namespace. For each picture it calls add with a name, a pixel
 * width and height, and a lambda that paints into a Graphics of that size. The helpers share a
 * small palette of colour constants and the quarroFont helper, and the routing diagrams come from
 * a static table that is built once, on first use.
 */
#include "QuarroPictures.h"

#include <array>
#include <vector>

namespace
{
const juce::Colour quarroGrey(0xff646464);
const juce::Colour quarroBody(0xff2d2d2d);
const juce::Colour quarroDark(0xff404040);
const juce::Colour quarroAccent(0xffdce442);
const juce::Colour quarroButtonFace(0xffacb334);

// Builds a font from the given typeface at a pixel height, bold only when asked, so every piece of
// text here uses the one typeface.
juce::Font quarroFont(const juce::Typeface::Ptr& typeface, float height, bool bold = false)
{
    juce::Font f(typeface);
    f.setHeight(height);
    f.setBold(bold);
    return f;
}

// A tab end: the tab's fill, whose outer edge bends outwards over the lower
// rows so that the tab widens into the page below it.
void drawTabCap(juce::Graphics& g, int w, int h, bool left, juce::Colour fill)
{
    juce::Path p;
    const float fw = (float) w;
    const float fh = (float) h;
    if (left)
    {
        // Traced from the top right: a one-pixel column down the right edge stays filled, and the
        // bottom 12 rows curve out to x = 0. For w = 9 and h = 30, the fill is 1 pixel wide down
        // to y = 18, then sweeps out to the full 9 pixels at y = 30.
        p.startNewSubPath(fw, 0.0f);
        p.lineTo(fw, fh);
        p.lineTo(0.0f, fh);
        p.quadraticTo(fw - 1.0f, fh - 1.0f, fw - 1.0f, fh - 12.0f);
        p.lineTo(fw - 1.0f, 4.0f);
        // The short curve rounds the top corner back to x = w over the first 4 rows.
        p.quadraticTo(fw - 1.0f, 0.0f, fw, 0.0f);
    }
    else
    {
        // Mirror image of the left cap: the strip hugs x = 0 to 1 and the curve sweeps out to x =
        // w at the bottom.
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.0f, fh);
        p.lineTo(fw, fh);
        p.quadraticTo(1.0f, fh - 1.0f, 1.0f, fh - 12.0f);
        p.lineTo(1.0f, 4.0f);
        p.quadraticTo(1.0f, 0.0f, 0.0f, 0.0f);
    }
    p.closeSubPath();
    g.setColour(fill);
    g.fillPath(p);
}

// The effect unit seen from above: a body with a touch pad, four slot keys
// and a knob.
void drawDevice(juce::Graphics& g, juce::Rectangle<float> r)
{
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff4a4a4c), r.getX(), r.getY(), juce::Colour(0xff1e1e20),
                                           r.getX(), r.getBottom(), false));
    // The corner radius is 8% of the width, so it scales with the picture; the outline below is
    // inset half a pixel so its 1-pixel stroke lands inside the body.
    g.fillRoundedRectangle(r, r.getWidth() * 0.08f);
    g.setColour(juce::Colour(0xff111111));
    g.drawRoundedRectangle(r.reduced(0.5f), r.getWidth() * 0.08f, 1.0f);
    // Worked example for quarroDevice (r = 2, 4, 92, 82): the inset is 8.28, giving inner 75.44 x
    // 65.44. The pad takes the lower 35.99, and after the 12% gap the key row is 25.92 high. That
    // makes knob about 20.7 and key = min(14.3, 8.7) = 8.7.
    auto inner = r.reduced(r.getWidth() * 0.09f);
    auto pad = inner.removeFromBottom(inner.getHeight() * 0.55f);
    g.setColour(quarroDark);
    g.fillRoundedRectangle(pad, 4.0f);
    g.setColour(quarroAccent.withAlpha(0.8f));
    // The dot is 7 x 7, so the line below adds 3.5 to both of its corner coordinates to end at the
    // dot's centre.
    g.fillEllipse(pad.getCentreX() + pad.getWidth() * 0.12f, pad.getY() + pad.getHeight() * 0.25f, 7.0f, 7.0f);
    g.setColour(quarroAccent.withAlpha(0.25f));
    g.drawLine(pad.getX() + 4.0f, pad.getBottom() - 5.0f, pad.getCentreX() + pad.getWidth() * 0.12f + 3.5f,
               pad.getY() + pad.getHeight() * 0.25f + 3.5f, 1.5f);
    inner.removeFromBottom(inner.getHeight() * 0.12f);
    const float knob = inner.getHeight() * 0.8f;
    // Keys are square and capped so that four keys with 3-pixel gaps, plus the knob and an 8-pixel
    // margin, fit across the row.
    const float key = juce::jmin(inner.getHeight() * 0.55f, (inner.getWidth() - knob - 8.0f) / 4.0f - 3.0f);
    for (int i = 0; i < 4; ++i)
    {
        // Keys run left to right from inner's left edge, aligned to its bottom; the second key (i
        // == 1) is lit in the accent colour.
        const float x = inner.getX() + (float) i * (key + 3.0f);
        g.setColour(i == 1 ? quarroAccent : juce::Colour(0xff6a6a6c));
        g.fillRoundedRectangle(x, inner.getBottom() - key, key, key, 2.0f);
    }
    g.setColour(juce::Colour(0xff0e0e0e));
    // The knob sits flush with inner's right edge and is centred vertically in the key row; its
    // ring is inset 1.5 on each side.
    g.fillEllipse(inner.getRight() - knob, inner.getY() + (inner.getHeight() - knob) * 0.5f, knob, knob);
    g.setColour(quarroButtonFace);
    g.drawEllipse(inner.getRight() - knob + 1.5f, inner.getY() + (inner.getHeight() - knob) * 0.5f + 1.5f,
                  knob - 3.0f, knob - 3.0f, 1.5f);
}

void drawQuarroLettering(juce::Graphics& g, juce::Rectangle<int> area, const juce::Typeface::Ptr& typeface)
{
    g.setColour(juce::Colours::white);
    g.setFont(quarroFont(typeface, 34.0f, true).withExtraKerningFactor(0.32f));
    // removeFromLeft shrinks area, so the title gets the left three fifths and the subtitle the
    // rest. For quarroTitle that is 244 and 163 of its 407 pixels, by integer division.
    g.drawText("QUARRO", area.removeFromLeft(area.getWidth() * 3 / 5), juce::Justification::centredLeft, false);
    g.setColour(quarroAccent);
    g.setFont(quarroFont(typeface, 15.0f).withExtraKerningFactor(0.2f));
    g.drawText("EFFECT LIBRARIAN", area, juce::Justification::centredLeft, false);
}

void drawQuarroAbout(juce::Graphics& g, int w, int h, const juce::Typeface::Ptr& typeface)
{
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff303032), 0.0f, 0.0f, juce::Colour(0xff0d0d0d), 0.0f,
                                           (float) h, false));
    g.fillAll();
    // The 120 x 112 device is centred horizontally, 40 from the top; the title, accent rule and
    // subtitle then sit at fixed y positions 170, 212 and 222.
    drawDevice(g, {(float) w / 2.0f - 60.0f, 40.0f, 120.0f, 112.0f});
    g.setColour(juce::Colours::white);
    g.setFont(quarroFont(typeface, 30.0f, true).withExtraKerningFactor(0.3f));
    g.drawText("QUARRO", 0, 170, w, 36, juce::Justification::centred, false);
    g.setColour(quarroAccent);
    g.fillRect(w / 2 - 40, 212, 80, 2);
    g.setColour(juce::Colour(0xffa8a8a8));
    g.setFont(quarroFont(typeface, 14.0f).withExtraKerningFactor(0.15f));
    g.drawText("VEXLO TESSARY Editor", 0, 222, w, 20, juce::Justification::centred, false);
    // The version label lies at 258 to 282, the notice 40 above the bottom.
    g.setColour(quarroButtonFace.withAlpha(0.5f));
    // This block is anchored to h: for the 414-high picture the rule sits at y = 354 and the text
    // spans 314 to 344.
    g.drawHorizontalLine(h - 60, 40.0f, (float) w - 40.0f);
    g.setColour(juce::Colours::white);
    g.setFont(quarroFont(typeface, 18.0f, true).withExtraKerningFactor(0.4f));
    g.drawText("VEXLO", 0, h - 100, w, 30, juce::Justification::centred, false);
}

// --- routing diagrams --------------------------------------------------------

struct FXBox
{
    // Left edge and top of an 11 x 11 box, in picture pixels.
    int x;
    int top;
    // The digit cut out of the box.
    int number;
};

struct Wire
{
    // End points of a one-pixel wire, both inclusive; every wire in the table is horizontal or
    // vertical, and the ends may come in either order.
    int x1, y1, x2, y2;
};

struct Routing
{
    // Picture height in pixels: 11 for the single-row layout, 27 when the boxes sit on more than
    // one row.
    int height;
    std::vector<FXBox> boxes;
    std::vector<Wire> wires;
};

// Boxes are 11 x 11; a row's line runs through its middle (y = top + 5).
const std::array<Routing, 6>& routings()
{
    // Built once, on the first call, and indexed by routing number 0 to 5; box 4 is listed last in
    // every entry, and drawRouting takes the start of the output line from the last box.
    static const std::array<Routing, 6> table = {{
        // SERIAL: 1, 2, 3, 4 in series.
        {11, {{8, 0, 1}, {24, 0, 2}, {40, 0, 3}, {56, 0, 4}}, {{0, 5, 8, 5}, {19, 5, 24, 5}, {35, 5, 40, 5}, {51, 5, 56, 5}}},
        // SERPAR: 1 then 2, then 3 and 4 in parallel.
        {27,
         {{8, 0, 1}, {24, 0, 2}, {48, 0, 3}, {48, 16, 4}},
         {{0, 5, 8, 5}, {19, 5, 24, 5}, {35, 5, 48, 5}, {42, 5, 42, 21}, {42, 21, 48, 21}, {59, 21, 66, 21},
          {66, 21, 66, 5}, {59, 5, 66, 5}}},
        // PARSER: 1 and 2 in parallel, then 3 then 4.
        {27,
         {{8, 0, 1}, {8, 16, 2}, {40, 0, 3}, {56, 0, 4}},
         {{0, 5, 8, 5}, {3, 5, 3, 21}, {3, 21, 8, 21}, {19, 5, 40, 5}, {19, 21, 28, 21}, {28, 21, 28, 5},
          {51, 5, 56, 5}}},
        // 1 PARA: the chain 1, 2, 3 in parallel with 4.
        {27,
         {{8, 0, 1}, {24, 0, 2}, {40, 0, 3}, {24, 16, 4}},
         {{0, 5, 8, 5}, {3, 5, 3, 21}, {3, 21, 24, 21}, {19, 5, 24, 5}, {35, 5, 40, 5}, {51, 5, 60, 5},
          {35, 21, 60, 21}, {60, 21, 60, 5}}},
        // 2 BY 2: the chain 1, 2 in parallel with the chain 3, 4.
        {27,
         {{8, 0, 1}, {24, 0, 2}, {8, 16, 3}, {24, 16, 4}},
         {{0, 5, 8, 5}, {3, 5, 3, 21}, {3, 21, 8, 21}, {19, 5, 24, 5}, {19, 21, 24, 21}, {35, 5, 60, 5},
          {35, 21, 60, 21}, {60, 21, 60, 5}}},
        // 3 TO 1: 1, 2 and 3 in parallel, then 4.
        {27,
         {{8, 0, 1}, {24, 8, 2}, {8, 16, 3}, {56, 0, 4}},
         {{0, 5, 8, 5}, {3, 5, 3, 21}, {3, 21, 8, 21}, {3, 13, 24, 13}, {19, 5, 56, 5}, {35, 13, 46, 13},
          {19, 21, 46, 21}, {46, 21, 46, 5}}},
    }};
    return table;
}

void drawRouting(juce::Graphics& g, int w, int routing, bool selected, const juce::Typeface::Ptr& typeface)
{
    const auto colour = selected ? quarroAccent : quarroGrey;
    // routing must be 0 to 5, because the std::array index is not checked.
    const auto& r = routings()[(size_t) routing];
    g.setColour(colour);
    for (const auto& wire : r.wires)
        g.fillRect(juce::Rectangle<int>::leftTopRightBottom(juce::jmin(wire.x1, wire.x2), juce::jmin(wire.y1, wire.y2),
                                                            juce::jmax(wire.x1, wire.x2) + 1,
                                                            juce::jmax(wire.y1, wire.y2) + 1));
    // The output arrow ends at the right edge of the top row.
    const int lastRight = r.boxes.back().x + 11;
    // For SERIAL in a 76-wide picture, lastRight = 67, so the stub covers x 67 to 74 and the arrow
    // spans x 72 to 76 around y = 5.5.
    g.fillRect(lastRight, 5, w - lastRight - 1, 1);
    juce::Path arrow;
    arrow.addTriangle((float) w - 4.0f, 2.0f, (float) w - 4.0f, 9.0f, (float) w, 5.5f);
    g.fillPath(arrow);

    for (const auto& box : r.boxes)
    {
        // The box is drawn, then its digit is cut out of it.
        juce::Image cell(juce::Image::ARGB, 11, 11, true);
        {
            // Each Graphics lives in its own block, so the context is gone before the image's
            // pixels are read back below.
            juce::Graphics b(cell);
            b.setColour(colour);
            b.fillRect(0, 0, 11, 11);
        }
        juce::Image digit(juce::Image::ARGB, 11, 11, true);
        {
            juce::Graphics d(digit);
            d.setColour(juce::Colours::white);
            d.setFont(quarroFont(typeface, 11.0f, true));
            d.drawText(juce::String(box.number), 0, 0, 11, 11, juce::Justification::centred, false);
        }
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
            {
                // setPixelAt replaces the pixel rather than blending it, so the box turns
                // transparent where the digit is opaque and the background shows through; edge
                // pixels of the digit get partial alpha.
                const float cut = digit.getPixelAt(x, y).getFloatAlpha();
                cell.setPixelAt(x, y, colour.withAlpha(1.0f - cut));
            }
        // Boxes are drawn after the wires, so they cover any wire ends that reach them.
        g.drawImageAt(cell, box.x, box.top);
    }
}
} // namespace

void forEachQuarroPicture(const std::function<void(const juce::String&, int, int, QuarroPictureDrawing)>& add,
                          juce::Typeface::Ptr typeface)
{
    // Each call passes the name, width, height and painter; the lambdas capture typeface by value,
    // so the reference-counted pointer stays valid after this function returns.
    add("quarroTitle", 407, 41, [typeface](auto& g, int w, int h) { drawQuarroLettering(g, {0, 0, w, h}, typeface); });
    add("quarroDevice", 96, 90, [](auto& g, int w, int h) { drawDevice(g, {2.0f, 4.0f, (float) w - 4.0f, (float) h - 8.0f}); });
    add("quarroAbout", 281, 414, [typeface](auto& g, int w, int h) { drawQuarroAbout(g, w, h, typeface); });
    add("quarroTabLeft", 9, 30, [](auto& g, int w, int h) { drawTabCap(g, w, h, true, quarroBody); });
    add("quarroTabRight", 9, 30, [](auto& g, int w, int h) { drawTabCap(g, w, h, false, quarroBody); });
    add("quarroTabLeftGlobal", 9, 30, [](auto& g, int w, int h) { drawTabCap(g, w, h, true, quarroGrey); });
    add("quarroTabRightGlobal", 9, 30, [](auto& g, int w, int h) { drawTabCap(g, w, h, false, quarroGrey); });
    // Makes twelve routing pictures, quarroRouting1Off to quarroRouting6On, each 76 wide. The
    // height is 11 for routing 0 and 27 for the rest, matching the table, and the painter ignores
    // its height argument.
    for (int routing = 0; routing < 6; ++routing)
        for (bool selected : {false, true})
            add("quarroRouting" + juce::String(routing + 1) + (selected ? "On" : "Off"), 76, routing == 0 ? 11 : 27,
                [routing, selected, typeface](auto& g, int w, int) { drawRouting(g, w, routing, selected, typeface); });
}
