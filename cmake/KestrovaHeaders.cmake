# Each library's include root holds its own public headers and nothing else,
# so that the compiler, not a review, refuses an include that climbs a layer.
#
#   kestrova_public_headers(<target> [FOLDER <folder>] [HEADERS <header>...])
#
# Makes the headers of <folder> (default: the calling folder) the one public
# include root of <target>: every *.h below the folder (found again at the
# next build when one is added or removed), or only the HEADERS named
# (relative to the folder). They are linked, under the path they have from
# the top of the tree, into ${CMAKE_BINARY_DIR}/include/<target>/, and that
# folder is the target's PUBLIC include directory (INTERFACE for an
# interface library). An include names a header by that path
# ("core/numbers.h", "report/sheetpdf.h") and finds the headers of the target
# itself and of the libraries it links, no others: a core source that
# includes "report/sheetpdf.h" does not compile.
#
# A new library of a folder of its own, calculations/<name>/ say, gets it
# with one line after its add_library:  kestrova_public_headers(<target>)

# The top of the tree, whichever project (the program's, fuzz/) includes this.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH KESTROVA_TREE_TOP)

function(kestrova_public_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "HEADERS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "kestrova_public_headers(${target}): unknown ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    cmake_path(ABSOLUTE_PATH arg_FOLDER BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE folder)
    cmake_path(IS_PREFIX KESTROVA_TREE_TOP ${folder} NORMALIZE inside)
    if(NOT inside)
        message(FATAL_ERROR "kestrova_public_headers(${target}): ${folder} is outside ${KESTROVA_TREE_TOP}")
    endif()
    file(RELATIVE_PATH from_top ${KESTROVA_TREE_TOP} ${folder})
    if(arg_HEADERS)
        set(headers ${arg_HEADERS})
    else()
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.h)
    endif()
    if(NOT headers)
        message(FATAL_ERROR "kestrova_public_headers(${target}): no headers in ${folder}")
    endif()

    # Made afresh at each configure, so that a header removed or renamed
    # leaves no link behind.
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    foreach(header IN LISTS headers)
        if(NOT EXISTS ${folder}/${header})
            message(FATAL_ERROR "kestrova_public_headers(${target}): no ${folder}/${header}")
        endif()
        set(link ${root}/${from_top}/${header})
        cmake_path(GET link PARENT_PATH link_folder)
        file(MAKE_DIRECTORY ${link_folder})
        # A symbolic link, so that an edit of the header is seen at once;
        # a copy where the file system has none.
        file(CREATE_LINK ${folder}/${header} ${link} SYMBOLIC COPY_ON_ERROR)
    endforeach()

    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
