/*
 * Declares a chip view part that keeps a border around the chip's cell, and a nested handle
 * through which other code can take the drawing over. The part owns the handle through a shared
 * pointer and the handle refers back through a Ref. Disposing either one undoes the link.
 */
#pragma once

#include "Match3/ChipViews/ChipViewPart.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Bezel {

class BezelBrush;
class BezelSystem;
class TilemapFader;

/// Keeps a border around the cell of its view's chip.
class BezelTileController final : public ChipViewPart, public virtual IInjectable, public virtual IDisposable {
public:
    /// While one exists, the border is drawn only as it says.
    class BezelTileManualController final : public Object, public virtual IDisposable {
    public:
        explicit BezelTileManualController(BezelTileController& controller);

        void Paint(Ref<CellComponent> cell, bool withFading) const { Mark(cell, true, withFading); }
        void Erase(Ref<CellComponent> cell, bool withFading) const { Mark(cell, false, withFading); }
        void Dispose() override;

    private:
        void Mark(const Ref<CellComponent>& cell, bool isPainted, bool withFading) const;

        // Dispose clears this, and Paint and Erase dereference it, so they must be called before
        // Dispose.
        Ref<BezelTileController> _controller;
        // Must stay declared before the flag below, because members are initialised in this order
        // and the flag is read from the fader.
        Ref<TilemapFader> _fader;
        bool _faderInitialActivity = false;
    };

    static void Describe(Type<BezelTileController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    bool IsManuallyControlled() const { return _manualController != nullptr; }
    std::shared_ptr<BezelTileManualController> ControlManually();
    /// Forgets it without disposing it.
    void ReleaseManualController() { _manualController = nullptr; }

private:
    void AttachTo(ChipComponent& chip) override;
    void DetachFrom(ChipComponent& chip) override;
    void OnCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> oldCell);
    // Either cell may be null: the first on attaching, the second on detaching.
    void MoveBorder(const Ref<CellComponent>& from, const Ref<CellComponent>& to) const;
    // Draws whether or not control is manual; MoveBorder makes that check.
    void Mark(const Ref<CellComponent>& cell, bool isPainted) const;

    std::shared_ptr<BezelBrush> _brush;

    Ref<BezelSystem> _bezelSystem;
    // Being set is what switches the automatic moves off.
    std::shared_ptr<BezelTileManualController> _manualController;
};

}
