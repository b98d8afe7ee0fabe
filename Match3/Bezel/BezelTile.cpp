/*
 * Chooses which sprite a border tile shows, from its default and any additional ones.
 */
#include "Match3/Bezel/BezelTile.h"

#include "Engine/Randomness/Random.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

KESTRANE_TYPE(BezelTile);

void BezelTile::Describe(Type<BezelTile>& type) {
    type.Is<Tile>()
        .Field("_cornerType", &BezelTile::_cornerType)
        .Field("_defaultSprite", &BezelTile::_defaultSprite)
        .Field("_additionalSprites", &BezelTile::_additionalSprites);
}

std::shared_ptr<Sprite> BezelTile::PickSprite() const {
    const int count = static_cast<int>(_additionalSprites.size());
    // An index equal to the count stands for the default sprite. With no additional sprites both
    // are 0, so the default is taken without a random draw.
    const int index = count == 0 ? 0 : Random::Range(0, count + 1);
    return index == count ? _defaultSprite : _additionalSprites[index];
}

}
