#include <dlfcn.h>

#include <filesystem>

namespace {

// The software OpenGL driver is loaded and unloaded with every window that a test opens. What it keeps while it is
// loaded would then look to the leak checker like memory that nothing points at, once the library is gone, and
// the checker itself can crash on the missing library. Keeping the driver for the whole run avoids both.
const bool isDriverKept = [] {
    void* const egl = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    Dl_info info{};
    if (egl == nullptr || dladdr(dlsym(egl, "__egl_Main"), &info) == 0 || info.dli_fname == nullptr) {
        return false;
    }
    const std::filesystem::path driver = std::filesystem::path(info.dli_fname).parent_path() / "dri" / "swrast_dri.so";
    return dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

}
