enable_testing()
include(GoogleTest)

add_library(test_headers OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(test_headers PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Fixtures that several labels share, by the highest layer that they need.
add_library(support_base INTERFACE)
add_library(support_engine INTERFACE)
add_library(support_framework INTERFACE)
add_library(support_application INTERFACE)
add_library(support_sdk INTERFACE)
target_link_libraries(support_base INTERFACE layer_base gmock gtest)
target_link_libraries(support_engine INTERFACE support_base layer_driver layer_gallery_engine)
target_link_libraries(support_framework INTERFACE support_engine layer_gallery_framework)
target_link_libraries(support_application INTERFACE support_framework layer_gallery_application)
target_link_libraries(support_sdk INTERFACE support_base layer_sdk)

# add_test_support(base|engine|framework|application|sdk <options of add_topic>)
macro(add_test_support tier)
    add_folder_objects(support_${tier} test_headers ${ARGN})
endmacro()

add_custom_target(tests)

function(add_test_label label)
    set(tier application)
    if(label MATCHES "^(engine|framework|sdk)$")
        set(tier ${label})
    endif()
    add_library(label_${label} INTERFACE)
    add_executable(tests_${label} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(tests_${label} PRIVATE label_${label} support_${tier})
    add_dependencies(tests tests_${label})
    if(NOT tier STREQUAL "sdk")
        add_dependencies(tests_${label} generated_content)
    endif()
    # The sweeps of the whole app review every state that they list, and take longer on a loaded machine: they give
    # up by a budget of their own that grows with the load, and name what they did not come to.
    set(timeout 600)
    if(label STREQUAL "whole")
        set(timeout 1800)
    endif()
    gtest_discover_tests(tests_${label} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        TEST_PREFIX ${label}. PROPERTIES LABELS ${label} TIMEOUT ${timeout})
endfunction()

# add_tests(LABEL [RUNS program...] <options of add_topic>)
# Compiles the current folder into the label's one executable, tests_<label>. RUNS names the programs that these
# tests start.
function(add_tests label)
    cmake_parse_arguments(TESTS "" "" "RUNS;PACKAGES;LIBRARIES;DEPENDS" ${ARGN})
    if(NOT TARGET tests_${label})
        add_test_label(${label})
    endif()
    add_folder_objects(label_${label} test_headers ${TESTS_UNPARSED_ARGUMENTS}
        PACKAGES ${TESTS_PACKAGES} LIBRARIES ${TESTS_LIBRARIES} DEPENDS ${TESTS_DEPENDS})
    if(TESTS_RUNS)
        add_dependencies(tests_${label} ${TESTS_RUNS})
    endif()
    set(TOPIC ${TOPIC} PARENT_SCOPE)
endfunction()
