#pragma once

#include "Core/Synchronization/Node.h"
#include "Engine/Engine.h"

#include <string_view>

namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class GenerationSystem;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTagContainer;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
class LevelBuilderOriginsFactory;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Reads a level's layout document and checks it by the build stages' own reading, so that a layout they cannot use
/// is turned away with the field at fault before a board is built from it, and not found out on an empty board.
///
/// The check runs each stage's `Sync` on a stage of its defaults that no scene holds, and each piece that a stage
/// places is a sleeping copy of its template, which reads its fields as on the board but never wakes or plays. A key
/// that is missing keeps the default and a key that no stage reads is left alone, as on the board. Every error names
/// the field as a path from the top of the document ("GenerationSystem.rules[0].Object.Stage").
class LevelLayoutReader {
public:
    /// What the board's scene gives the stages and the pieces, and the check reads them with too.
    static constexpr const char* OriginsPath = "Board/Origins";
    static constexpr const char* TagsPath = "Board/AllTags";

    /// The document, or null for an empty text, whose board is the scene's own. Throws `FormatError` for a text that
    /// is no JSON object.
    static std::shared_ptr<DictionaryNode> Read(std::string_view layout);

    /// Reads the document as the stages do. Throws `FormatError`, naming the field, for what a stage or a piece
    /// cannot read.
    static void Check(Level& level, const std::shared_ptr<DictionaryNode>& layout);

    /// Throws `FormatError` unless the board has cells, each origin id names a template that carries what is placed
    /// or generated there, and every member under a root's "children" is one that its template reads.
    static void CheckPieces(const DictionaryNode& layout, const LevelBuilderOriginsFactory& origins);

    /// While a check runs, what the pieces that it places read with in the place of the scene's services; null
    /// otherwise.
    static std::shared_ptr<LevelBuilderOriginsFactory> CheckedOrigins();
    static std::shared_ptr<ChipTagContainer> CheckedTags();
    static Ref<GenerationSystem> CheckedGeneration();
};

}
