#pragma once

#include "Core/Saves/IConvertersFactory.h"
#include "Core/Saves/ISaveConverter.h"
#include "Core/Saves/Version.h"

#include <map>

namespace Kestrane::Game::Runtime::inline Installers {

/// The steps that bring an older save up to this build's version. This build needs none, so older saves are read as
/// they are.
class ConvertersFactory final : public Object, public IConvertersFactory {
public:
    using ConverterMaker = std::shared_ptr<ISaveConverter> (*)();

    /// Each converter whose version is above the save's and not above the target, in the map's order.
    std::vector<std::shared_ptr<ISaveConverter>> CreateConverters(const Version& saveVersion,
                                                                  const Version& targetVersion) override;

private:
    std::vector<std::pair<Version, ConverterMaker>> _versionConvertersMap;
};

}
