/*
 * Keeps the members of one save group by id and takes them through loading and saving. Members
 * have to register before OnEnable, which closes registration and has the save manager load the
 * group through Sync and OnStateInitialized. Saving uses the same Sync, which notes for each
 * member whether its record is complete; the manager then mends the written tree with
 * KeepPreviousRecords where one is not. Dispose unregisters the group, with a last save, before
 * the members are forgotten.
 */
#include "Core/Saves/SaveGroup.h"

namespace Kestrane::Core::Runtime::inline Saves {
namespace {

/// Runs a member's own code, and returns whether it succeeded.
bool GuardSaveMember(const Ref<ISynchronizable>& member, const std::string& failure, const Action<>& step) {
    const Object* context = member.Identity().Find();
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(failure, context);
        Log::Exception(error, context);
        return false;
    }
}

}

KESTRANE_TYPE(SaveGroup);

void SaveGroup::Describe(Type<SaveGroup>& type) {
    type.Is<BaseBehaviour, IInjectable, IDisposable, ISynchronizable, IStateInitializationHandler,
            IObjectLifetimeOrderProvider>()
        .Field("_group", &SaveGroup::_group);
}

void SaveGroup::RegisterSynchronizable(const std::string& id, Ref<ISynchronizable> saveable) {
    const Object* context = AsObject(&*saveable);
    if (_isLoaded) {
        Log::Error("Registration of " + id + " happens after synchronization has occured.", context);
    } else if (!_synchronizables.TryAdd(id, {saveable, Cast<Component>(context) ? nullptr : saveable.Lock()})) {
        Log::Error("Save group '" + Name() + "' already contains synchronizable with id '" + id + "'.", context);
    }
}

void SaveGroup::InjectDependencies(DependencyContainer& container) {
    _saveManager = container.Resolve<SaveManager>();
}

void SaveGroup::Dispose() {
    try {
        if (_saveManager.Identity().Exists()) {
            _saveManager->UnregisterGroup(*this);
        }
    } catch (...) {
        // The members are released even when the last save throws, and the error still reaches the
        // caller.
        Forget();
        throw;
    }
    Forget();
}

void SaveGroup::Sync(State& state) {
    for (const std::string& id : _synchronizables.Keys()) {
        // A copy, looked up afresh: a member's code may dispose this group.
        const Member member = _synchronizables.Contains(id) ? _synchronizables.At(id) : Member();
        const bool isComplete = member.synchronizable.Identity().Exists() &&
                                GuardSaveMember(member.synchronizable, "Error while synchronizing " + id,
                                                [&] { state.SyncObject(id, member.synchronizable); });
        // Looked up again, since the member's code may have cleared the map during the call.
        if (Member* current = _synchronizables.Find(id)) {
            current->isRecordComplete = isComplete;
        }
    }
    Synchronized.Raise();
}

void SaveGroup::OnStateInitialized() {
    // Iterates over a copy, because a handler may dispose this group and so clear the map.
    for (const auto& entry : OrderedMap(_synchronizables)) {
        if (const auto handler = entry.second.synchronizable.As<IStateInitializationHandler>()) {
            GuardSaveMember(entry.second.synchronizable, "Error during OnStateInitialized for object " + entry.first,
                            {handler, &IStateInitializationHandler::OnStateInitialized});
        }
    }
}

bool SaveGroup::HasIncompleteRecords() const {
    return std::ranges::any_of(_synchronizables, [](const std::pair<const std::string, Member>& entry) {
        // A nested group logs its members' errors without throwing, so its own record looks
        // complete here although one inside it is not. Hence the descent.
        const Ref<SaveGroup> nested = entry.second.synchronizable.As<SaveGroup>();
        return !entry.second.isRecordComplete || (nested && nested->HasIncompleteRecords());
    });
}

void SaveGroup::KeepPreviousRecords(DictionaryNode& written, DictionaryNode* previous) const {
    for (const auto& [id, member] : _synchronizables) {
        const NodePtr record = previous ? previous->FindNode(id) : nullptr;
        const Ref<SaveGroup> nested = member.synchronizable.As<SaveGroup>();
        if (member.isRecordComplete) {
            if (nested) {
                // The nested record stays, and only the failed members inside it are replaced,
                // from the matching part of the previous tree.
                nested->KeepPreviousRecords(*written.GetDictionary(id), dynamic_cast<DictionaryNode*>(record.get()));
            }
        } else if (record) {
            // The record is taken out of the old tree before it joins the new one, so this call
            // alters `previous`.
            previous->RemoveNode(id);
            written.SetNode(id, record);
        } else {
            // With no earlier record, a half-written one is dropped, so that a later load does not
            // find part of a member.
            written.RemoveNode(id);
        }
    }
}

void SaveGroup::OnEnable() {
    // Set before the load, so that a member registering from a load callback is refused and
    // logged.
    _isLoaded = true;
    _saveManager->RegisterGroup(*this);
    // A copy: whoever subscribes during the load is too late for it.
    _saveManager->Load(*this, [subscribers = Loaded] { subscribers.Raise(); });
}

void SaveGroup::Forget() {
    _isLoaded = false;
    _synchronizables.Clear();
}

}
