set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
# For the fuzz targets: fast enough, with the checks of assert and lines in the reports.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")

# Results are compared in single precision, so the compiler may not fuse operations.
add_compile_options(-ffp-contract=off)
# g++ 12 reports overlapping copies inside std::string that do not exist, and takes designated initialisers
# that leave a member out for a mistake.
add_compile_options(-Wall -Wextra -Wno-restrict -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

if(COMPANION_SANITIZERS)
    # char is unsigned on the phone's processor.
    add_compile_options(-fsanitize=${COMPANION_SANITIZERS} -fno-sanitize-recover=all -funsigned-char)
    add_link_options(-fsanitize=${COMPANION_SANITIZERS})
    # A position-independent address-sanitizer build carries a relocation for each of its many check records,
    # some 400 MB in a test program; a fixed-address one needs none.
    if(COMPANION_SANITIZERS MATCHES "address")
        add_link_options(-no-pie)
    endif()
endif()

if(COMPANION_FUZZ)
    # The reflection needs g++, which has no libFuzzer of its own: it marks each block for the coverage that
    # tests/fuzz/support hands to clang's libFuzzer, and reports the comparisons that libFuzzer learns from.
    add_compile_options(-fsanitize-coverage=trace-pc,trace-cmp)
endif()

# Paths are made relative to the checkout, so that every checkout hits the same cache entries.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
link_libraries(fmt Threads::Threads)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")

# Only library headers are precompiled: editing one of ours then rebuilds its users alone.
set(COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <thread>
    <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})
