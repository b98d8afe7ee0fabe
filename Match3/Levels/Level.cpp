/*
 * Describes a level's serialized fields and, once they are filled, turns the layout text into a
 * checked document.
 */
#include "Match3/Levels/Level.h"

#include "Match3/Levels/LevelDifficulty.h"
#include "Match3/Levels/LevelLayoutReader.h"
#include "Match3/Requirements/Requirement.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(Level);

void Level::Describe(Type<Level>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_difficulty", &Level::_difficulty)
        .Field("_randomSeeds", &Level::_randomSeeds)
        .Field("_goals", &Level::_goals)
        .Field("_limitations", &Level::_limitations)
        .Field("_levelLayout", &Level::_levelLayout);
}

void Level::OnAfterDeserialize() {
    try {
        std::shared_ptr<DictionaryNode> layout = LevelLayoutReader::Read(_levelLayout);
        if (layout) {
            LevelLayoutReader::Check(*this, layout);
        }
        // Stored only after the check has passed, so a failed check leaves the member as it was.
        _layoutDocument = std::move(layout);
    } catch (const Error& error) {
        // Only failures of type Error are rewrapped under the field's name; other exceptions pass
        // through unchanged.
        throw LayoutError(error);
    }
}

FormatError Level::LayoutError(const Error& error) {
    return FormatError(fmt::format("_levelLayout: the level's layout cannot be read: {}", error.what()));
}

}
