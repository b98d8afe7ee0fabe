#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Localization {
class LocalizationKey;
class LocalizationSystem;
}
namespace Kestrane::Core::Runtime::inline Popups {
class ClosePopupWithButtonPressed;
}
namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// A title and a message. In its constrained mode the player cannot close it.
class InformationPopup final : public Popup {
public:
    class Args : public Popup::Args {
    public:
        static void Describe(Type<Args>& type);

        std::shared_ptr<LocalizationKey> TitleKey;
        std::shared_ptr<LocalizationKey> MessageKey;
        bool IsConstrained = false;
    };

    static void Describe(Type<InformationPopup>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void SetConstrainedMode(bool isConstrained);

protected:
    /// Arguments of another kind are an error; without any the texts stay as authored.
    void Initialize(const PopupArgsPtr& args) override;

private:
    Ref<Text> _title;
    Ref<Text> _message;
    std::vector<Ref<GameObject>> _hideInConstrainedMode;
    std::vector<Ref<ClosePopupWithButtonPressed>> _disableInConstrainedMode;

    Ref<LocalizationSystem> _localizationSystem;
};

}
