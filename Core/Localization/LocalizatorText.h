#pragma once

#include "Core/Localization/LocalizatorBase.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Core::Runtime::inline Localization {

/// Keeps a text in the player's language. Without a translation, the authored text stays.
class BaseTextLocalizator : public LocalizatorBase {
public:
    static void Describe(Type<BaseTextLocalizator>& type);

    void Localize();
    /// For a text that code reuses: fills it from this key now and at each change of language.
    void SetTextKey(std::shared_ptr<LocalizationKey> key);

protected:
    void InitInternal() override;

private:
    void Awake() override;
    void OnLocalizationChanged() override { Localize(); }

    Ref<Text> _textComponent;
    std::shared_ptr<LocalizationKey> _textKey;
    bool _hasWoken = false;
};

// One text component serves for both.
class LocalizatorRichText final : public BaseTextLocalizator {};
class LocalizatorUIText final : public BaseTextLocalizator {};

}
