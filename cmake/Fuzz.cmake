# Coverage-guided fuzzers of what the game reads from outside: one program for each Tools/Fuzz/*Fuzzer.cpp. Only the
# fuzz preset builds them, since only clang has the fuzzing runtime; its layers are instrumented for it. That preset
# leaves out the function-type check of the undefined-behaviour sanitizer: beside the coverage counters, clang 14
# cannot assemble some of our objects with it ("Cannot represent a difference across sections").

option(KESTRANE_FUZZ "Build the fuzzers of Tools/Fuzz (clang with -fsanitize=fuzzer-no-link)" OFF)

function(kestrane_fuzzers)
    if(NOT KESTRANE_FUZZ)
        return()
    endif()
    file(GLOB fuzzers RELATIVE "${PROJECT_SOURCE_DIR}" CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/Tools/Fuzz/*Fuzzer.cpp")
    foreach(source IN LISTS fuzzers)
        cmake_path(GET source STEM stem)
        string(REGEX REPLACE "([a-z])([A-Z])" "\\1-\\2" name "${stem}")
        string(TOLOWER "${name}" name)
        kestrane_objects(${stem} ALONE ${source} USES DeviceLibraries)
        kestrane_program(${name} OBJECTS ${stem} ON ${ARGN})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    endforeach()
endfunction()
