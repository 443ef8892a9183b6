#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/jelbor/JelborData.h"

#include <array>
#include <memory>

class JelborProgramComboBox;

// "Favorite" tab: the sixteen favourite programs, "SET A" and "SET B" of
// eight function keys each (group 3). A slot holds its program index in two
// bytes, low then high.
class JelborGlobalFavoriteEditComponent final : public ControllerGlobalTab
{
public:
    static constexpr int slots = 16;

    explicit JelborGlobalFavoriteEditComponent(const ParameterInformation* tabInformation);
    ~JelborGlobalFavoriteEditComponent() override;

    void resized() override;
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;

    JelborProgramComboBox& getChooser(int slot) const;

private:
    std::array<std::unique_ptr<JelborProgramComboBox>, slots> choosers;
};
