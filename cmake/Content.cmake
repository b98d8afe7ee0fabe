# The content that the executables find beside themselves. What is generated is shared by all presets.

set(KESTRANE_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python 3 with NumPy and Pillow")
set(KESTRANE_FONTS /usr/share/fonts/truetype/quicksand CACHE PATH "The folder of the Quicksand fonts")

block()
    set(generated "${PROJECT_SOURCE_DIR}/build/generated")
    set(links "${PROJECT_BINARY_DIR}/Content")
    file(MAKE_DIRECTORY "${generated}" "${links}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/Content" "${links}/Authored" SYMBOLIC)
    file(CREATE_LINK "${generated}" "${links}/Generated" SYMBOLIC)
    file(CREATE_LINK "${KESTRANE_FONTS}" "${links}/Fonts" SYMBOLIC)

    # Always run: the script itself knows what is out of date. The lock keeps two presets from writing at once.
    add_custom_target(Content ALL
        COMMAND flock "${generated}.lock" "${KESTRANE_PYTHON}" Tools/ContentBuild/build_content.py Content "${generated}"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "Building content"
        VERBATIM)
endblock()
