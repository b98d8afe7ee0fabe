# Language, warnings and code generation, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/compile")

# CMake would mark a precompiled header as a system header, which hides the warnings in our own.
set(CMAKE_PCH_PROLOGUE "")

include_directories("${PROJECT_SOURCE_DIR}")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(
    -Wall -Wextra
    -Wno-missing-field-initializers # leaving members out is the point of designated initialisers
    -ffp-contract=off               # a seed must give the same run in every build
    -pipe)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(
        -Wno-restrict          # GCC 12 reports plain std::string concatenation
        -Wno-subobject-linkage # mistakes a source file in a unity group for a header
        -fpch-preprocess)      # lets ccache see which precompiled header is used
endif()

add_link_options(-fuse-ld=mold)
