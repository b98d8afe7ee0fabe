# Test programs, and how CTest runs them.

enable_testing()

# Test bodies run once, so optimising them would cost far more time than it saves.
set(KESTRANE_TEST_OPTIONS -O0)

function(kestrane_test_objects name)
    kestrane_objects(${name} ${ARGN} PRECOMPILED PrecompiledTests GROUP_SIZE 4
        USES DeviceLibraries CLI11::CLI11 GTest::gtest_main GTest::gmock)
    if(TARGET ${name})
        target_compile_options(${name} PRIVATE ${KESTRANE_TEST_OPTIONS})
    endif()
endfunction()

# What every test program shares: a precompiled header and the sources in `folder`.
function(kestrane_test_support folder)
    kestrane_precompiled_header(PrecompiledTests cmake/PrecompiledTests.h)
    target_link_libraries(PrecompiledTests PRIVATE GTest::gmock)
    target_compile_options(PrecompiledTests PRIVATE ${KESTRANE_TEST_OPTIONS})

    kestrane_test_objects(TestSupport FOLDERS ${folder} ALONE ${folder}/SourceDirectory.cpp)
    # Only one file sees the checkout's path, so that the others are the same in every checkout.
    set_property(SOURCE ${folder}/SourceDirectory.cpp PROPERTY COMPILE_DEFINITIONS
        KESTRANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# A GoogleTest program of the sources in FOLDERS, which CTest runs as SHARDS parallel processes.
#   ALONE  a test filter for those that play in real time on a display of their own: they run in one more process,
#          while nothing else does, so that a busy machine cannot make them miss what they wait for
function(kestrane_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;ALONE" "FOLDERS;ON")
    kestrane_test_objects(${name}-objects FOLDERS ${arg_FOLDERS})
    kestrane_program(${name} OBJECTS ${name}-objects ON ${arg_ON} TestSupport)
    if(NOT TARGET ${name})
        return()
    endif()

    set(filter "")
    if(arg_ALONE)
        set(filter "--gtest_filter=-${arg_ALONE}")
        add_test(NAME ${name}.alone COMMAND ${name} --gtest_brief=1 "--gtest_filter=${arg_ALONE}")
        set_property(TEST ${name}.alone PROPERTY RUN_SERIAL TRUE)
    endif()
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1 ${filter})
        set_property(TEST ${name}.${shard} PROPERTY ENVIRONMENT
            GTEST_TOTAL_SHARDS=${arg_SHARDS} GTEST_SHARD_INDEX=${shard})
    endforeach()
endfunction()

# The unittest modules in `folder`.
function(kestrane_python_tests name folder)
    file(GLOB modules CONFIGURE_DEPENDS "${folder}/test*.py")
    if(modules)
        add_test(NAME ${name}
            COMMAND "${KESTRANE_PYTHON}" -m unittest discover --start-directory ${folder}
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    endif()
endfunction()

# What must survive kills, a full disk, a read-only data folder and things that stand in the way of its files, played
# through `playtest`. The kill tool runs in its short seeded form here; its long form is the same script with more
# kills.
function(kestrane_save_safety_tests playtest)
    if(NOT TARGET ${playtest})
        return()
    endif()
    add_test(NAME save-kills
        COMMAND "${KESTRANE_PYTHON}" Tools/SaveSafety/kill.py --playtest $<TARGET_FILE:${playtest}> --kills 15 --seed 1
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    foreach(case unwritable things-in-the-way)
        string(REPLACE "-" "_" module ${case})
        add_test(NAME save-${case}
            COMMAND "${KESTRANE_PYTHON}" -m unittest discover --start-directory Tests/Tools/SaveSafety
                --pattern "test_${module}*.py"
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
        set_property(TEST save-${case} PROPERTY ENVIRONMENT KESTRANE_PLAYTEST=$<TARGET_FILE:${playtest}>)
    endforeach()
endfunction()
