#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>

/// Where the saves, the preferences and everything else that outlives a run are kept.
namespace Kestrane::Engine::DataFolder {

/// "$XDG_DATA_HOME/kestrane", or its usual place under the home folder.
std::string PlayerDefault();
/// Creates the folder if need be and returns its absolute path. Throws `IoError` when it cannot be read; logs an
/// error when it cannot be written to, since play goes on without saving.
std::string Prepare(const std::string& path);

/// The running application's folder.
std::string Path();
std::string PathOf(const std::string& name);

}
