#pragma once

#include "Core/Popups/PopupDestabilizer.h"
#include "Core/TextSymbols/AnimatedSymbolsCreator.h"

namespace Kestrane::Core::Runtime::inline TextSymbols {

/// Keeps its popup busy while its object's title is being revealed or removed.
class AnimatedSymbolsCreatorPopupDestabilizer final : public PopupDestabilizer {
public:
    bool IsStable() const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged();

    Ref<AnimatedSymbolsCreator> _symbolsCreator;
};

}
