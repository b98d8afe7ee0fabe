/*
 * Lets a plain callable stand where an `IDisposable` is wanted: the constructor moves it in, and
 * disposal runs it synchronously.
 */
#pragma once

#include "Core/ObjectLifetime/IDisposable.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Calls its action at every `Dispose`.
class DisposableAction final : public Object, public virtual IDisposable {
public:
    explicit DisposableAction(Action<> action) : _action(std::move(action)) {}

    void Dispose() override { _action(); }

private:
    Action<> _action;
};

}
