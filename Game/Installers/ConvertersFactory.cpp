/*
 * Picks the save converters a version step needs, in stored order, calling a converter's maker
 * only when it is picked.
 */
#include "Game/Installers/ConvertersFactory.h"

namespace Kestrane::Game::Runtime::inline Installers {

std::vector<std::shared_ptr<ISaveConverter>> ConvertersFactory::CreateConverters(const Version& saveVersion,
                                                                                 const Version& targetVersion) {
    std::vector<std::shared_ptr<ISaveConverter>> converters;
    for (const auto& [version, make] : _versionConvertersMap) {
        // From 1.0 to 1.2, converters of 1.1 and 1.2 are taken but not that of 1.0, whose form the
        // save already has.
        if (version > saveVersion && version <= targetVersion) {
            converters.push_back(make());
        }
    }
    return converters;
}

}
