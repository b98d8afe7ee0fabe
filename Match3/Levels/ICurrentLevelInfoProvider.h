#pragma once

#include "Match3/Levels/CurrentLevelInfo.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
}

namespace Kestrane::Match3::Runtime::inline Levels {

class ICurrentLevelInfoProvider {
public:
    virtual ~ICurrentLevelInfoProvider() = default;

    /// Null until a level has been prepared.
    virtual std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const = 0;
    virtual LevelReference CurrentLevelReference() const = 0;

    /// Throws `NullReferenceError` until a level has been prepared.
    const Level& CurrentLevel() const { return Required(Required(GetCurrentLevelInfo()).GetLevel()); }
};

}
