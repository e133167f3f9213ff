# Sets `variable` to the C++ sources below the given folders.
function(vexel_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vexel_library(<name> FOLDERS <folder>... [EXCLUDE <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
function(vexel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "FOLDERS;PUBLIC;PRIVATE")
    vexel_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Precompiles the common standard headers, and any given ones. Our own headers stay out: they change too often.
function(vexel_precompile name)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
        <optional> <random> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
