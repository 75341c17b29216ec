set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Prices depend on exact 32-bit float steps, so the compiler may not fuse operations.
add_compile_options(-ffp-contract=off)
# g++ 12 reports false overlaps inside std::string, and designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers)
# Vectors start at zero. That makes them look costly to copy in a loop, which they are not.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-Wno-range-loop-construct)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Each layer has a precompiled header: the library headers, and the given ones that most of its files include.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
function(plink_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_compile_options(${name} PRIVATE -pthread)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
        <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
        <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
    if(ARGN)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    endif()
endfunction()

# Uses the header that PLINK_PRECOMPILED names at the time.
function(plink_precompile target)
    target_compile_options(${target} PRIVATE -pthread)
    target_precompile_headers(${target} REUSE_FROM ${PLINK_PRECOMPILED})
endfunction()

plink_precompiled_header(plink_precompiled)
set(PLINK_PRECOMPILED plink_precompiled)
set(PLINK_GAME_HEADERS <engine/animation/Animator.h> <engine/scene/Templates.h> <engine/ui/kit/Kit.h>
    <foundation/GlobalEvents.h> <foundation/Singleton.h> <foundation/numbers/PlinkNumber.h> <foundation/text/Strings.h>)

# Lists the sources below the given folders. A program's entry point, a file named *Main.cpp, is left out.
function(plink_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(plink_library name)
    add_library(${name} STATIC ${ARGN} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    plink_precompile(${name})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
endfunction()

function(plink_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    plink_precompile(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    add_dependencies(${name} plink_sounds)
endfunction()

# Gives a target an include path on which only the named folders of src exist.
function(plink_limit_includes target)
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE ${view})
endfunction()
