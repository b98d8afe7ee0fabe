/*
 * Bundles a level with its id, index and pack in an object without setters, so moving to another
 * level takes a new one.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/LevelPack.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// The level being played, and its place in its pack.
class CurrentLevelInfo final : public Object {
public:
    CurrentLevelInfo(std::string id, int index, std::shared_ptr<Level> level, std::shared_ptr<LevelPack> pack)
        : _id(std::move(id)), _index(index), _level(std::move(level)), _pack(std::move(pack)) {}

    const std::string& Id() const { return _id; }
    int Index() const { return _index; }
    const std::shared_ptr<Level>& GetLevel() const { return _level; }
    const std::shared_ptr<LevelPack>& Pack() const { return _pack; }

private:
    std::string _id;
    int _index;
    // Shared ownership keeps the level alive as long as this object exists; the level itself can
    // still be changed through the pointer.
    std::shared_ptr<Level> _level;
    std::shared_ptr<LevelPack> _pack;
};

}
