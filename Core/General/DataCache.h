#pragma once

#include "Engine/Engine.h"

#include <unordered_map>

namespace Kestrane::Core::Runtime::inline General {

/// Scratch results of one evaluation, kept by whatever object worked them out.
class DataCache {
public:
    template <class T>
    void SetData(Ref<Object> key, std::shared_ptr<T> data) {
        if constexpr (std::is_polymorphic_v<T>) {
            _data[key] = Cast<Object>(data);
        } else {
            _data[key] = std::move(data);
        }
    }

    /// Null when the key is missing or holds something else.
    template <class T>
    std::shared_ptr<T> GetData(Ref<Object> key) const {
        using Stored = std::shared_ptr<std::conditional_t<std::is_polymorphic_v<T>, Object, T>>;
        const auto found = _data.find(key);
        const Stored* data = found == _data.end() ? nullptr : std::any_cast<Stored>(&found->second);
        if constexpr (std::is_polymorphic_v<T>) {
            return data ? Cast<T>(*data) : nullptr;
        } else {
            return data ? *data : nullptr;
        }
    }

private:
    std::unordered_map<Ref<Object>, std::any> _data;
};

}
