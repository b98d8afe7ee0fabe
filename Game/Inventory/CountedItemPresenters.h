#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/DataVariable.h"
#include "Core/General/MinMaxRange.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/Presenters/BaseActivityPresenter.h"
#include "Core/Presenters/BaseViewPresenter.h"
#include "Core/Presenters/PresenterFilter.h"
#include "Core/Presenters/PresenterInitializer.h"
#include "Core/Tweening/CounterTweener.h"

namespace Kestrane::Core::Runtime::inline Localization {
class LocalizationSystem;
}
namespace Kestrane::Engine {
class ClipPlayer;
class Text;
}

namespace Kestrane::Game::Runtime::inline Inventory {

/// Follows the shared count variable of the item it presents, while it is active and enabled.
class BaseCountedItemVariableIntPresenter : public BaseViewPresenter<CountedItem>,
                                            public virtual IInjectable,
                                            public virtual IInitable {
public:
    static void Describe(Type<BaseCountedItemVariableIntPresenter>& type);

    void InjectDependencies(DependencyContainer& container) final { InjectDependenciesInternal(container); }
    void Init() final { InitInternal(); }

protected:
    virtual void InjectDependenciesInternal(DependencyContainer& container);
    /// The new count and the one that it replaces.
    virtual void UpdatePresenter(int /*newValue*/, int /*currentValue*/) {}
    virtual void InitInternal() {}

    void OnModelAttached() override;
    void OnModelDetaching() override;
    void UpdateModel() override;

private:
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<DataVariable<int>> _dataVariableInstance;
};

/// Counts the text of its object from the count it showed last to the new one.
class CountedItemCountPresenter final : public BaseCountedItemVariableIntPresenter {
public:
    static void Describe(Type<CountedItemCountPresenter>& type);

protected:
    void InitInternal() override;
    void UpdatePresenter(int newValue, int currentValue) override;
    void OnModelDetaching() override;

private:
    void WriteText() const;

    std::string _textFormat = "{0}";
    int _presentedCountDelta = 0;
    CounterTweener _currentValueTweener;
    CounterTweener _previousValueTweener;
    bool _isPlusIconUsed = false;

    int _displayedCurrentValue = 0;
    int _displayedPreviousValue = 0;
    int _shownCurrentValue = 0;
    int _shownPreviousValue = 0;
    Ref<Text> _text;
};

/// Plays the clip on its object whenever the count changes.
class CountedItemAnimationPresenter final : public BaseCountedItemVariableIntPresenter {
public:
    static void Describe(Type<CountedItemAnimationPresenter>& type);

protected:
    void InitInternal() override;
    void UpdatePresenter(int newValue, int currentValue) override;

private:
    Ref<ClipPlayer> _animation;
};

/// Has the direct children of its object active while the item's count meets a condition.
class CountedItemCountThresholdActivityPresenter final : public BaseBehaviour,
                                                         public IPresenter<CountedItem>,
                                                         public virtual IDisposable,
                                                         public virtual IInjectable {
public:
    enum class ThresholdCondition { More, MoreOrEqual, Less, LessOrEqual };

    static void Describe(Type<CountedItemCountThresholdActivityPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<CountedItem>& model) override;
    void Dispose() override;

private:
    void OnCountChanged(int count, int previous);
    void Apply(int count) const;

    int _threshold = 0;
    ThresholdCondition _activationCondition = ThresholdCondition::More;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    std::shared_ptr<CountedItem::Instance> _instance;
};

/// Has its object active while the item's fill percentage lies in a range, both ends included.
class ActivityHandlerByCountedItemFullness final : public BaseActivityPresenter<CountedItem>,
                                                   public virtual IInjectable {
public:
    static void Describe(Type<ActivityHandlerByCountedItemFullness>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    bool CanActivate() const override;
    void OnModelAttached() override;
    void OnModelDetaching() override;

private:
    void OnCountChanged(int count, int previous);

    MinMaxRange _fullnessRange;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    std::shared_ptr<CountedItem::Instance> _instance;
};

/// The item's icon, on the image of its object.
class CountedItemIconImagePresenter final : public BaseViewPresenter<CountedItem> {
protected:
    void UpdateModel() override;
};

/// The item's name in the current language, on the text of its object.
class CountedItemNamePresenter final : public BaseBehaviour,
                                       public IPresenter<CountedItem>,
                                       public virtual IInjectable {
public:
    static void Describe(Type<CountedItemNamePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<CountedItem>& model) override;

private:
    Ref<LocalizationSystem> _localizationSystem;
};

/// The same, for a text that reads markup.
class CountedItemNameRichTextPresenter final : public BaseBehaviour,
                                               public IPresenter<CountedItem>,
                                               public virtual IInjectable {
public:
    static void Describe(Type<CountedItemNameRichTextPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<CountedItem>& model) override;

private:
    Ref<LocalizationSystem> _localizationSystem;
};

/// Lets only its own item through, or any item when it has none.
class CountedItemPresenterFilter final : public PresenterFilter<CountedItem> {
public:
    static void Describe(Type<CountedItemPresenterFilter>& type);

protected:
    std::shared_ptr<CountedItem> FilteredModel() const override { return _item; }

private:
    std::shared_ptr<CountedItem> _item;
};

class CountedItemPresenterInitializer final : public PresenterInitializer<CountedItem> {};

}
