#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Canvases {
class ScreenController;
}

namespace Kestrane::Core::Runtime::inline Debug {

class DebugPropertiesSystem;

// The built-in sections of the debug states. Each registers itself as it is injected.

class SystemInfoDebugWriter final : public Object, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Write(std::string& text) const;

    std::shared_ptr<ScreenController> _screen;
};

/// Registers only if the build has a manifest.
class BuildInfoDebugWriter final : public Object, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Write(std::string& text) const;

    std::vector<std::pair<std::string, std::string>> _parameters;
};

class PropertiesDebugWriter final : public Object, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void Write(std::string& text) const;

    std::shared_ptr<DebugPropertiesSystem> _debugPropertiesSystem;
};

}
