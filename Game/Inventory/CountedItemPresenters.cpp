/*
 * Shows counted items in the interface: their count, name and icon, and objects that are active
 * only at a certain count or fullness. The count travels by two routes. Presenters built on
 * BaseCountedItemVariableIntPresenter listen to the item's shared count variable and get each
 * change in UpdatePresenter, while the threshold and fullness ones listen to CountChanged on an
 * instance from CountedItemInstanceContainer. Both routes remove their handler on detaching or
 * disposal. Dependencies have to be injected before a model arrives, since the code that takes the
 * model uses them untested.
 */
#include "Game/Inventory/CountedItemPresenters.h"

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Interface/Image.h"
#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline Inventory {

namespace {

std::string LocalizedName(const CountedItem& item, const LocalizationSystem& localization) {
    return Required(item.NameKey()).Localize(localization.CurrentLocale());
}

}

KESTRANE_TYPE(BaseCountedItemVariableIntPresenter);
KESTRANE_TYPE(CountedItemCountPresenter);
KESTRANE_TYPE(CountedItemAnimationPresenter);
KESTRANE_TYPE(CountedItemCountThresholdActivityPresenter);
KESTRANE_TYPE(ActivityHandlerByCountedItemFullness);
KESTRANE_TYPE(CountedItemIconImagePresenter, BaseViewPresenter<CountedItem>);
KESTRANE_TYPE(CountedItemNamePresenter);
KESTRANE_TYPE(CountedItemNameRichTextPresenter);
KESTRANE_TYPE(CountedItemPresenterFilter);
KESTRANE_TYPE(CountedItemPresenterInitializer, PresenterInitializer<CountedItem>);

void BaseCountedItemVariableIntPresenter::Describe(Type<BaseCountedItemVariableIntPresenter>& type) {
    type.Is<BaseViewPresenter<CountedItem>, IInjectable, IInitable>();
}

