#pragma once

#include "Core/Synchronization/Node.h"

#include <string_view>

namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilderOriginsFactory;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Reads a level's layout document as the build stages take it, so that a layout they cannot use is turned away with
/// the field at fault before a board is built from it, and not found out on an empty board.
///
/// A key that is missing keeps what the scene gave its stage, and a key that no stage reads is left alone; a value of
/// the wrong kind where a stage reads one is an error. Every error names the field as a path from the top of the
/// document ("GenerationSystem.rules[0].Object.Stage").
class LevelLayoutReader {
public:
    /// The document, or null for an empty text, whose board is the scene's own. Throws `FormatError`.
    static std::shared_ptr<DictionaryNode> Read(std::string_view layout);

    /// Throws `FormatError` unless the board has cells, each origin id names a template that carries what is placed
    /// or generated there, and every member under a root's "children" is one that its template reads.
    static void CheckPieces(const DictionaryNode& layout, const LevelBuilderOriginsFactory& origins);
};

}
