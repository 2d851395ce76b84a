# Language level, warnings and output layout, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The build tree is laid out like an installation, so the host finds its files the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")

add_compile_options(
    -Wall -Wextra -Wpedantic -Werror
    -Wconversion -Wno-sign-conversion -Wshadow -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual
    -Wformat=2 -Wno-format-zero-length
    # g++ 12 sees overlapping copies in plain std::string concatenation (GCC bug 105329).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
)

# xtms_include_folder(<target> <name> [<folder>])
#
# Lets the target, and whatever uses it, include the headers of <folder> (the current source folder by default) as
# "<name>/…", and no other folder. Each target has an include root of its own in the build tree, which holds only a link
# of that name to the folder: a root shared by several folders, such as the top of the tree, would let any of them
# include any other, and an include against the layers would build.
function(xtms_include_folder target name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    endif()
    set(root ${PROJECT_BINARY_DIR}/headers/${target})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# xtms_module_folder(<target> [TAG <trace tag>] SOURCES <file>... [USES <target>...])
#
# One folder of the module: a static library that ends up inside libxtms_halvo_server.so. Its headers are included by
# the folder's path below server/src, or below the top for the folders beside server/: "engine/vorn.h",
# "fileutils/src/fileutils.h". It sees only its own headers and those of what it uses. Each header, those beside the
# sources, is also compiled on its own with what the folder uses, so that one that only the folders above include
# cannot include them either.
function(xtms_module_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TAG" "SOURCES;USES")
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC xtms_assertions ${ARG_USES})
    if(ARG_TAG)
        target_compile_definitions(${target} PRIVATE VEK_TRACE_TAG="${ARG_TAG}")
    endif()

    set(base ${PROJECT_SOURCE_DIR}/server/src)
    cmake_path(IS_PREFIX base ${CMAKE_CURRENT_SOURCE_DIR} inServer)
    if(NOT inServer)
        set(base ${PROJECT_SOURCE_DIR})
    endif()
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${base} OUTPUT_VARIABLE name)
    xtms_include_folder(${target} ${name})

    set(headers)
    foreach(source IN LISTS ARG_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND headers ${found})
    endforeach()
    list(REMOVE_DUPLICATES headers)
    set(root ${PROJECT_BINARY_DIR}/headers/${target})
    list(TRANSFORM headers PREPEND ${root}/${name}/)
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${root} FILES ${headers})
    set_target_properties(${target} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
endfunction()
