#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline General {
class GameConstantsAsset;
}

namespace Kestrane::Game::Runtime::inline VisualScripting {

/// Opens the privacy policy in the browser.
class PrivacyPolicyOpenAction final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PrivacyPolicyOpenAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void OpenPrivacyPolicy() const;

private:
    std::shared_ptr<GameConstantsAsset> _gameConstants;
};

/// Opens the terms of use in the browser.
class TermsOfUsageOpenAction final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<TermsOfUsageOpenAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void OpenTermsOfUsage() const;

private:
    std::shared_ptr<GameConstantsAsset> _gameConstants;
};

/// Opens the licence agreement in the browser; its operation bears the name that the scenes bind.
class EulaOpenAction final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<EulaOpenAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void OpenTermsOfUsage() const;

private:
    std::shared_ptr<GameConstantsAsset> _gameConstants;
};

}
