#pragma once

#include "Core/Popups/ShowPopupContext.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Core::Runtime::inline Popups {

/// Opens a popup, whose scene it preloads with its own.
class BaseShowPopupTrigger : public BaseBehaviour, public virtual IInjectable, public IResourcePreloader {
public:
    static void Describe(Type<BaseShowPopupTrigger>& type);

    void InjectDependencies(DependencyContainer& container) override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override { return ContextInstance().PreloadScene(_showPopupScene); }

    /// The context of a popup opener: made in `context` on first use, through the instantiator, and kept.
    static ShowPopupContext& ContextInstance(std::shared_ptr<ShowPopupContext>& context,
                                             const std::shared_ptr<Instantiator>& instantiator, bool closeOtherPopups);

protected:
    /// New for each show.
    virtual PopupArgsPtr PopupArgs() { return std::make_shared<Popup::Args>(); }
    void ShowPopup() { ContextInstance().Show(_showPopupScene, PopupArgs()); }

private:
    ShowPopupContext& ContextInstance();

    SceneReferencePtr _showPopupScene;
    bool _closeOtherPopups = false;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<ShowPopupContext> _contextInstance;
};

class ShowPopupOnButtonClicked : public BaseShowPopupTrigger {
public:
    static void Describe(Type<ShowPopupOnButtonClicked>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClicked() { ShowPopup(); }

private:
    Ref<Button> _button;
};

/// Listens to the tap gesture on its own object.
class ShowPopupOnTapGesture final : public BaseShowPopupTrigger {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTapped();
    void OnTapFailed();
};

}
