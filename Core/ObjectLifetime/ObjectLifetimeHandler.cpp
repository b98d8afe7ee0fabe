/*
 * Runs the lifetimes of a context's objects. Authored ones are collected into two sorted lists and
 * initialised together with whatever arrived early; later arrivals are enrolled and initialised on
 * the spot. Enrolling records disposables in a map and game objects in a list, and hands back what
 * there is to initialise. Disabling empties the map in descending order, then destroys the
 * instantiated objects that are left.
 */
#include "Core/ObjectLifetime/ObjectLifetimeHandler.h"

#include "Core/DependencyInjection/Context.h"
#include "Core/ObjectLifetime/ObjectLifetimeComparer.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

namespace {

constexpr ObjectLifetimeComparer InitablesComparer(true);
constexpr ObjectLifetimeComparer DisposablesComparer(false);

template <class T>
std::vector<Ref<T>> CollectSortedComponents(const GameObject& root, ObjectLifetimeComparer comparer) {
    std::vector<Ref<T>> components = root.GetComponentsInChildren<T>(Inactive::Include);
    std::stable_sort(components.begin(), components.end(), comparer);
    return components;
}

void CallInit(const Ref<IInitable>& initable) {
    if (initable) {
        Log::Guard(initable.Identity().Find(), [&] { initable->Init(); });
    }
}

// One that was destroyed earlier in this frame still gets to give up what it holds.
void CallDispose(const Ref<IDisposable>& disposable) {
    if (const Object* object = disposable.Identity().Find()) {
        Log::Guard(object, [&] { disposable->Dispose(); });
    }
}

// Shares ownership of plain objects only; for a scene object or null the result is empty.
std::shared_ptr<Object> OwnIfPlain(Object* object) {
    return object && !Cast<SceneObject>(object) ? object->weak_from_this().lock() : nullptr;
}

}

KESTRANE_TYPE(ObjectLifetimeHandler);

void ObjectLifetimeHandler::Describe(Type<ObjectLifetimeHandler>& type) {
    type.Is<BaseBehaviour>().Field("_objectsCollectionType", &ObjectLifetimeHandler::_objectsCollectionType);
}

void ObjectLifetimeHandler::InitObject(Ref<Object> object) {
    if (!object) {
        return;
    }
    // Tested before the disposed flag, which stays set: a context that was enabled again accepts
    // objects as usual.
    if (_isInitialized) {
        std::ranges::for_each(Enroll(object), CallInit);
    } else if (_wasDisposed) {
        Log::Error("Can't initialize " + object->ToString() + ": its context has been disposed.", this);
    } else {
        // A plain object is held by an owning pointer while it waits; anything else by reference.
        const std::shared_ptr<Object> owned = OwnIfPlain(object.Get());
        _earlyObjects.push_back(owned ? Variant(owned) : Variant(object));
    }
}

void ObjectLifetimeHandler::DisposeObject(Ref<IDisposable> disposable) {
    if (const std::shared_ptr<Object>* registration = _disposables.Find(disposable)) {
        // Removing the entry drops the map's ownership, so this copy keeps a plain object alive
        // through its own disposal. With the entry already gone, a nested call for the same object
        // does nothing.
        const std::shared_ptr<Object> keptAlive = *registration;
        _disposables.Remove(disposable);
        CallDispose(disposable);
    }
}

void ObjectLifetimeHandler::DisposeGameObject(Ref<GameObject> gameObject) {
    gameObject->SetActive(false);
    for (const Ref<IDisposable>& disposable : CollectSortedComponents<IDisposable>(*gameObject, DisposablesComparer)) {
        DisposeObject(disposable);
    }
    // Its entry among the instantiated objects stays behind; a later sweep or the final teardown
    // skips over it.
    gameObject->Destroy();
}

void ObjectLifetimeHandler::RemoveFromContext(Ref<GameObject> gameObject) {
    std::erase_if(_instantiatedObjects, [&](const Ref<GameObject>& entry) { return !entry || entry == gameObject; });
}

void ObjectLifetimeHandler::ResetSerializedData() {
    _serializedInitables.clear();
    _serializedDisposables.clear();
    _isCollected = true;
    const bool isWholeScene = _objectsCollectionType == ObjectsCollectionType::Scene;
    for (const auto& root : isWholeScene ? GetGameObject()->GetScene()->RootObjects() : std::vector{GetGameObject()}) {
        // Sorted within one root and then appended, so an order of 5 under the first root still
        // initialises before an order of 0 under the second.
        std::ranges::copy(CollectSortedComponents<IInitable>(*root, InitablesComparer),
                          std::back_inserter(_serializedInitables));
        std::ranges::copy(CollectSortedComponents<IDisposable>(*root, DisposablesComparer),
                          std::back_inserter(_serializedDisposables));
    }
}

