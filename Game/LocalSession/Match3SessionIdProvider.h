#pragma once

#include "Core/Core.h"
#include "Game/LocalSession/EmptyGuid.h"

namespace Kestrane::Game::Runtime::inline LocalSession {

/// Gives each load of the level scene an id of its own.
class Match3SessionIdProvider final : public BaseBehaviour, public virtual IInitable, public virtual IDisposable {
public:
    void Init() override;
    void Dispose() override { _guid = EmptyGuid; }

    const std::string& GUID() const { return _guid; }

private:
    std::string _guid{EmptyGuid};
};

}
