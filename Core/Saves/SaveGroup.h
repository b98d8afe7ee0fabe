#pragma once

#include "Core/Saves/IStateInitializationHandler.h"
#include "Core/Saves/SaveManager.h"
#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline Saves {

/// The objects that share one save file. They register while they are injected or initialised; the group loads them
/// when it is enabled, which its context arranges to be afterwards.
class SaveGroup final : public BaseBehaviour,
                        public virtual IInjectable,
                        public virtual IDisposable,
                        public ISynchronizable,
                        public IStateInitializationHandler,
                        public IObjectLifetimeOrderProvider {
public:
    static void Describe(Type<SaveGroup>& type);

    SaveManager::Group Group() const { return _group; }
    bool IsLoaded() const { return _isLoaded; }

    /// A taken id, or a group that has begun to load, is logged as an error and the object is not saved.
    void RegisterSynchronizable(const std::string& id, Ref<ISynchronizable> saveable);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    /// A member's error is logged, and the others go on.
    void Sync(State& state) override;
    void OnStateInitialized() override;
    /// Late, so that it is disposed, and saved, while its members still exist.
    int Order() const override { return 20; }

    /// Whether the last `Sync` missed a member, because it failed or is gone.
    bool HasIncompleteRecords() const;
    /// Gives each such member the record that it has in `previous`, or none, in place of what that `Sync` wrote.
    void KeepPreviousRecords(DictionaryNode& written, DictionaryNode* previous) const;

    Event<> Loaded;
    Event<> Synchronized;

private:
    struct Member {
        Ref<ISynchronizable> synchronizable;
        /// A plain object may have no other owner by the time of the last save.
        std::shared_ptr<ISynchronizable> owner;
        bool isRecordComplete = true;
    };

    void OnEnable() override;
    void Forget();

    SaveManager::Group _group = SaveManager::Group::Global;
    Ref<SaveManager> _saveManager;
    OrderedMap<std::string, Member> _synchronizables;
    bool _isLoaded = false;
};

}
