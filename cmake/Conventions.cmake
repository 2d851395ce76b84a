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

# xtms_module_folder(<target> [TAG <trace tag>] SOURCES <file>... [USES <target>...])
#
# One folder of the module: a static library that ends up inside libxtms_halvo_server.so.
function(xtms_module_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TAG" "SOURCES;USES")
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC xtms_assertions ${ARG_USES})
    if(ARG_TAG)
        target_compile_definitions(${target} PRIVATE VEK_TRACE_TAG="${ARG_TAG}")
    endif()
endfunction()
