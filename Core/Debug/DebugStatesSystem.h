#pragma once

#include "Core/Debug/CheatPanel.h"

namespace Kestrane::Core::Runtime::inline Debug {

/// Shows what systems write about themselves, as folding sections of a cheat panel tab.
class DebugStatesSystem final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    /// Appends its lines to the text.
    using DebugWriteDelegate = Action<std::string&>;

    static void Describe(Type<DebugStatesSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    /// Does nothing if an equal delegate is registered.
    void RegisterWriter(std::string caption, const DebugWriteDelegate& writeDelegate);
    void UnregisterWriter(const DebugWriteDelegate& writeDelegate);
    /// Every section as one text. A writer that throws is logged, and the others go on.
    std::string Dump() const;

private:
    struct DebugWriter {
        std::string caption;
        DebugWriteDelegate write;
        bool isOpened = false;
    };

    void OnDestroy() override;
    void Draw(const Rect& area, const GuiSkin& skin);

    std::shared_ptr<CheatPanelCategory> _category;
    Ref<CheatPanel> _cheatPanel;
    std::shared_ptr<Instantiator> _instantiator;
    std::vector<std::shared_ptr<DebugWriter>> _writers;
    std::vector<std::shared_ptr<Object>> _builtInWriters;
};

}
