/*
 * Checks an address, announces it through `Opened`, and only then hands it to the system's browser
 * if that is allowed.
 */
#include "Engine/Device/LinkOpener.h"

#include "Engine/Base/Log.h"
#include "Engine/Device/DesktopForm.h"
#include "Engine/Strings/Format.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

namespace Kestrane::Engine {

std::shared_ptr<ILinkOpener> ILinkOpener::CreateDefault() {
    return DesktopForm<DesktopLinkOpener>();
}

void DesktopLinkOpener::Open(const std::string& url) {
    // The desktop would just as readily start whatever program handles a file or another scheme.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning(Format("'{0}' is not a web address and is not opened.", url));
        return;
    }
    Log::Info("Opening " + url);
    // Raised whether or not a browser may start, so listeners learn of each accepted address even
    // when the opening is disallowed or fails.
    Opened.Raise(url);
    if (_isBrowserAllowed && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(Format("Can't open '{0}': {1}", url, SDL_GetError()));
    }
}

}
