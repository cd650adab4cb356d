# add_layer(NAME FOLDERS folder... [ABOVE layer...])
# A topic belongs to the first layer declared that lists a folder above it.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;ABOVE" ${ARGN})
    add_library(layer_${name} INTERFACE)
    list(TRANSFORM ARG_ABOVE PREPEND layer_)
    target_link_libraries(layer_${name} INTERFACE ${ARG_ABOVE})
    set_property(GLOBAL APPEND PROPERTY LAYERS ${name})
    set_property(GLOBAL PROPERTY LAYER_FOLDERS_${name} ${ARG_FOLDERS})
endfunction()

# Adds every folder with a CMakeLists.txt below the given ones, so that a new topic edits no shared list.
function(add_topics_below)
    foreach(root ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(find_layer_of_folder result)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    get_property(layers GLOBAL PROPERTY LAYERS)
    foreach(layer ${layers})
        get_property(roots GLOBAL PROPERTY LAYER_FOLDERS_${layer})
        foreach(root ${roots})
            if("${folder}/" MATCHES "^${root}/")
                set(${result} layer_${layer} PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    message(FATAL_ERROR "${folder} lies in no layer")
endfunction()

# Makes the object library of the current folder, named after its path (engine/ui/layout: engine_ui_layout),
# and hands its objects and libraries to whoever links the interface library `into`.
function(add_folder_objects into headers)
    cmake_parse_arguments(ARG "OPTIMIZED;UNBATCHED" "" "PACKAGES;LIBRARIES;DEPENDS" ${ARGN})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})
    # A program may be named like its folder, as bench_frame is.
    if(into STREQUAL "${name}_parts")
        string(APPEND name _objects)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp zr2024/*.cpp zr2025/*.cpp)
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/Empty.cpp)
    endif()
    add_library(${name} OBJECT ${sources})
    set_property(GLOBAL APPEND PROPERTY ALL_TOPICS ${name})
    set_property(GLOBAL PROPERTY TOPIC_FOLDER_${name} ${folder})

    set(package_flags "")
    foreach(package ${ARG_PACKAGES})
        if(NOT TARGET PkgConfig::${package})
            pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        list(APPEND ARG_LIBRARIES PkgConfig::${package})
        list(APPEND package_flags ${${package}_CFLAGS_OTHER})
    endforeach()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_sources(${into} INTERFACE $<TARGET_OBJECTS:${name}>)
    foreach(library ${ARG_LIBRARIES})
        target_link_libraries(${into} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()

    # SDL2's flags define _REENTRANT, which the shared precompiled header was not made with: the compiler would
    # skip it with a warning, so such a topic compiles without it.
    if(ARG_OPTIMIZED AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        target_compile_options(${name} PRIVATE -O1)
    elseif(NOT package_flags MATCHES "-D_REENTRANT")
        target_precompile_headers(${name} REUSE_FROM ${headers})
    endif()
    if(NOT ARG_UNBATCHED)
        batch_sources(${name} ${sources})
    endif()
    set(TOPIC ${name} PARENT_SCOPE)
endfunction()

# Compiles the sources ten at a time. CMake's own batches name their files by absolute path, which would keep
# the compiler cache from hitting across checkouts.
function(batch_sources target)
    set(sources ${ARGN})
    list(LENGTH sources count)
    # A fuzz target takes from a topic only the files that it calls, which a batch would tie together.
    if(count LESS 2 OR COMPANION_FUZZ)
        return()
    endif()
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR last "${count} - 1")
    foreach(first RANGE 0 ${last} 10)
        list(SUBLIST sources ${first} 10 batch)
        set(text "")
        foreach(source ${batch})
            file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
            string(APPEND text "#include \"${source}\"\n")
        endforeach()
        file(CONFIGURE OUTPUT Batch${first}.cpp CONTENT "${text}")
        target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/Batch${first}.cpp)
    endforeach()
    # Raised for types of an anonymous namespace only because a batch includes its sources.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# add_topic([OPTIMIZED] [UNBATCHED] [PACKAGES pkg-config-name...] [LIBRARIES library...] [DEPENDS target...])
# Compiles the .cpp files of the current folder and of its zr2024/ and zr2025/ into the folder's layer, and sets
# TOPIC to the target's name. OPTIMIZED is for number crunching that is too slow for tests in a debug build.
macro(add_topic)
    find_layer_of_folder(layer)
    add_folder_objects(${layer} common_headers ${ARGN})
endmacro()

# add_program(NAME [LAYERS layer...] <options of add_topic>): an executable from the current folder.
function(add_program name)
    cmake_parse_arguments(PROGRAM "" "" "LAYERS;PACKAGES;LIBRARIES;DEPENDS" ${ARGN})
    add_library(${name}_parts INTERFACE)
    add_folder_objects(${name}_parts common_headers ${PROGRAM_UNPARSED_ARGUMENTS}
        PACKAGES ${PROGRAM_PACKAGES} LIBRARIES ${PROGRAM_LIBRARIES} DEPENDS ${PROGRAM_DEPENDS})
    add_executable(${name} ${CMAKE_BINARY_DIR}/Empty.cpp)
    list(TRANSFORM PROGRAM_LAYERS PREPEND layer_)
    target_link_libraries(${name} PRIVATE ${name}_parts ${PROGRAM_LAYERS})
    set(TOPIC ${TOPIC} PARENT_SCOPE)
endfunction()

# Art and sound that scripts make. The content root <build>/content is searched after the source tree's.
set(GENERATED_CONTENT ${CMAKE_BINARY_DIR}/content)
add_custom_target(generated_content)

# add_generated_content(NAME COMMAND command... DEPENDS file-or-target...)
# Runs the command with the generated content folder as its last argument whenever a dependency changed.
function(add_generated_content name)
    cmake_parse_arguments(ARG "" "" "COMMAND;DEPENDS" ${ARGN})
    add_custom_command(OUTPUT ${name}.stamp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED_CONTENT}
        COMMAND ${ARG_COMMAND} ${GENERATED_CONTENT}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${ARG_DEPENDS}
        COMMENT "Making ${name}")
    add_custom_target(content_${name} DEPENDS ${name}.stamp)
    add_dependencies(generated_content content_${name})
endfunction()
