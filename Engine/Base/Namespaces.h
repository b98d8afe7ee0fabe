#pragma once

/// Every component's namespace is inline in its layer, and the layers are visible throughout `Kestrane`, so game code
/// names a type without qualifying it. Which layer may *use* which is decided by the includes.
namespace Kestrane {

namespace Engine {}
namespace Core::Runtime {}
namespace Match3::Runtime {}
namespace Game::Runtime {}

using namespace Engine;
using namespace Core::Runtime;
using namespace Match3::Runtime;
using namespace Game::Runtime;

}
