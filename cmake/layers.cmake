# A layer is a set of folders of src/. Its include path holds links to just those folders, so an include in the wrong
# direction does not compile. Layers are object libraries because components register themselves.

set(STANDARD_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ABOVE" "FOLDERS;LINKS")
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    add_library(${name} OBJECT cmake/empty.cpp)
    foreach(folder IN LISTS arg_FOLDERS)
        file(RELATIVE_PATH target ${view} ${PROJECT_SOURCE_DIR}/src/${folder})
        file(CREATE_LINK ${target} ${view}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/src/app/main/")
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_ABOVE} ${arg_LINKS})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;SOURCES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS})
    add_dependencies(${name} resources)
endfunction()

# A test program, which CTest runs as several shards side by side.
function(add_tests name)
    add_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE PkgConfig::TEST_LIBS)
    target_include_directories(${name} PRIVATE .)
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    foreach(shard RANGE 7)
        add_test(NAME ${name}-${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}-${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=8;GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