void ObjectLifetimeHandler::OnDisable() {
    if (_isInitialized) {
        DisposeHierarchy();
        _isInitialized = false;
        _wasDisposed = true;
    }
}

void ObjectLifetimeHandler::Initialize() {
    // A context beside it has this initialise once it has injected, and never if it failed to.
    const Ref<Context> context = GetComponent<Context>();
    if (_isInitialized || (context && !context->IsInitialized())) {
        return;
    }
    // Set before anything is initialised, so an object handed in from within an Init is enrolled
    // at once and a nested call returns above.
    _isInitialized = true;
    if (!_isCollected) {
        ResetSerializedData();
    }
    // Disposables are registered ahead of the first Init, so one can already be disposed from
    // there.
    for (const Ref<IDisposable>& disposable : _serializedDisposables) {
        Register(disposable);
    }

    // Works on a copy, because the collected list is needed again if the context is enabled
    // another time.
    std::vector<Ref<IInitable>> initables = _serializedInitables;
    const std::vector<Variant> earlyObjects = std::exchange(_earlyObjects, {});
    for (const Variant& object : earlyObjects) {
        for (const Ref<IInitable>& early : Enroll(object.HeldObject())) {
            // An early object that is also an authored one is taken out first, so that it
            // initialises once.
            std::erase(initables, early);
            const auto isLater = [&](const Ref<IInitable>& other) { return InitablesComparer(early, other); };
            // Goes in front of the first one with a higher order: an early 2 among 0, 2 and 5
            // lands between 2 and 5.
            initables.insert(std::ranges::find_if(initables, isLater), early);
        }
    }
    std::ranges::for_each(initables, CallInit);
}

void ObjectLifetimeHandler::DisposeHierarchy() {
    std::vector<Ref<IDisposable>> disposables = _disposables.Keys();
    // These copies keep plain objects alive until all have been disposed. The map is cleared
    // beforehand, so a Dispose that disposes another of them through this handler finds nothing
    // registered and none is disposed twice.
    const std::vector<std::shared_ptr<Object>> keptAlive = _disposables.Values();
    _disposables.Clear();
    std::stable_sort(disposables.begin(), disposables.end(), DisposablesComparer);
    std::ranges::for_each(disposables, CallDispose);

    // Newest first. The list is read afresh on each pass, so it may change while an object is
    // being destroyed.
    while (!_instantiatedObjects.empty()) {
        const Ref<GameObject> last = _instantiatedObjects.back();
        _instantiatedObjects.pop_back();
        if (last) {
            last->Destroy();
        }
    }
}

std::vector<Ref<IInitable>> ObjectLifetimeHandler::Enroll(Ref<Object> object) {
    if (const Ref<GameObject> gameObject = object.As<GameObject>()) {
        ForgetTheDestroyed();
        _instantiatedObjects.push_back(gameObject);
        // Order doesn't matter here, since both ways of disposing several objects sort them first.
        for (const Ref<IDisposable>& disposable : gameObject->GetComponentsInChildren<IDisposable>(Inactive::Include)) {
            Register(disposable);
        }
        return CollectSortedComponents<IInitable>(*gameObject, InitablesComparer);
    }
    // Either cast may come out null: registering ignores that, and so does the call to Init.
    Register(object.As<IDisposable>());
    return {object.As<IInitable>()};
}

void ObjectLifetimeHandler::Register(const Ref<IDisposable>& disposable) {
    if (disposable) {
        _disposables.TryAdd(disposable, OwnIfPlain(disposable.Identity().Find()));
    }
}

// Every chip and effect passes through here, so the lists are swept each time they have doubled.
void ObjectLifetimeHandler::ForgetTheDestroyed() {
    constexpr std::size_t SmallestSweep = 64;
    if (_instantiatedObjects.size() < _nextSweepSize) {
        return;
    }
    // Passing null removes just the entries whose object is gone.
    RemoveFromContext(nullptr);
    for (const Ref<IDisposable>& disposable : _disposables.Keys()) {
        if (!disposable.Identity().Exists()) {
            _disposables.Remove(disposable);
        }
    }
    // The limit starts at 0, so the first call sweeps and sets it to 64. If 50 objects survive the
    // sweep at 64, the next one comes at 100; if 10 do, at 64 again.
    _nextSweepSize = std::max(SmallestSweep, 2 * _instantiatedObjects.size());
}

}
