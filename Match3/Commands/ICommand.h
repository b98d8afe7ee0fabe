/*
 * Separates work from whoever runs it: a command is a routine with an id, an executor accepts
 * shared commands, and a provider tells which executor to use.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline Commands {

/// Work on the board that may take several frames.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual const std::string& Id() const = 0;
    virtual Routine Execute() = 0;
};

class ICommandExecutor {
public:
    virtual ~ICommandExecutor() = default;
    virtual void ExecuteCommand(std::shared_ptr<ICommand> command) = 0;
};

class ICommandExecutorProvider {
public:
    virtual ~ICommandExecutorProvider() = default;
    virtual Ref<ICommandExecutor> CommandExecutor() const = 0;
};

}
