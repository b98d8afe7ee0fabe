#pragma once

#include "Engine/Strings/Guid.h"
#include "Match3/Commands/ICommand.h"

namespace Kestrane::Match3::Runtime::inline Commands {

/// A command with a unique id of its own.
class BaseCommand : public Object, public ICommand {
public:
    const std::string& Id() const final { return _id; }

private:
    std::string _id = Guid::New();
};

}