void BaseCountedItemVariableIntPresenter::InjectDependenciesInternal(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

// This only subscribes; UpdateModel passes on the value of the moment. The variable is kept so
// that detaching removes the handler from the same object it was added to.
void BaseCountedItemVariableIntPresenter::OnModelAttached() {
    _dataVariableInstance = _dataVariablesManager->GetVariableShared<int>(SourceModel()->CountVariableAsset());
    _dataVariableInstance->OnVariableChanging += {this, &BaseCountedItemVariableIntPresenter::UpdatePresenter};
}

void BaseCountedItemVariableIntPresenter::OnModelDetaching() {
    // The exchange empties the field while the local pointer keeps the variable for the removal,
    // so a second call does nothing.
    if (const auto variable = std::exchange(_dataVariableInstance, nullptr)) {
        variable->OnVariableChanging -= {this, &BaseCountedItemVariableIntPresenter::UpdatePresenter};
    }
}

void BaseCountedItemVariableIntPresenter::UpdateModel() {
    const int value = _dataVariableInstance->Variable();
    // The same number twice means a refresh and not a change: CountedItemAnimationPresenter
    // compares the two and stays still, while CountedItemCountPresenter runs its tweens towards
    // the value.
    UpdatePresenter(value, value);
}

void CountedItemCountPresenter::Describe(Type<CountedItemCountPresenter>& type) {
    type.Is<BaseCountedItemVariableIntPresenter>()
        .Requires<Text>()
        .Field("_textFormat", &CountedItemCountPresenter::_textFormat)
        .Field("_presentedCountDelta", &CountedItemCountPresenter::_presentedCountDelta)
        .Field("_currentValueTweener", &CountedItemCountPresenter::_currentValueTweener)
        .Field("_previousValueTweener", &CountedItemCountPresenter::_previousValueTweener)
        .Field("_isPlusIconUsed", &CountedItemCountPresenter::_isPlusIconUsed);
}

void CountedItemCountPresenter::InitInternal() {
    _text = GetComponent<Text>();
}

void CountedItemCountPresenter::UpdatePresenter(int newValue, int currentValue) {
    // A change that arrives while the presenter is inactive is dropped here: no tween starts, and
    // the displayed numbers stay as they were.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The delta applies to the new value alone: with a delta of -1, a change from 3 to 5 gives a
    // target of 4 and a previous of 3.
    const int target = newValue + _presentedCountDelta;
    const int previous = currentValue;
    // Either tween's callback writes the text with both numbers, so both are set before the first
    // tween starts; otherwise it could write one left from an earlier run.
    _shownCurrentValue = _displayedCurrentValue;
    _shownPreviousValue = _displayedPreviousValue;
    // The displayed values move on only when a tween completes, so a change that comes midway
    // starts from the last completed number. The end values are captured by copy, because this
    // method may have returned by then.
    _previousValueTweener.Start(_displayedPreviousValue, previous,
                                {this,
                                 [this](float value) {
                                     _shownPreviousValue = static_cast<int>(value);
                                     WriteText();
                                 }},
                                {this, [this, previous] { _displayedPreviousValue = previous; }});
    _currentValueTweener.Start(_displayedCurrentValue, target,
                               {this,
                                [this](float value) {
                                    _shownCurrentValue = static_cast<int>(value);
                                    WriteText();
                                }},
                               {this, [this, target] { _displayedCurrentValue = target; }});
}

void CountedItemCountPresenter::OnModelDetaching() {
    // The handler is removed first, so no further change can start a tween once the two are
    // stopped.
    BaseCountedItemVariableIntPresenter::OnModelDetaching();
    _currentValueTweener.Stop();
    _previousValueTweener.Stop();
    // The next model counts up from nothing.
    _displayedCurrentValue = 0;
    _displayedPreviousValue = 0;
}

void CountedItemCountPresenter::WriteText() const {
    if (!_text) {
        return;
    }
    // The test is on the number being shown, delta included. Counting from 0 to 2, the plus sign
    // stays until the tween reaches 1, as fractions are cut off; a count of 1 with a delta of -1
    // also ends as a plus.
    if (_shownCurrentValue == 0 && _isPlusIconUsed) {
        _text->SetText("+");
    } else {
        _text->SetText(Format(_textFormat, _shownCurrentValue, _shownPreviousValue));
    }
}

void CountedItemAnimationPresenter::Describe(Type<CountedItemAnimationPresenter>& type) {
    type.Is<BaseCountedItemVariableIntPresenter>();
}

void CountedItemAnimationPresenter::InitInternal() {
    _animation = GetComponent<ClipPlayer>();
}

void CountedItemAnimationPresenter::UpdatePresenter(int newValue, int currentValue) {
    // The clip is optional: ClipPlayer is not declared with Requires, as Text is for the count
    // presenter, so it may be absent.
    if (newValue != currentValue && _animation) {
        _animation->Play();
    }
}

void CountedItemCountThresholdActivityPresenter::Describe(Type<CountedItemCountThresholdActivityPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<CountedItem>, IDisposable, IInjectable>()
        .Field("_threshold", &CountedItemCountThresholdActivityPresenter::_threshold)
        .Field("_activationCondition", &CountedItemCountThresholdActivityPresenter::_activationCondition);
}

void CountedItemCountThresholdActivityPresenter::InjectDependencies(DependencyContainer& container) {
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void CountedItemCountThresholdActivityPresenter::Initialize(const std::shared_ptr<CountedItem>& model) {
    // Drops any earlier subscription, so that initializing again with another item does not leave
    // the handler on the old instance.
    Dispose();
    _instance = _countedItemInstanceContainer->GetInstance(model);
    _instance->CountChanged += {this, &CountedItemCountThresholdActivityPresenter::OnCountChanged};
    Apply(_instance->Count());
}

void CountedItemCountThresholdActivityPresenter::Dispose() {
    if (const auto instance = std::exchange(_instance, nullptr)) {
        instance->CountChanged -= {this, &CountedItemCountThresholdActivityPresenter::OnCountChanged};
    }
}

void CountedItemCountThresholdActivityPresenter::OnCountChanged(int count, int /*previous*/) {
    Apply(count);
}

// With a threshold of 3 and a count of 3, MoreOrEqual and LessOrEqual hold, while More and Less do
// not. The result goes to the direct children; the presenter's own object keeps its active state.
void CountedItemCountThresholdActivityPresenter::Apply(int count) const {
    bool holds = false;
    switch (_activationCondition) {
        case ThresholdCondition::More: holds = count > _threshold; break;
        case ThresholdCondition::MoreOrEqual: holds = count >= _threshold; break;
        case ThresholdCondition::Less: holds = count < _threshold; break;
        case ThresholdCondition::LessOrEqual: holds = count <= _threshold; break;
    }
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        child->GetGameObject()->SetActive(holds);
    }
}

void ActivityHandlerByCountedItemFullness::Describe(Type<ActivityHandlerByCountedItemFullness>& type) {
    type.Is<BaseActivityPresenter<CountedItem>, IInjectable>().Field(
        "_fullnessRange", &ActivityHandlerByCountedItemFullness::_fullnessRange);
}

void ActivityHandlerByCountedItemFullness::InjectDependencies(DependencyContainer& container) {
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

// Both ends belong to the range: from 50 to 99, a fill of 50 or 99 passes and 100 does not. With
// no instance, as after detaching, the answer is no.
bool ActivityHandlerByCountedItemFullness::CanActivate() const {
    if (!_instance) {
        return false;
    }
    const int fillPercent = _instance->FillPercent();
    return fillPercent >= static_cast<int>(_fullnessRange.rangeStart) &&
           fillPercent <= static_cast<int>(_fullnessRange.rangeEnd);
}

void ActivityHandlerByCountedItemFullness::OnModelAttached() {
    _instance = _countedItemInstanceContainer->GetInstance(SourceModel());
    _instance->CountChanged += {this, &ActivityHandlerByCountedItemFullness::OnCountChanged};
}

void ActivityHandlerByCountedItemFullness::OnModelDetaching() {
    if (const auto instance = std::exchange(_instance, nullptr)) {
        instance->CountChanged -= {this, &ActivityHandlerByCountedItemFullness::OnCountChanged};
    }
}

// Both numbers are ignored, because CanActivate reads the fill percentage from the instance
// itself.
void ActivityHandlerByCountedItemFullness::OnCountChanged(int /*count*/, int /*previous*/) {
    UpdateModel();
}

void CountedItemIconImagePresenter::UpdateModel() {
    GetComponent<Image>()->SetSprite(SourceModel()->Icon());
}

void CountedItemNamePresenter::Describe(Type<CountedItemNamePresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<CountedItem>, IInjectable>().Requires<Text>();
}

void CountedItemNamePresenter::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

// The name is written once, with no subscription, so it stays in the locale of this call until
// Initialize runs again.
void CountedItemNamePresenter::Initialize(const std::shared_ptr<CountedItem>& model) {
    GetComponent<Text>()->SetText(LocalizedName(Required(model), *_localizationSystem));
}

void CountedItemNameRichTextPresenter::Describe(Type<CountedItemNameRichTextPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<CountedItem>, IInjectable>().Requires<Text>();
}

void CountedItemNameRichTextPresenter::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

void CountedItemNameRichTextPresenter::Initialize(const std::shared_ptr<CountedItem>& model) {
    GetComponent<Text>()->SetText(LocalizedName(Required(model), *_localizationSystem));
}

void CountedItemPresenterFilter::Describe(Type<CountedItemPresenterFilter>& type) {
    type.Is<PresenterFilter<CountedItem>>().Field("_item", &CountedItemPresenterFilter::_item);
}

}
