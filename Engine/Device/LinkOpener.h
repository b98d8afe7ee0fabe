#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Services.h"

namespace Kestrane::Engine {

/// Shows a web page to the player: `Services::Get<ILinkOpener>().Open(url)`.
class ILinkOpener {
public:
    static std::shared_ptr<ILinkOpener> CreateDefault();

    virtual ~ILinkOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

/// Takes web addresses only; anything else is logged and dropped. It starts no browser unless the host allows it, which
/// only the real game's does.
class DesktopLinkOpener final : public ILinkOpener {
public:
    void Open(const std::string& url) override;
    void AllowBrowser() { _isBrowserAllowed = true; }

    Event<const std::string&> Opened;

private:
    bool _isBrowserAllowed = false;
};

}
