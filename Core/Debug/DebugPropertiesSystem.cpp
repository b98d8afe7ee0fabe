/*
 * Maps property names to delegates and raises `PropertyChanged` when an entry is added, removed or
 * reported as changed. The event carries only the name, so a listener calls `GetValue`, which runs
 * the delegate at that moment.
 */
#include "Core/Debug/DebugPropertiesSystem.h"

namespace Kestrane::Core::Runtime::inline Debug {

void DebugPropertiesSystem::RegisterPropertyProvider(const std::string& propertyName,
                                                     const DebugPropertyProviderDelegate& provider) {
    _propertyProviders.Add(propertyName, provider);
    PropertyChanged.Raise(propertyName);
}

// Raises the event even for a name that had no provider, unlike `NotifyPropertyChanged`.
void DebugPropertiesSystem::UnregisterPropertyProvider(const std::string& propertyName) {
    _propertyProviders.Remove(propertyName);
    PropertyChanged.Raise(propertyName);
}

void DebugPropertiesSystem::NotifyPropertyChanged(const std::string& propertyName) const {
    if (_propertyProviders.Contains(propertyName)) {
        PropertyChanged.Raise(propertyName);
    }
}

std::string DebugPropertiesSystem::GetValue(const std::string& propertyName) const {
    const DebugPropertyProviderDelegate* provider = _propertyProviders.Find(propertyName);
    // An expired provider is not called, and its property reads as empty.
    return provider && !provider->IsExpired() ? (*provider)() : "";
}

}
