# Sets `out` to the C++ sources below a folder of the project.
function(zq_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes the target <folder>_headers. Includes are written from the project's root, yet the root is on
# no include path: a target sees only the folders it links, so a wrong arrow fails to compile.
function(zq_headers folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    add_library(${folder}_headers INTERFACE)
    target_include_directories(${folder}_headers INTERFACE ${root})
endfunction()

# Precompiles the common standard headers, and any others given, when ZQ_PRECOMPILE is on.
function(zq_precompile target)
    if(ZQ_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <functional> <map> <memory>
            <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector> ${ARGN})
    endif()
endfunction()

# Makes one library of all the sources below a top-level folder.
function(zq_folder target kind folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "HIDDEN" "EXCLUDE" "LINKS")
    zq_sources(sources ${folder})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    zq_headers(${folder})
    add_library(${target} ${kind} ${sources})
    target_link_libraries(${target} PUBLIC ${folder}_headers ${arg_LINKS})
    if(arg_HIDDEN)
        set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
    zq_precompile(${target})
endfunction()
