# Fuzz targets take what they call from archives of the topics below some folders, so that a target builds only
# the code that it reaches and not the layers around it.
add_custom_target(fuzz_targets)

# clang's libFuzzer drives the targets; it also defines the hook that tests/fuzz/support replaces.
execute_process(COMMAND clang -print-file-name=libclang_rt.fuzzer-x86_64.a OUTPUT_VARIABLE LIBFUZZER
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS ${LIBFUZZER})
    message(FATAL_ERROR "libFuzzer is missing: install clang (packages.txt)")
endif()
add_library(fuzz_coverage OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/support/Coverage.cpp)

# The archive of one topic, with the libraries that the topic links.
function(topic_archive result topic)
    set(archive archive_${topic})
    if(NOT TARGET ${archive})
        add_library(${archive} STATIC $<TARGET_OBJECTS:${topic}>)
        get_target_property(libraries ${topic} LINK_LIBRARIES)
        if(libraries)
            target_link_libraries(${archive} PUBLIC ${libraries})
        endif()
    endif()
    set(${result} ${archive} PARENT_SCOPE)
endfunction()

# add_fuzz_target(NAME FOLDERS folder... [OBJECTS object-library...])
# Makes fuzz_NAME from NAME.cpp, which defines LLVMFuzzerTestOneInput, with the topics below the folders.
function(add_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;OBJECTS" ${ARGN})
    add_executable(fuzz_${name} ${name}.cpp $<TARGET_OBJECTS:fuzz_coverage>)
    target_link_libraries(fuzz_${name} PRIVATE ${LIBFUZZER})
    target_link_options(fuzz_${name} PRIVATE -Wl,--allow-multiple-definition)
    get_property(topics GLOBAL PROPERTY ALL_TOPICS)
    foreach(topic ${topics})
        get_property(folder GLOBAL PROPERTY TOPIC_FOLDER_${topic})
        foreach(root ${ARG_FOLDERS})
            if("${folder}/" MATCHES "^${root}/")
                topic_archive(archive ${topic})
                target_link_libraries(fuzz_${name} PRIVATE ${archive})
                break()
            endif()
        endforeach()
    endforeach()
    foreach(objects ${ARG_OBJECTS})
        target_sources(fuzz_${name} PRIVATE $<TARGET_OBJECTS:${objects}>)
    endforeach()
    add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# The contract generator runs during the build: it needs no coverage marks, and has no libFuzzer to take them.
foreach(part tools_contracts protoc-gen-kavrin)
    target_compile_options(${part} PRIVATE -fno-sanitize-coverage=trace-pc,trace-cmp)
endforeach()
