#pragma once

// The bodies of `State`'s templates. Include "Core/Synchronization/State.h" instead.

namespace Kestrane::Core::Runtime::inline Synchronization {

template <class T>
void State::SyncObject(Id id, T& value, const std::type_identity_t<T>& defaultValue, auto&& synchronizer) {
    const Slot slot = Key(id);
    if (IsLoading() && !Find(slot)) {
        value = defaultValue;
    } else if (IsLoading() || !SyncForms::AreEqual(value, defaultValue)) {
        SyncEntry(slot, value, synchronizer);
    }
}

void State::Within(Slot slot, Kind kind, auto&& body) {
    const std::size_t depth = _levels.size();
    Open(slot, kind);
    _levels.back().isHeld = true;
    try {
        body();
        if (_levels.size() != depth + 1) {
            ThrowContainerMethodsPairingException();
        }
    } catch (...) {
        // The innermost container that a failure leaves knows its field best.
        if (!_fieldAtFault) {
            _fieldAtFault = FieldPath();
        }
        CloseDownTo(depth);
        throw;
    }
    CloseDownTo(depth);
}

template <class T, class V>
void State::SyncEntry(Slot slot, T& value, SyncForms::Plain<V> /*form*/) {
    Pass(slot);
    if (!IsLoading()) {
        Store(slot, MakeValueNode<V>(value));
    } else if (Find(slot)) {
        value = slot.id ? CurrentDictionary()->GetValue<V>(*slot.id) : CurrentList()->GetValue<V>(slot.position);
    }
}

template <class T>
void State::SyncEntry(Slot slot, T& object, SyncForms::InPlace /*form*/) {
    CheckNotNull(SyncForms::IsNull(object));
    Within(slot, Kind::Dictionary, [&] { SyncForms::Target(object).Sync(*this); });
}

template <class T, class Form>
void State::SyncEntry(Slot slot, T& value, Form& form) requires(!std::is_empty_v<Form> || std::invocable<Form&>) {
    SyncWith(slot, value, SyncForms::Target(form));
}

template <class T, class V>
void State::SyncWith(Slot slot, T& value, ISynchronizer<V>& synchronizer) {
    Pass(slot);
    if (!IsLoading()) {
        Store(slot, synchronizer.Serialize(value));
    } else if (const NodePtr node = Find(slot)) {
        value = synchronizer.Deserialize(node);
    }
}

template <class T, class V>
void State::SyncWith(Slot slot, T& object, ISynchronizationFactory<V>& factory) {
    if (!Probe(slot, Kind::Dictionary)) {
        return;
    }
    Within(slot, Kind::Dictionary, [&] {
        if (IsLoading()) {
            object = factory.Deserialize(CurrentDictionary()->GetNode("Factory"));
        } else {
            Store(Key("Factory"), factory.Serialize(object));
        }
        if (object) {
            SyncObject("Object", object);
        }
    });
}

template <class T>
void State::SyncWith(Slot slot, T& object, std::invocable auto& creator) {
    if (!IsLoading()) {
        SyncForms::IsNull(object) ? Store(slot, std::make_shared<NullNode>())
                                  : SyncEntry(slot, object, SyncForms::InPlace());
    } else if (IsSavedAsNull(slot)) {
        Pass(slot);
        object = T{};
    } else if (Find(slot)) {
        object = creator();
        SyncEntry(slot, object, SyncForms::InPlace());
    }
}

void State::SyncValueContainer(Slot slot, Kind kind, auto& container, bool canResize, auto&& syncContent) {
    if (!IsLoading() && SyncForms::IsNull(container)) {
        Store(slot, std::make_shared<NullNode>());
        return;
    }
    if (IsLoading() && IsSavedAsNull(slot)) {
        Pass(slot);
        if (!canResize) {
            Fail(" Can't deserialize container with null data  while isResizeAllowed is false.");
        }
        container = {};
        return;
    }
    Within(slot, kind, [&] {
        if (SyncForms::IsNull(container) && !canResize) {
            Fail(" Can't deserialize nulled container while isResizeAllowed is false.");
        }
        if (_levels.back().node) {
            if constexpr (requires { container.has_value(); }) {
                if (!container) {
                    container.emplace();
                }
            }
            syncContent(SyncForms::Target(container));
        }
    });
}

template <class V>
void State::SyncValueList(Slot slot, auto& list, bool canResize) {
    SyncValueContainer(slot, Kind::List, list, canResize,
                       [&](auto& values) { SyncElements(values, SyncForms::Plain<V>(), canResize); });
}

template <class V>
void State::SyncValueMap(Slot slot, auto& map, bool canResize) {
    SyncValueContainer(slot, Kind::Dictionary, map, canResize, [&](auto& values) {
        if (IsLoading() && !canResize) {
            for (auto& [key, value] : values) {
                SyncObject(key, value, V{}, SyncForms::Plain<V>());
            }
        } else {
            TextKeySynchronizer keys;
            SyncMembers(values, keys, SyncForms::Plain<V>());
        }
    });
}

void State::SyncListInPlace(Slot slot, auto& objects) {
    for (const auto& object : objects) {
        CheckNotNull(SyncForms::IsNull(object));
    }
    Within(slot, Kind::List, [&] {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            SyncObjectElement(objects[i]);
        }
    });
}

