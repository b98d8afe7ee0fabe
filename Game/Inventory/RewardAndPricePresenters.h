#pragma once

#include "Core/Core.h"
#include "Core/Inventory/Price.h"
#include "Core/Inventory/Reward.h"
#include "Core/Presenters/PresenterInitializer.h"
#include "Core/Presenters/PresenterProxy.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Game::Runtime::inline Inventory {

class CountedItemRewardInstanceItemProxy final : public PresenterProxy<Reward::Instance, CountedItem> {
protected:
    std::shared_ptr<CountedItem> TargetModel() const override;
};

/// The reward's count, formatted, on the text of its object, laid out at once.
class CountedItemRewardQuantityCountPresenterRichText final : public BaseBehaviour,
                                                              public IPresenter<Reward::Instance> {
public:
    static void Describe(Type<CountedItemRewardQuantityCountPresenterRichText>& type);

    void Initialize(const std::shared_ptr<Reward::Instance>& model) override;

private:
    std::string _textFormat = "{0}";
};

/// The reward's count, formatted, on the text of its object.
class RewardInstanceCountPresenter final : public BaseBehaviour, public IPresenter<Reward::Instance> {
public:
    static void Describe(Type<RewardInstanceCountPresenter>& type);

    void Initialize(const std::shared_ptr<Reward::Instance>& model) override;

private:
    std::string _textFormat = "{0}";
};

/// The price's count, formatted, on the text of its object.
class PriceInstanceCountPresenter final : public BaseBehaviour, public IPresenter<Price::Instance> {
public:
    static void Describe(Type<PriceInstanceCountPresenter>& type);

    void Initialize(const std::shared_ptr<Price::Instance>& model) override;

private:
    std::string _textFormat = "{0}";
};

class PriceInstanceCountedItemProxy final : public PresenterProxy<Price::Instance, CountedItem> {
protected:
    std::shared_ptr<CountedItem> TargetModel() const override;
};

/// Hands the price's item to the hub on its object, and writes the price's count on its counter.
class CountedItemPriceInstancePresenter final : public BasePresenter<Price::Instance> {
public:
    static void Describe(Type<CountedItemPriceInstancePresenter>& type);

protected:
    void UpdateModel() override;

private:
    Ref<Text> _counter;
    std::string _counterFormat = "{0}";
};

/// The same for a price as authored.
class CountedItemPricePresenter final : public BasePresenter<Price> {
public:
    static void Describe(Type<CountedItemPricePresenter>& type);

protected:
    void UpdateModel() override;

private:
    Ref<Text> _counter;
    std::string _counterFormat = "{0}";
};

class CountedItemPricePresenterInitializer final : public PresenterInitializer<Price> {};

}
