# The settings every Kestrova target takes, all on one target,
# kestrova_settings: the language level, the warnings, the hardening
# (KestrovaHardening.cmake), the Qt defines, the sanitizers of a sanitizer
# build and the version header. Every library, program and test links it;
# kestrova_check_targets() at the end of the top level stops the configure
# for a target that does not.
add_library(kestrova_settings INTERFACE)
target_compile_features(kestrova_settings INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(kestrova_settings INTERFACE -Wall -Wextra -Wpedantic)

# No silent conversion of 8-bit strings to QString: every text the program
# shows is Chinese, so a conversion says its encoding. A test that writes its
# expected texts as plain literals sets KESTROVA_PLAIN_LITERALS on itself.
target_compile_definitions(kestrova_settings INTERFACE
    $<$<NOT:$<BOOL:$<TARGET_PROPERTY:KESTROVA_PLAIN_LITERALS>>>:QT_NO_CAST_FROM_ASCII>)

# The version, from the project's one statement of it: "kestrova/version.h"
# defines KESTROVA_VERSION.
set(KESTROVA_SETTINGS_INCLUDE ${CMAKE_BINARY_DIR}/include/kestrova_settings)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${KESTROVA_SETTINGS_INCLUDE}/kestrova/version.h @ONLY)
target_include_directories(kestrova_settings INTERFACE ${KESTROVA_SETTINGS_INCLUDE})

# A sanitizer build (the asan preset) names its sanitizers once; they go to
# every compile and every link.
set(KESTROVA_SANITIZERS "" CACHE STRING
    "Sanitizers for every target, as -fsanitize takes them (address,undefined,...)")
if(KESTROVA_SANITIZERS)
    set(sanitizer_flags -fsanitize=${KESTROVA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(kestrova_settings INTERFACE ${sanitizer_flags})
    target_link_options(kestrova_settings INTERFACE ${sanitizer_flags})
endif()

# The hardening a Debian package has. The fuzz project turns it off.
option(KESTROVA_HARDENING "Harden every target as Debian's packages are" ON)
if(KESTROVA_HARDENING)
    include(${CMAKE_CURRENT_LIST_DIR}/KestrovaHardening.cmake)
endif()

# Each library's include root: its own public headers.
include(${CMAKE_CURRENT_LIST_DIR}/KestrovaHeaders.cmake)

# Stops the configure for a target of the project below the given folders
# that does not link kestrova_settings, that links a kestrova_ library this
# configuration does not build (which would reach the linker as a bare
# name), or that takes the top of the tree as an include directory (which
# would reach every header of every layer; see kestrova_public_headers).
# Qt's own helper targets (rcc's resource objects) take Qt's settings and
# are left alone.
function(kestrova_check_targets)
    set(faults)
    set(folders ${ARGN})
    cmake_path(NORMAL_PATH KESTROVA_TREE_TOP OUTPUT_VARIABLE top)
    string(REGEX REPLACE "/$" "" top "${top}")
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(target MATCHES "_resources_[0-9]+$"
               OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$")
                continue()
            endif()
            set(include_properties INTERFACE_INCLUDE_DIRECTORIES)
            if(type STREQUAL "INTERFACE_LIBRARY")
                get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
            else()
                list(APPEND include_properties INCLUDE_DIRECTORIES)
                get_target_property(links ${target} LINK_LIBRARIES)
                if(NOT "kestrova_settings" IN_LIST links)
                    list(APPEND faults "${target} does not link kestrova_settings")
                endif()
            endif()
            foreach(link IN LISTS links)
                if(link MATCHES "^kestrova_" AND NOT TARGET ${link})
                    list(APPEND faults "${target} links ${link}, which this configuration does not build")
                endif()
            endforeach()
            foreach(property IN LISTS include_properties)
                get_target_property(folders_included ${target} ${property})
                foreach(included IN LISTS folders_included)
                    cmake_path(NORMAL_PATH included)
                    string(REGEX REPLACE "/$" "" included "${included}")
                    if(included STREQUAL top)
                        list(APPEND faults "${target} includes from the top of the tree")
                    endif()
                endforeach()
            endforeach()
        endforeach()
    endwhile()
    if(faults)
        list(REMOVE_DUPLICATES faults)
        list(JOIN faults "\n  " lines)
        message(FATAL_ERROR "Targets against the build's rules:\n  ${lines}")
    endif()
endfunction()
