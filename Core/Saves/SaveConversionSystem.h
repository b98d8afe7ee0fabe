#pragma once

#include "Core/Saves/IConvertersFactory.h"

namespace Kestrane::Core::Runtime::inline Saves {

/// Brings saves that an older version of the game wrote up to this one, before any group loads.
class SaveConversionSystem final : public Object {
public:
    SaveConversionSystem(Ref<SaveManager> saveManager, std::shared_ptr<IConvertersFactory> convertersFactory);

    /// Writes nothing unless every step succeeds. Saves of a newer version are reported and left as they are.
    void ConvertSaves(const std::vector<SaveManager::Group>& groups);
    /// Whether the saves in `folder`, or else in the save folder, are no newer than the game.
    bool CheckSavesCompatible(IFileFolder* folder = nullptr) const;

private:
    struct VersionFile {
        std::shared_ptr<DictionaryNode> node;
        Version saveVersion;
    };

    VersionFile ReadVersionNode(IFileFolder* folder) const;
    VersionFile ReadOwnVersionNode() const;
    void RunConverters(std::vector<std::shared_ptr<ISaveConverter>> converters,
                       const std::vector<SaveManager::Group>& groups);

    Ref<SaveManager> _saveManager;
    std::shared_ptr<IConvertersFactory> _convertersFactory;
};

}
