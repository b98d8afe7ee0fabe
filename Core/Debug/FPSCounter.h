#pragma once

#include "Core/Debug/CheatPanel.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Core::Runtime::inline Debug {

/// Shows the frame rate while its object is active, which a cheat switches.
class FPSCounter final : public BaseBehaviour,
                         public virtual IInjectable,
                         public virtual IInitable,
                         public virtual IDisposable {
public:
    static void Describe(Type<FPSCounter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void Update() override;
    void Draw(const Rect& area, const GuiSkin& skin) const;

    std::shared_ptr<CheatPanelCategory> _category;
    float _updateInterval = 0.1F;
    /// Takes the frames a second, the milliseconds a frame and the target frame rate.
    std::string _format = "{0:F1} FPS ({1:F1} ms)";
    Ref<Text> _text;

    Ref<CheatPanel> _cheatPanel;
    float _accum = 0;
    int _frameCount = 0;
};

}