void State::SyncMapInPlace(Slot slot, auto& objects) {
    for (const auto& entry : objects) {
        CheckNotNull(SyncForms::IsNull(entry.second));
    }
    Within(slot, Kind::Dictionary, [&] {
        for (const std::string& key : SyncForms::Keys(objects)) {
            // Under an id, an entry that was not saved is left alone; as an element, its fields take their defaults.
            if (!IsLoading() || !slot.id || Find(Key(key))) {
                SyncObject(key, objects[key]);
            }
        }
    });
}

void State::SyncList(Slot slot, auto& list, auto&& form) {
    if (Probe(slot, Kind::List)) {
        Within(slot, Kind::List, [&] { SyncElements(list, form, true); });
    }
}

void State::SyncCollection(Slot slot, auto& collection, auto&& form) {
    if (!Probe(slot, Kind::List)) {
        return;
    }
    std::vector<std::remove_cvref_t<decltype(*collection.begin())>> values(collection.begin(), collection.end());
    SyncList(slot, values, form);
    if (IsLoading()) {
        SyncForms::Clear(collection);
        for (const auto& value : values) {
            SyncForms::Add(collection, value);
        }
    }
}

void State::SyncMap(Slot slot, auto& map, auto&& keys, auto&& form) {
    if (Probe(slot, Kind::Dictionary)) {
        Within(slot, Kind::Dictionary, [&] { SyncMembers(map, SyncForms::Target(keys), form); });
    }
}

template <class List>
void State::SyncElements(List& list, auto&& form, [[maybe_unused]] bool canResize) {
    using T = typename List::value_type;
    if (!IsLoading()) {
        for (T value : list) {
            SyncEntry(Element(), value, form);
        }
        return;
    }
    const auto savedCount = static_cast<std::size_t>(CurrentList()->Count());
    if constexpr (requires { list.assign(savedCount, T{}); }) {
        if (canResize && list.size() != savedCount) {
            list.assign(savedCount, T{});
        }
    }
    for (std::size_t i = 0; i < savedCount && i < list.size(); ++i) {
        T value{};
        SyncEntry(Element(), value, form);
        list[i] = std::move(value);
    }
}

template <class Map, class Keys>
void State::SyncMembers(Map& map, Keys& keys, auto&& form) {
    IKeySynchronizer<typename Map::key_type>& keySynchronizer = keys;
    if (!IsLoading()) {
        for (const auto& key : SyncForms::Keys(map)) {
            SyncObject(keySynchronizer.SerializeKey(key), map[key], form);
        }
        return;
    }
    // With a key synchronizer of the caller's, a saved null stands for no value, whatever the form would make of it.
    constexpr bool SkipsNulls = !std::same_as<Keys, TextKeySynchronizer>;
    SyncForms::Clear(map);
    for (const auto& [id, child] : *CurrentDictionary()) {
        const auto key = keySynchronizer.DeserializeKey(id);
        typename Map::mapped_type value{};
        if (!SkipsNulls || !IsSavedAsNull(Key(id))) {
            SyncObject(id, value, form);
        }
        map[key] = std::move(value);
    }
}

}
