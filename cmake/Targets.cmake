# How folders of sources become targets.

option(KESTRANE_UNITY "Compile the sources of a folder in small groups" ON)

# A target that only precompiles `header`, for other targets to share.
function(kestrane_precompiled_header name header)
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    # The angle brackets keep the checkout's path out of the generated file, and so out of the cache's keys.
    target_precompile_headers(${name} PRIVATE "<${header}>")
endfunction()

# Sets `result` to generated files that each include at most `limit` of the given sources, all from one folder.
# CMake's own unity files would do, but they hold absolute paths, which no other checkout finds in the cache.
function(kestrane_unity_groups result limit)
    set(folders "")
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders "${folder}")
        list(APPEND "includes_${folder}" "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(groups "")
    foreach(folder IN LISTS folders)
        list(LENGTH "includes_${folder}" count)
        math(EXPR groupCount "(${count} + ${limit} - 1) / ${limit}")
        foreach(number RANGE 1 ${groupCount})
            math(EXPR first "(${number} - 1) * ${count} / ${groupCount}")
            math(EXPR length "${number} * ${count} / ${groupCount} - ${first}")
            list(SUBLIST "includes_${folder}" ${first} ${length} lines)
            list(JOIN lines "" text)
            set(group "${PROJECT_BINARY_DIR}/unity/${folder}/Group${number}.cpp")
            file(CONFIGURE OUTPUT "${group}" CONTENT "${text}")
            list(APPEND groups "${group}")
        endforeach()
    endforeach()
    set(${result} "${groups}" PARENT_SCOPE)
endfunction()

# An object library, or nothing while there are no sources. Types register themselves in static initialisers that
# nothing refers to, so an archive would lose them.
#   FOLDERS      searched recursively
#   EXCEPT       files left out
#   ALONE        files kept out of the unity groups
#   USES         libraries
#   PRECOMPILED  the precompiled header's target
#   GROUP_SIZE   the most files in a unity group
function(kestrane_objects name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED;GROUP_SIZE" "FOLDERS;EXCEPT;ALONE;USES")
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED Precompiled)
    endif()
    if(NOT arg_GROUP_SIZE)
        set(arg_GROUP_SIZE 6) # more would make a one-file change slow to rebuild
    endif()

    set(sources "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found RELATIVE "${PROJECT_SOURCE_DIR}" CONFIGURE_DEPENDS "${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    list(REMOVE_ITEM sources ${arg_EXCEPT} ${arg_ALONE})
    if(KESTRANE_UNITY)
        kestrane_unity_groups(sources ${arg_GROUP_SIZE} ${sources})
    endif()
    foreach(file IN LISTS arg_ALONE)
        file(GLOB found CONFIGURE_DEPENDS "${file}")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()

    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# An executable made of its own OBJECTS and all of those it stands ON, or nothing while it has none of its own.
function(kestrane_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OBJECTS" "ON")
    if(NOT TARGET ${arg_OBJECTS})
        return()
    endif()

    add_executable(${name})
    # Lowest layer first: static initialisers run in this order, and the first copy of an inline function is kept.
    foreach(objects IN LISTS arg_ON arg_OBJECTS)
        if(TARGET ${objects})
            target_link_libraries(${name} PRIVATE ${objects})
        endif()
    endforeach()
    add_dependencies(${name} Content)
endfunction()
