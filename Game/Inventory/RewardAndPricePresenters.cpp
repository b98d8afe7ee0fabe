/*
 * Presents the item and the count of rewards and prices. The proxies pass on just the item, the
 * count presenters write just the number to the text on their own object, and the two price
 * presenters do both, giving the item to the PresenterHub beside them and the number to a separate
 * counter text. All number output goes through PresentCount, so each presenter differs only in its
 * model, its format and its target text.
 */
#include "Game/Inventory/RewardAndPricePresenters.h"

#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline Inventory {

namespace {

// The count fills placeholder 0 of the format, so "x{0}" with a count of 5 gives "x5". The text is
// dereferenced unchecked and must be set.
void PresentCount(const Ref<Text>& text, const std::string& format, int count) {
    text->SetText(Format(format, count));
}

}

KESTRANE_TYPE(CountedItemRewardInstanceItemProxy, PresenterProxy<Reward::Instance, CountedItem>);
KESTRANE_TYPE(CountedItemRewardQuantityCountPresenterRichText);
KESTRANE_TYPE(RewardInstanceCountPresenter);
KESTRANE_TYPE(PriceInstanceCountPresenter);
KESTRANE_TYPE(PriceInstanceCountedItemProxy, PresenterProxy<Price::Instance, CountedItem>);
KESTRANE_TYPE(CountedItemPriceInstancePresenter);
KESTRANE_TYPE(CountedItemPricePresenter);
KESTRANE_TYPE(CountedItemPricePresenterInitializer, PresenterInitializer<Price>);

std::shared_ptr<CountedItem> CountedItemRewardInstanceItemProxy::TargetModel() const {
    // A missing source gives a null item, whereas the count presenters below have no branch for a
    // missing model and demand one through Required.
    return SourceModel() ? SourceModel()->Item() : nullptr;
}

void CountedItemRewardQuantityCountPresenterRichText::Describe(
    Type<CountedItemRewardQuantityCountPresenterRichText>& type) {
    // Initialize uses the Text component without a null check, which is why the type declares it
    // as required.
    type.Is<BaseBehaviour, IPresenter<Reward::Instance>>().Requires<Text>().Field(
        "_textFormat", &CountedItemRewardQuantityCountPresenterRichText::_textFormat);
}

void CountedItemRewardQuantityCountPresenterRichText::Initialize(const std::shared_ptr<Reward::Instance>& model) {
    // Kept in a local because it is used twice: the layout has to be requested after the new text
    // is set, or it would be made for the old one.
    const Ref<Text> text = GetComponent<Text>();
    PresentCount(text, _textFormat, Required(model).Count());
    // Laid out now, so that whatever measures it this frame sees the new count.
    text->GetLayout();
}

void RewardInstanceCountPresenter::Describe(Type<RewardInstanceCountPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<Reward::Instance>>().Requires<Text>().Field(
        "_textFormat", &RewardInstanceCountPresenter::_textFormat);
}

void RewardInstanceCountPresenter::Initialize(const std::shared_ptr<Reward::Instance>& model) {
    PresentCount(GetComponent<Text>(), _textFormat, Required(model).Count());
}

void PriceInstanceCountPresenter::Describe(Type<PriceInstanceCountPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<Price::Instance>>().Requires<Text>().Field(
        "_textFormat", &PriceInstanceCountPresenter::_textFormat);
}

void PriceInstanceCountPresenter::Initialize(const std::shared_ptr<Price::Instance>& model) {
    PresentCount(GetComponent<Text>(), _textFormat, Required(model).Count());
}

std::shared_ptr<CountedItem> PriceInstanceCountedItemProxy::TargetModel() const {
    return SourceModel() ? SourceModel()->Item() : nullptr;
}

void CountedItemPriceInstancePresenter::Describe(Type<CountedItemPriceInstancePresenter>& type) {
    // The hub is required on the same object because UpdateModel calls it unchecked. The counter
    // is a described field instead, so it can be a text on another object, and it must be assigned
    // before the first update.
    type.Is<BasePresenter<Price::Instance>>()
        .Requires<PresenterHub>()
        .Field("_counter", &CountedItemPriceInstancePresenter::_counter)
        .Field("_counterFormat", &CountedItemPriceInstancePresenter::_counterFormat);
}

// Reads the source without a null check, so it may run only while a price is attached. Item and
// count are refreshed together, which keeps the two from showing different prices.
void CountedItemPriceInstancePresenter::UpdateModel() {
    GetComponent<PresenterHub>()->Initialize(SourceModel()->Item());
    PresentCount(_counter, _counterFormat, SourceModel()->Count());
}

void CountedItemPricePresenter::Describe(Type<CountedItemPricePresenter>& type) {
    type.Is<BasePresenter<Price>>()
        .Requires<PresenterHub>()
        .Field("_counter", &CountedItemPricePresenter::_counter)
        .Field("_counterFormat", &CountedItemPricePresenter::_counterFormat);
}

// Follows the same steps and preconditions as the instance version, but reads item and count
// straight from the Price, with no instance involved.
void CountedItemPricePresenter::UpdateModel() {
    GetComponent<PresenterHub>()->Initialize(SourceModel()->Item());
    PresentCount(_counter, _counterFormat, SourceModel()->Count());
}

}
