#pragma once

#include "Core/Activity/IActivityCondition.h"
#include "Core/Core.h"
#include "Core/Presenters/PresenterProxy.h"
#include "Match3/Levels/CurrentLevelInfo.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Core::Runtime::inline Localization {
class LocalizationKey;
class LocalizationSystem;
}
namespace Kestrane::Core::Runtime::inline Presenters {
class PresenterHub;
}
namespace Kestrane::Engine {
class Image;
class Sprite;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class LevelDifficulty;
}

namespace Kestrane::Game::Runtime::inline LevelInfo {

/// Hands the level being played to the presenters under its object.
class CurrentLevelInfoPresenterInitializer final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<CurrentLevelInfoPresenterInitializer>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Present() const;

    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;
    Ref<PresenterHub> _hub;
};

/// Hands the current level's asset to the presenters under its object, once, when the scene is initialised.
class CurrentLevelInitializer final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<CurrentLevelInitializer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;
};

class CurrentLevelInfoLevelPresenterProxy final : public PresenterProxy<CurrentLevelInfo, Level> {
protected:
    std::shared_ptr<Level> TargetModel() const override;
};

class LevelDifficultyPresenterProxy final : public PresenterProxy<Level, LevelDifficulty> {
protected:
    std::shared_ptr<LevelDifficulty> TargetModel() const override;
};

/// Shows the level's number in its pack, and the pack's size, on the text of its object.
class CurrentLevelNumberPresenter final : public BaseBehaviour,
                                          public IPresenter<CurrentLevelInfo>,
                                          public virtual IInjectable {
public:
    static void Describe(Type<CurrentLevelNumberPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// {0} is the number, {1} the count of levels in the pack.
    void Initialize(const std::shared_ptr<CurrentLevelInfo>& model) override;

private:
    std::shared_ptr<LocalizationKey> _format;
    int _levelNumberOffset = 1;
    Ref<LocalizationSystem> _localizationSystem;
};

/// Holds while the level being played has one of the listed difficulties; it is checked at each enable.
class ConditionByCurrentLevelDifficulty final : public BaseBehaviour,
                                                public virtual IInjectable,
                                                public IActivityCondition {
public:
    static void Describe(Type<ConditionByCurrentLevelDifficulty>& type);

    void InjectDependencies(DependencyContainer& container) override;
    bool ShouldBeActive() const override { return _shouldBeActive; }
    /// Announces a change only.
    void SetShouldBeActive(bool shouldBeActive);

private:
    void OnEnable() override;

    std::vector<std::shared_ptr<LevelDifficulty>> _targetDiffuculties;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;
    bool _shouldBeActive = false;
};

/// Gives an image the picture that goes with the current level's difficulty.
class ImageModifierByLevelDifficulty final : public BaseBehaviour,
                                             public virtual IInjectable,
                                             public virtual IInitable {
public:
    struct ImageSettings {
        static void Describe(Type<ImageSettings>& type);

        bool IsSuitableFor(const std::shared_ptr<LevelDifficulty>& difficulty) const;
        void Apply(Ref<Image> target) const;

        std::vector<std::shared_ptr<LevelDifficulty>> diffuculties;
        std::shared_ptr<Sprite> sprite;
    };

    static void Describe(Type<ImageModifierByLevelDifficulty>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    void OnEnable() override;
    /// The first suitable entry wins; with none the picture stays.
    void Apply() const;

    Ref<Image> _target;
    std::vector<ImageSettings> _settings;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;
};

}
