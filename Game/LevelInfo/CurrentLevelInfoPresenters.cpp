/*
 * Feeds data about the level being played to the interface. Two initializers push the level info
 * or the level into a PresenterHub, and two proxies lead on from info to level and from level to
 * difficulty. The number presenter formats the info it receives as text. The last two components
 * ask the provider for the difficulty themselves and match it against configured lists, one to
 * switch a condition and one to choose a sprite.
 */
#include "Game/LevelInfo/CurrentLevelInfoPresenters.h"

#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Presenters/PresenterHub.h"
#include "Engine/Interface/Image.h"
#include "Engine/Strings/Format.h"
#include "Engine/Text/Text.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelDifficulty.h"

namespace Kestrane::Game::Runtime::inline LevelInfo {

namespace {

// Compares the difficulties by value and not by pointer, so two separate but equal objects match.
// A missing difficulty matches nothing, and empty entries in the list are passed over.
bool ContainsDifficulty(const std::vector<std::shared_ptr<LevelDifficulty>>& difficulties,
                        const std::shared_ptr<LevelDifficulty>& difficulty) {
    return difficulty && std::ranges::any_of(difficulties, [&](const std::shared_ptr<LevelDifficulty>& listed) {
               return listed && *listed == *difficulty;
           });
}

std::shared_ptr<LevelDifficulty> CurrentDifficulty(const ICurrentLevelInfoProvider& provider) {
    return provider.CurrentLevel().Difficulty();
}

}

KESTRANE_TYPE(CurrentLevelInfoPresenterInitializer);
KESTRANE_TYPE(CurrentLevelInitializer);
KESTRANE_TYPE(CurrentLevelInfoLevelPresenterProxy, PresenterProxy<CurrentLevelInfo, Level>);
KESTRANE_TYPE(LevelDifficultyPresenterProxy, PresenterProxy<Level, LevelDifficulty>);
KESTRANE_TYPE(CurrentLevelNumberPresenter);
KESTRANE_TYPE(ConditionByCurrentLevelDifficulty);
KESTRANE_TYPE(ImageModifierByLevelDifficulty);

void CurrentLevelInfoPresenterInitializer::Describe(Type<CurrentLevelInfoPresenterInitializer>& type) {
    type.Is<BaseBehaviour, IInjectable>().Requires<PresenterHub>();
}

void CurrentLevelInfoPresenterInitializer::InjectDependencies(DependencyContainer& container) {
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    // Kept for Present, which runs at Awake and at each enable; Describe requires the hub on the
    // same object.
    _hub = GetComponent<PresenterHub>();
}

void CurrentLevelInfoPresenterInitializer::Awake() {
    Present();
}

void CurrentLevelInfoPresenterInitializer::OnEnable() {
    // Presenting again here lets an object that was disabled during a level change pick up the new
    // level.
    Present();
}

void CurrentLevelInfoPresenterInitializer::Present() const {
    _hub->Initialize(_levelInfoProvider->GetCurrentLevelInfo());
}

void CurrentLevelInitializer::Describe(Type<CurrentLevelInitializer>& type) {
    type.Is<BaseBehaviour, IInitable, IInjectable>().Requires<PresenterHub>();
}

void CurrentLevelInitializer::InjectDependencies(DependencyContainer& container) {
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void CurrentLevelInitializer::Init() {
    // Init is the only trigger, so a level that changes later does not reach the hub from here.
    GetComponent<PresenterHub>()->Initialize(Required(_levelInfoProvider->GetCurrentLevelInfo()).GetLevel());
}

std::shared_ptr<Level> CurrentLevelInfoLevelPresenterProxy::TargetModel() const {
    // Without a source model the target is null too, so clearing the source also clears what hangs
    // on the proxy.
    return SourceModel() ? SourceModel()->GetLevel() : nullptr;
}

std::shared_ptr<LevelDifficulty> LevelDifficultyPresenterProxy::TargetModel() const {
    return SourceModel() ? SourceModel()->Difficulty() : nullptr;
}

void CurrentLevelNumberPresenter::Describe(Type<CurrentLevelNumberPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<CurrentLevelInfo>, IInjectable>()
        .Field("_format", &CurrentLevelNumberPresenter::_format)
        .Field("_levelNumberOffset", &CurrentLevelNumberPresenter::_levelNumberOffset);
}

void CurrentLevelNumberPresenter::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

void CurrentLevelNumberPresenter::Initialize(const std::shared_ptr<CurrentLevelInfo>& model) {
    // The index is shifted for display: index 4 with the default offset of 1 gives 5.
    const int number = model->Index() + _levelNumberOffset;
    // A level outside a pack has a count of 0. In a pack of 20, a format of "{0}/{1}" and the
    // number 5 give "5/20".
    const int levelsCount = model->Pack() ? static_cast<int>(model->Pack()->Levels().size()) : 0;
    const std::string format = Required(_format).Localize(_localizationSystem->CurrentLocale());
    GetComponent<Text>()->SetText(Format(format, number, levelsCount));
}

void ConditionByCurrentLevelDifficulty::Describe(Type<ConditionByCurrentLevelDifficulty>& type) {
    type.Is<BaseBehaviour, IInjectable, IActivityCondition>().Field(
        "_targetDiffuculties", &ConditionByCurrentLevelDifficulty::_targetDiffuculties);
}

void ConditionByCurrentLevelDifficulty::InjectDependencies(DependencyContainer& container) {
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void ConditionByCurrentLevelDifficulty::SetShouldBeActive(bool shouldBeActive) {
    if (_shouldBeActive != shouldBeActive) {
        // Stored before the event is raised, so a handler that reads ShouldBeActive() gets the new
        // value. As the state starts as false, a first enable at an unlisted difficulty raises
        // nothing.
        _shouldBeActive = shouldBeActive;
        ShouldBeActiveChanged.Raise();
    }
}

void ConditionByCurrentLevelDifficulty::OnEnable() {
    // The difficulty is compared only here, so a level change while the component stays enabled
    // does not move the condition.
    SetShouldBeActive(ContainsDifficulty(_targetDiffuculties, CurrentDifficulty(*_levelInfoProvider)));
}

void ImageModifierByLevelDifficulty::ImageSettings::Describe(Type<ImageSettings>& type) {
    type.Field("_diffuculties", &ImageSettings::diffuculties).Field("_sprite", &ImageSettings::sprite);
}

bool ImageModifierByLevelDifficulty::ImageSettings::IsSuitableFor(
    const std::shared_ptr<LevelDifficulty>& difficulty) const {
    return ContainsDifficulty(diffuculties, difficulty);
}

void ImageModifierByLevelDifficulty::ImageSettings::Apply(Ref<Image> target) const {
    target->SetSprite(sprite);
}

void ImageModifierByLevelDifficulty::Describe(Type<ImageModifierByLevelDifficulty>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_target", &ImageModifierByLevelDifficulty::_target)
        .Field("_settings", &ImageModifierByLevelDifficulty::_settings);
}

void ImageModifierByLevelDifficulty::InjectDependencies(DependencyContainer& container) {
    _levelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void ImageModifierByLevelDifficulty::Init() {
    Apply();
}

void ImageModifierByLevelDifficulty::OnEnable() {
    // Init covers the start and this covers later enables; running both is harmless, as the same
    // difficulty leads to the same sprite.
    Apply();
}

void ImageModifierByLevelDifficulty::Apply() const {
    const std::shared_ptr<LevelDifficulty> difficulty = CurrentDifficulty(*_levelInfoProvider);
    // The order of _settings matters: if the first entry lists two difficulties and the second
    // lists one of them again, the second is not reached for that one. A level without a
    // difficulty matches no entry.
    const auto found = std::ranges::find_if(
        _settings, [&](const ImageSettings& settings) { return settings.IsSuitableFor(difficulty); });
    if (found != _settings.end()) {
        found->Apply(_target);
    }
}

}
