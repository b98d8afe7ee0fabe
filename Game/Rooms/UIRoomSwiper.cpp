/*
 * Shows one card per room picture and slides between them, with the play button following the card
 * in the middle. OnEnable rebuilds the cards from the sprites holder and the stored progress, then
 * subscribes to the swipe events. Update turns a drag into one of those events, and MoveRight or
 * MoveLeft answers by starting two routines, one for the leaving card and one for the arriving
 * card. Both routines count themselves in _isMoving, which blocks further moves until it is back
 * at zero.
 */
#include "Game/Rooms/UIRoomSwiper.h"

#include "Core/Localization/LocalizatorText.h"
#include "Core/Popups/PopupSystem.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Image.h"
#include "Engine/Text/Text.h"
#include "Engine/Time/FrameTime.h"
#include "Game/Rooms/MetaRoomElement.h"
#include "Game/Rooms/RoomManagerNew.h"
#include "Match3/Hud/RoomRenderedSpritesHolder.h"

namespace Kestrane::Game::Runtime::inline Rooms {

KESTRANE_TYPE(UIRoomSwiper);

void UIRoomSwiper::Describe(Type<UIRoomSwiper>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("parentRoom", &UIRoomSwiper::_parentRoom)
        .Field("roomMetaPrefab", &UIRoomSwiper::_roomMetaPrefab)
        .Field("NormPlayButton", &UIRoomSwiper::_normPlayButton)
        .Field("GreyPlayButton", &UIRoomSwiper::_greyPlayButton)
        .Field("rightPos", &UIRoomSwiper::_rightPos)
        .Field("middlePos", &UIRoomSwiper::_middlePos)
        .Field("leftPos", &UIRoomSwiper::_leftPos)
        .Field("timeToMove", &UIRoomSwiper::_timeToMove)
        .Field("minDistToSwipeX", &UIRoomSwiper::_minDistToSwipeX)
        .Method("MoveRight", &UIRoomSwiper::MoveRight)
        .Method("MoveLeft", &UIRoomSwiper::MoveLeft);
}

void UIRoomSwiper::InjectDependencies(DependencyContainer& container) {
    _roomRenderedSpritesHolder = container.Resolve<RoomRenderedSpritesHolder>();
    _instantiator = container.Resolve<Instantiator>();
    _popupSystem = container.Resolve<PopupSystem>();
}

// The highest unlocked index, not a count of wins; the default of 0 leaves the first room open.
int UIRoomSwiper::LevelAmountDone() {
    return Services::Get<Preferences>().GetInt(RoomManagerNew::LevelAmountDoneKey, 0);
}

void UIRoomSwiper::OnEnable() {
    BuildCarousel();
    swipeRight += {this, &UIRoomSwiper::MoveRight};
    swipeLeft += {this, &UIRoomSwiper::MoveLeft};
}

void UIRoomSwiper::OnDisable() {
    swipeRight -= {this, &UIRoomSwiper::MoveRight};
    swipeLeft -= {this, &UIRoomSwiper::MoveLeft};
    // A slide cut short must not keep the carousel from moving when it opens again.
    StopAllRoutines();
    // A stopped MoveFromToPos never reaches its own decrement, so the count is reset by hand.
    _isMoving = 0;
    _isSwipe = false;
}

void UIRoomSwiper::BuildCarousel() {
    // Runs at every enabling, so the cards of the last time go first; otherwise each opening would
    // add another full set.
    for (const Ref<MetaRoomElement>& card : _roomElements) {
        if (card) {
            _instantiator->DisposeGameObject(card->GetGameObject());
        }
    }
    _roomElements.clear();
    const RoomRenderedSpritesHolder& pictures = Required(_roomRenderedSpritesHolder);
    for (int index = 0; index < pictures.SpriteCount(); ++index) {
        const Ref<GameObject> clone = _instantiator->Instantiate(_roomMetaPrefab, _parentRoom, false);
        const Ref<MetaRoomElement> card = clone->GetComponentInChildren<MetaRoomElement>(Inactive::Include);
        card->LockedSprite()->SetSprite(pictures.GetSprite(index));
        card->UnlockedObj()->GetComponent<Image>()->SetSprite(pictures.GetSprite(index));
        card->RoomName()->SetText(pictures.GetName(index));
        if (const Ref<BaseTextLocalizator> localizer = card->RoomName()->GetComponent<BaseTextLocalizator>()) {
            localizer->SetTextKey(pictures.GetNameKey(index));
        }
        _roomElements.push_back(card);
    }

    _rectRooms.clear();
    const int unlocked = LevelAmountDone();
    for (int index = 0; index < std::ssize(_roomElements); ++index) {
        const Ref<MetaRoomElement>& card = _roomElements[index];
        _rectRooms.push_back(card->RectTrans());
        card->UnlockedObj()->GetComponent<Image>()->SetSprite(pictures.GetSprite(index));
        card->LockedSprite()->SetSprite(pictures.GetSprite(index));
        // With 3 stored, cards 0 to 3 are open and card 4 is the first locked one.
        const bool isLocked = index > unlocked;
        card->LockedObj()->SetActive(isLocked);
        card->UnlockedObj()->SetActive(!isLocked);
        const int stars = Services::Get<Preferences>().GetInt(LevelStarKeyPrefix + std::to_string(index), 0);
        const Ref<Transform> slots = card->StarsParent();
        for (int slot = 0; slots && slot < slots->ChildCount(); ++slot) {
            if (const Ref<Transform> star = slots->GetChild(slot); star->ChildCount() > 0) {
                // Two stars light slots 0 and 1 and turn the others off. The slot stays visible
                // either way, as only its first child is switched.
                star->GetChild(0)->GetGameObject()->SetActive(slot < stars);
            }
        }
    }

    // All cards start hidden and only the current one is shown and centred. The others get their
    // position when Slide brings them in.
    for (const Ref<MetaRoomElement>& card : _roomElements) {
        card->GetGameObject()->SetActive(false);
    }
    // A stored index beyond the cards opens on the nearest card; the key itself stays as it is.
    _currentRoomId = std::clamp(unlocked, 0, std::max(0, static_cast<int>(std::ssize(_roomElements)) - 1));
    _currentRoomRect = nullptr;
    if (!_roomElements.empty()) {
        _roomElements[_currentRoomId]->GetGameObject()->SetActive(true);
        _rectRooms[_currentRoomId]->SetAnchoredPosition(_middlePos->AnchoredPosition());
        _currentRoomRect = _rectRooms[_currentRoomId];
    }
    SetPlayButtonForm();
}

void UIRoomSwiper::Update() {
    // A drag over a popup belongs to the popup, and so does the rest of one that a popup came up during.
    if (_popupSystem->HasShowingPopup()) {
        _isSwipe = false;
        return;
    }
    const bool isTouched = Input::TouchCount() > 0;
    if ((Input::WasPointerPressed() || isTouched) && !_isSwipe) {
        _startX = Input::PointerPosition().x;
        _isSwipe = true;
    }
    if ((Input::WasPointerReleased() || !isTouched) && _isSwipe) {
        _isSwipe = false;
        // Positive when the pointer went left. A drag from 800 to 500 gives 300 and, with a
        // minimum of 200, raises swipeRight: the event names the side the next card comes from,
        // not the way the finger moved.
        const float distance = _startX - Input::PointerPosition().x;
        if (std::abs(distance) >= _minDistToSwipeX) {
            if (distance > 0) {
                swipeRight.Raise();
            } else {
                swipeLeft.Raise();
            }
        }
    }
}

void UIRoomSwiper::MoveRight() {
    // The size is signed, so with no cards the limit is -1 and nothing moves.
    if (_isMoving == 0 && _currentRoomId < std::ssize(_roomElements) - 1) {
        Slide(_currentRoomId, _currentRoomId + 1, _leftPos, _middlePos, _rightPos);
        // The index changes as the slide starts, so the play button already matches the arriving
        // card while it is still moving.
        ++_currentRoomId;
    }
    SetPlayButtonForm();
}

void UIRoomSwiper::MoveLeft() {
    if (_isMoving == 0 && _currentRoomId > 0) {
        Slide(_currentRoomId, _currentRoomId - 1, _rightPos, _middlePos, _leftPos);
        --_currentRoomId;
    }
    SetPlayButtonForm();
}

// The leaving card goes from the middle to fromPos, and the arriving one from nextFromPos to
// toPos. MoveRight from card 2 therefore sends 2 out to the left and brings 3 in from the right.
void UIRoomSwiper::Slide(int from, int to, const Ref<RectTransform>& fromPos, const Ref<RectTransform>& toPos,
                         const Ref<RectTransform>& nextFromPos) {
    _roomElements[from]->GetGameObject()->SetActive(true);
    _roomElements[to]->GetGameObject()->SetActive(true);
    StartRoutine(MoveFromToPos(_rectRooms[from], _middlePos->AnchoredPosition(), fromPos->AnchoredPosition(), true));
    StartRoutine(MoveFromToPos(_rectRooms[to], nextFromPos->AnchoredPosition(), toPos->AnchoredPosition(), false));
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle after the first wait.
Routine UIRoomSwiper::MoveFromToPos(Ref<RectTransform> card, Vector2 from, Vector2 to, bool deactivateAtEnd) {
    ++_isMoving;
    float time = 0;
    card->SetAnchoredPosition(from);
    while (time < _timeToMove) {
        co_await NextFrame();
        time += FrameTime::DeltaTime();
        // The share is capped at 1, so a long frame cannot carry the card past its goal: 0.4
        // seconds into a slide of 0.3 counts as the end. With a duration of 0 the loop is skipped
        // and the card jumps straight there.
        card->SetAnchoredPosition(Math::Lerp(from, to, std::min(1.0F, time / _timeToMove)));
    }
    card->SetAnchoredPosition(to);
    --_isMoving;
    // Only the leaving card is hidden; the arriving one stays as the current card.
    if (deactivateAtEnd) {
        card->GetGameObject()->SetActive(false);
    }
}

void UIRoomSwiper::SetPlayButtonForm() const {
    // The same rule as for the cards' locks, read afresh from the preferences: with 3 stored, card
    // 3 gets the normal button and card 4 the grey one.
    const bool isLocked = LevelAmountDone() < _currentRoomId;
    _greyPlayButton->SetActive(isLocked);
    _normPlayButton->SetActive(!isLocked);
}

}
