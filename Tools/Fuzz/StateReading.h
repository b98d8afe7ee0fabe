#pragma once

#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/SynchronizationExtensions.h"
#include "Core/Synchronization/Synchronizers.h"

#include <cstdio>
#include <cstdlib>

/// What the save and layout fuzzers share: reading a tree the way the game's members do, with every kind of read at
/// every key, and writing it back.
namespace Kestrane::Fuzz {

using namespace Kestrane::Core::Runtime;

/// Stops the run, as a sanitizer report would, when a property of the readers does not hold.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

/// Runs one read. A typed error is the reader refusing bad data, which is its job; anything else escapes.
inline void Refusable(auto&& read) {
    try {
        read();
    } catch (const Error&) {
    }
}

/// Reads each key of the current dictionary as every kind of value, and goes into what is a container.
inline void ReadEveryKey(State& state, const DictionaryNode& dictionary, int depth);

inline void ReadEveryElement(State& state, const ListNode& list, int depth) {
    for (const NodePtr& element : list) {
        if (const auto* inner = dynamic_cast<const DictionaryNode*>(element.get())) {
            Refusable([&] {
                state.BeginDictionaryElement();
                ReadEveryKey(state, *inner, depth + 1);
                state.EndDictionaryElement();
            });
        } else if (const auto* innerList = dynamic_cast<const ListNode*>(element.get())) {
            Refusable([&] {
                state.BeginListElement();
                ReadEveryElement(state, *innerList, depth + 1);
                state.EndListElement();
            });
        } else {
            std::string text;
            Refusable([&] { state.SyncStringElement(text); });
        }
    }
}

inline void ReadEveryKey(State& state, const DictionaryNode& dictionary, int depth) {
    if (depth > 64) {
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [id, child] : dictionary) {
        keys.push_back(id);
    }
    for (const std::string& id : keys) {
        bool flag = false;
        int number = 0;
        float real = 0;
        std::string text;
        std::optional<std::string> optionalText;
        DateTime date;
        TimeSpan span;
        Vector2 vector;
        Vector2Int cell;
        std::vector<std::string> texts;
        std::vector<int> numbers;
        std::vector<float> reals;
        std::map<std::string, int> counts;
        std::map<std::string, std::string> names;
        Refusable([&] { state.SyncBool(id, flag); });
        Refusable([&] { state.SyncInt(id, number, 7); });
        Refusable([&] { state.SyncFloat(id, real); });
        Refusable([&] { state.SyncString(id, text); });
        Refusable([&] { state.SyncString(id, optionalText); });
        Refusable([&] { SynchronizationExtensions::SyncDateTime(state, id, date); });
        Refusable([&] { SynchronizationExtensions::SyncTimeTicks(state, id, span); });
        Refusable([&] { SynchronizationExtensions::SyncVector2(state, id, vector); });
        Refusable([&] { state.SyncObject(id, cell, Vector2IntSynchronizer()); });
        Refusable([&] { state.SyncStringList(id, texts, true); });
        Refusable([&] { state.SyncIntList(id, numbers, true); });
        Refusable([&] { state.SyncFloatList(id, reals, false); });
        Refusable([&] { state.SyncIntDictionary(id, counts, true); });
        Refusable([&] { state.SyncStringDictionary(id, names, false); });
        Refusable([&] { (void)SynchronizationExtensions::GetDateTime(dictionary, id); });
        const NodePtr child = dictionary.FindNode(id);
        if (const auto* inner = dynamic_cast<const DictionaryNode*>(child.get())) {
            Refusable([&] {
                state.BeginDictionary(id);
                ReadEveryKey(state, *inner, depth + 1);
                state.EndDictionary();
            });
        } else if (const auto* list = dynamic_cast<const ListNode*>(child.get())) {
            Refusable([&] {
                state.BeginList(id);
                ReadEveryElement(state, *list, depth + 1);
                state.EndList();
            });
        }
    }
}

/// Parses `bytes` as a stored file is parsed; what the game writes of the tree must read back as the same text.
inline std::shared_ptr<DictionaryNode> ReadTree(std::string bytes) {
    JsonNodeSerializer serializer;
    NodePtr root;
    try {
        MemoryStream stream(std::move(bytes));
        root = serializer.Deserialize(stream);
    } catch (const Error&) {
        return nullptr;
    }
    auto dictionary = std::dynamic_pointer_cast<DictionaryNode>(root);
    if (!dictionary) {
        return nullptr;
    }
    const std::string written = serializer.Serialize(root);
    NodePtr reread;
    try {
        reread = serializer.Deserialize(written);
    } catch (const Error& error) {
        Fail("What the game wrote of a tree it read cannot be read back: " + std::string(error.what()) + "\n" +
             written);
    }
    if (serializer.Serialize(reread) != written) {
        Fail("A written tree reads back as another:\n" + written + "\n" + serializer.Serialize(reread));
    }
    return dictionary;
}

/// Reads the whole tree through a loading state.
inline void ReadThroughState(const std::shared_ptr<DictionaryNode>& root) {
    DeserializationState state(root);
    ReadEveryKey(state, *root, 0);
}

}
