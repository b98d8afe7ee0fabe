#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Debug {

/// Named facts about the running game, each worked out when it is asked for.
class DebugPropertiesSystem final : public Object {
public:
    using DebugPropertyProviderDelegate = Delegate<std::string()>;

    /// Throws `ArgumentError` if the name is taken.
    void RegisterPropertyProvider(const std::string& propertyName, const DebugPropertyProviderDelegate& provider);
    void UnregisterPropertyProvider(const std::string& propertyName);
    void NotifyPropertyChanged(const std::string& propertyName) const;

    /// Empty for a name without a provider.
    std::string GetValue(const std::string& propertyName) const;
    std::vector<std::string> PropertyNames() const { return _propertyProviders.Keys(); }

    Event<const std::string&> PropertyChanged;

private:
    OrderedMap<std::string, DebugPropertyProviderDelegate> _propertyProviders;
};

}
