set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Options structs leave out the fields that keep their defaults. GCC 12 warns falsely about
# std::string under -Wrestrict and about std::optional under -Wmaybe-uninitialized.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")

if(FORNELO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    add_library(sanitizer_settings OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_settings.cpp)
    link_libraries(sanitizer_settings)
    add_link_options(-fno-lto)
endif()

# With the sanitizers, the objects of the game, the test support and the panels carry their
# intermediate code beside their machine code, so that one link, fornelo-odr, can compare the
# types that every file defines. The other links ignore it, and the tests' own objects lack it.
function(fornelo_keep_types target)
    if(FORNELO_SANITIZE)
        target_compile_options(${target} PRIVATE -flto=auto -ffat-lto-objects)
    endif()
endfunction()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The heavy outside headers, compiled once for all folders.
set(FORNELO_COMMON_HEADERS <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map>
    <memory> <optional> <random> <set> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(fornelo_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(fornelo_headers PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(fornelo_headers PRIVATE ${FORNELO_COMMON_HEADERS})
fornelo_keep_types(fornelo_headers)

# Makes the library fornelo_<folder> of all sources below a folder; further arguments are linked.
function(fornelo_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(fornelo_${folder} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(fornelo_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(fornelo_${folder} PUBLIC ${ARGN})
    fornelo_keep_types(fornelo_${folder})
endfunction()
