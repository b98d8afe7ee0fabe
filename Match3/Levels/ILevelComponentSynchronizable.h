#pragma once

#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// A board object that the layout stores under its root.
class ILevelComponentSynchronizable : public virtual ISynchronizable {
public:
    virtual std::string UniqueName() const = 0;
    virtual int Order() const = 0;
    /// The whole layout has been read.
    virtual void OnBuildingLevelSynchronized() = 0;
    /// Every object has taken its place.
    virtual void OnLevelBuilt() = 0;
};

}
