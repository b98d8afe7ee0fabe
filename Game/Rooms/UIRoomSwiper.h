/*
 * Keeps a list of room cards with the index of the current one, and lets other code read both, ask
 * whether a move is under way, start a move either way and listen for swipes in the two
 * directions. Moves between cards are expressed as slides between three marker positions, right,
 * middle and left. The holder, instantiator and popup system are injected, so InjectDependencies
 * has to come before their first use.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}

namespace Kestrane::Match3::Runtime::inline Hud {
class RoomRenderedSpritesHolder;
}

namespace Kestrane::Game::Runtime::inline Rooms {

class MetaRoomElement;

/// The rooms carousel: one card per level index, the highest unlocked one on screen at first, moved by swipes while
/// no popup covers it.
class UIRoomSwiper final : public BaseBehaviour, public virtual IInjectable {
public:
    static constexpr const char* LevelStarKeyPrefix = "LevelStar_";

    static void Describe(Type<UIRoomSwiper>& type);

    void InjectDependencies(DependencyContainer& container) override;

    int CurrentRoomId() const { return _currentRoomId; }
    // Returned by reference: a caller sees later changes to the list and must not keep it beyond
    // this object's life.
    const std::vector<Ref<MetaRoomElement>>& RoomElements() const { return _roomElements; }
    // The field is a count, not a flag, so a drop from 2 to 1 still reads as moving.
    bool IsMoving() const { return _isMoving > 0; }

    /// To the next room; the finger moved left.
    void MoveRight();
    void MoveLeft();

    Event<> swipeRight;
    Event<> swipeLeft;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BuildCarousel();
    void Slide(int from, int to, const Ref<RectTransform>& fromPos, const Ref<RectTransform>& toPos,
               const Ref<RectTransform>& nextFromPos);
    // The card and both points are taken by value, so the suspended routine keeps its own copies
    // and does not depend on the caller's variables.
    Routine MoveFromToPos(Ref<RectTransform> card, Vector2 from, Vector2 to, bool deactivateAtEnd);
    void SetPlayButtonForm() const;
    static int LevelAmountDone();

    Ref<Transform> _parentRoom;
    Ref<GameObject> _roomMetaPrefab;
    Ref<GameObject> _normPlayButton;
    Ref<GameObject> _greyPlayButton;
    Ref<RectTransform> _rightPos;
    Ref<RectTransform> _middlePos;
    Ref<RectTransform> _leftPos;
    float _timeToMove = 1;
    float _minDistToSwipeX = 200;

    std::vector<Ref<MetaRoomElement>> _roomElements;
    std::vector<Ref<RectTransform>> _rectRooms;
    int _currentRoomId = 0;
    Ref<RectTransform> _currentRoomRect;
    float _startX = 0;
    bool _isSwipe = false;
    int _isMoving = 0;

    std::shared_ptr<RoomRenderedSpritesHolder> _roomRenderedSpritesHolder;
    std::shared_ptr<Instantiator> _instantiator;
    Ref<PopupSystem> _popupSystem;
};

}
