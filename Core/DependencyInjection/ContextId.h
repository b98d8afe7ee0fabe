#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// The name by which a context is known.
class ContextId : public Object {
public:
    explicit ContextId(std::string id) : _id(std::move(id)) {}

    static std::shared_ptr<ContextId> Unknown();

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

/// The scene's name and a number that no other scene context of the run has, as "Meta[0]".
class SceneContextId final : public ContextId {
public:
    explicit SceneContextId(const Scene& scene);
};

}
