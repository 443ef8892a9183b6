#include "base/ColorTable.h"

#include "base/PriorityRecursiveMutex.h"

#include <atomic>
#include <mutex>

namespace
{
// ARGB, in index order.
constexpr std::array<juce::uint32, ColorTable::numColours> paletteValues = {
    0xff646464, //  0 main component, browser frame
    0xff2d2d2d, //  1 tree background, dialogs, scene row
    0xff1a1a1a, //  2 popup menu and menu bar
    0xffacb334, //  3 selection highlight
    0xff1a1a1a, //  4
    0xffffffff, //  5 text
    0xff42a2c8, //  6
    0xffffffff, //  7
    0xffdce442, //  8
    0xffdce442, //  9 open combo-box arrow strip, current scene
    0xff2d2d2d, // 10 front tab, lower area
    0xff000000, // 11 back tab
    0xff404040, // 12 separator lines
    0xffff0000, // 13
};

struct Holder
{
    PriorityRecursiveMutex lock;
    std::atomic<ColorTable*> instance{nullptr};
    bool creating = false;
};

Holder& holder()
{
    static Holder h;
    return h;
}
} // namespace

ColorTable* ColorTable::getInstance()
{
    auto& h = holder();
    if (auto* existing = h.instance.load(std::memory_order_acquire))
        return existing;

    std::scoped_lock guard(h.lock);
    if (auto* existing = h.instance.load(std::memory_order_acquire))
        return existing;
    if (h.creating)
        return nullptr;
    h.creating = true;
    auto* made = new ColorTable();
    h.instance.store(made, std::memory_order_release);
    h.creating = false;
    return made;
}

ColorTable::ColorTable()
{
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = juce::Colour(paletteValues[i]);
}

ColorTable::~ColorTable()
{
    // A later request after shutdown makes a fresh table.
    auto& h = holder();
    std::scoped_lock guard(h.lock);
    ColorTable* self = this;
    h.instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

juce::Colour ColorTable::getColour(int index) const
{
    if (index < 0 || index >= numColours)
        return juce::Colour();
    return colours[(size_t) index];
}
