#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsMode;
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IRoomLogic;
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// A goal or a limit of a level, as designers author it.
class Requirement : public BaseScriptableObject {
public:
    class Instance;

    /// What a committed change means for the level.
    enum class ModificationType { Changed, Refilled, LevelFailed, LevelSucceeded };

    static void Describe(Type<Requirement>& type);

    Ref<RequirementHelper> DefaultHelperPrefab() const { return _defaultHelperPrefab; }
    bool IsUsedForZoneChecking() const { return _isUsedForZoneChecking; }
    const std::shared_ptr<GameControlsMode>& InitialGameMode() const { return _initialGameMode; }

    virtual std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) = 0;

private:
    Ref<RequirementHelper> _defaultHelperPrefab;
    bool _isUsedForZoneChecking = true;
    std::shared_ptr<GameControlsMode> _initialGameMode;
};

/// What the debug panel may do to a running requirement.
class IRequirementCheatApi {
public:
    virtual ~IRequirementCheatApi() = default;
    virtual void SetReached() = 0;
};

/// The running state of one requirement, for as long as its level is played.
class Requirement::Instance : public Object,
                              public IRequirementCheatApi,
                              public virtual IDisposable,
                              public virtual IInjectable,
                              public virtual IInitable {
public:
    using ICheatApi = IRequirementCheatApi;

    static void Describe(Type<Instance>& type);

    /// After every committed change.
    Event<ModificationType> Changed;
    /// After its part of the room has been repaired.
    Event<Instance&> Reached;
    /// When a change is announced while it is reaching.
    Event<Instance&> Reaching;

    /// Null for a goal that has no asset.
    const std::shared_ptr<Requirement>& BaseRequirement() const { return _baseRequirement; }

    /// Still open, but the changes under way will reach it.
    virtual bool IsReaching() const = 0;
    virtual bool IsReached() const = 0;
    /// No change is under way.
    virtual bool IsStable() const = 0;
    virtual float NormalizedProgress() const = 0;
    bool IsReachingOrReached() const { return IsReaching() || IsReached(); }
    /// To one decimal place.
    float ProgressPercentage() const;

    /// Goals are offered in batches; one outside the current batch counts nothing.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }

    /// Made on first use; empty if it has none.
    Ref<RequirementHelper> GetHelper();
    /// What follows the repair of its part of the room.
    void RepareByBtnClick();

    void InjectDependencies(DependencyContainer& container) final;
    void Init() override;
    /// Both its system and its context call this.
    void Dispose() override;

protected:
    explicit Instance(std::shared_ptr<Requirement> requirement) : _baseRequirement(std::move(requirement)) {}

    virtual void InjectDependenciesInternal(DependencyContainer& /*container*/) {}
    virtual Ref<RequirementHelper> FindHelperChild() { return nullptr; }
    void OnChanging();
    void OnChanged(ModificationType modification);
    void DisableGameMode();
    Ref<RequirementHelper> FindHelper();
    Instantiator& GetInstantiator() const { return *_instantiator; }

private:
    std::shared_ptr<Requirement> _baseRequirement;
    Ref<GameObject> _helperContainer;
    Ref<Instantiator> _instantiator;
    Ref<RequirementHelper> _helper;
    std::shared_ptr<ActionDisposable> _controlsModeDisableHandle;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<IRoomLogic> _roomLogicController;
    bool _isEnabled = true;
    bool _hasReachedWithoutRoom = false;
};

using RequirementInstances = std::vector<std::shared_ptr<Requirement::Instance>>;

}
