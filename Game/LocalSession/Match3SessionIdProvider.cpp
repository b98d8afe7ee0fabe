/*
 * Draws a new GUID at Init, which serves as the id until Dispose resets it.
 */
#include "Game/LocalSession/Match3SessionIdProvider.h"

#include "Engine/Strings/Guid.h"

namespace Kestrane::Game::Runtime::inline LocalSession {

KESTRANE_TYPE(Match3SessionIdProvider, BaseBehaviour, IInitable, IDisposable);

void Match3SessionIdProvider::Init() {
    _guid = Guid::New();
}

}
