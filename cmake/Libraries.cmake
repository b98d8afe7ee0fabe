# The system's libraries. Tools/Setup/packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PUBLIC REQUIRED fmt glm)
pkg_check_modules(DEVICE REQUIRED sdl2 glesv2 egl freetype2 imgui stb openal RapidJSON libzip libmd libpcre2-8)
# Only its header: the engine opens the library itself at the first download, so that it does not slow every start.
pkg_check_modules(TRANSFER REQUIRED libcurl)

# What may show through the engine's headers, and so is there for every layer.
link_libraries(${PUBLIC_LINK_LIBRARIES})

# What only the engine, the tools and the tests may include. The packages' own compiler flags are left out on
# purpose: a target whose flags differ cannot share the precompiled header.
add_library(DeviceLibraries INTERFACE)
target_include_directories(DeviceLibraries SYSTEM INTERFACE ${DEVICE_INCLUDE_DIRS} ${TRANSFER_INCLUDE_DIRS})
target_link_libraries(DeviceLibraries INTERFACE ${DEVICE_LINK_LIBRARIES} ${CMAKE_DL_LIBS})
