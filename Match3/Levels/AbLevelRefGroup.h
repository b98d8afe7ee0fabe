#pragma once

#include "Core/Core.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompleteChecker;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// One point of progress, named by the level at which each pack reaches it.
class AbLevelRefGroup final : public BaseScriptableObject {
public:
    static void Describe(Type<AbLevelRefGroup>& type);

    /// Any one of its levels will do.
    bool IsCompleted(const LevelCompleteChecker& checker) const;
    bool Contains(const LevelReference& level) const;

private:
    std::vector<LevelReference> _levels;
};

}
