# Cutting the program's built-in faces out of the installed Noto CJK fonts,
# at build time: the window's faces (fonts/) and the sheet's (report/) alike.

# A Python 3 that has fontTools (Debian: python3-fonttools). The first
# python3 on the path may be another installation than the system's.
if(NOT KESTROVA_FONT_PYTHON)
    find_program(KESTROVA_PYTHON_ON_PATH NAMES python3)
    foreach(candidate ${KESTROVA_PYTHON_ON_PATH} /usr/bin/python3)
        execute_process(COMMAND ${candidate} -c "import fontTools.subset"
            RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
        if(NOT no_fonttools)
            set(KESTROVA_FONT_PYTHON ${candidate} CACHE FILEPATH "Python 3 with fontTools, to cut the built-in faces")
            break()
        endif()
    endforeach()
endif()
if(NOT KESTROVA_FONT_PYTHON)
    message(FATAL_ERROR "Building the fonts needs Python 3 with fontTools (apt-get install python3-fonttools)")
endif()

set(KESTROVA_NOTO_CJK_DIR /usr/share/fonts/opentype/noto
    CACHE PATH "Folder of the Noto CJK font collections (NotoSerifCJK-Regular.ttc, ...)")

# Sets VARIABLE to the path of a Noto CJK collection, or stops.
function(kestrova_noto_font variable file_name)
    find_file(KESTROVA_NOTO_${file_name} ${file_name} PATHS ${KESTROVA_NOTO_CJK_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT KESTROVA_NOTO_${file_name})
        message(FATAL_ERROR "Building the fonts needs ${file_name} in ${KESTROVA_NOTO_CJK_DIR} (apt-get install fonts-noto-cjk)")
    endif()
    set(${variable} ${KESTROVA_NOTO_${file_name}} PARENT_SCOPE)
endfunction()

set(KESTROVA_FONT_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/../fonts)

# kestrova_cut_face(OUTPUT face.otf SCRIPT cutter.py SOURCE collection.ttc
#     [TEXTS file...] [LIST_OPTIONS option...] [LIST_DEPENDS file...]
#     [CUT_OPTIONS option...] COMMENT text)
#
# Two steps. The characters of the TEXTS (of a C++ source, those of its
# literals, not of its comments; with LIST_OPTIONS, see list_characters.py)
# are written to OUTPUT.characters, which is rewritten only when they
# change; the cut (SCRIPT --source SOURCE --characters LIST --output OUTPUT
# CUT_OPTIONS...) depends on that list, on the source font and on the
# scripts, so that a change of a source that brings no new character to a
# text, a comment say, cuts nothing (Ninja sees that the list was left
# alone). The cut honours SOURCE_DATE_EPOCH (cuttime.py).
function(kestrova_cut_face)
    cmake_parse_arguments(PARSE_ARGV 0 CUT "" "OUTPUT;SCRIPT;SOURCE;COMMENT"
        "TEXTS;LIST_OPTIONS;LIST_DEPENDS;CUT_OPTIONS")
    set(lister ${KESTROVA_FONT_SCRIPTS}/list_characters.py)
    set(characters ${CUT_OUTPUT}.characters)
    get_filename_component(folder ${CUT_OUTPUT} DIRECTORY)
    add_custom_command(OUTPUT ${characters}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${KESTROVA_FONT_PYTHON} ${lister} --output ${characters} ${CUT_LIST_OPTIONS} ${CUT_TEXTS}
        DEPENDS ${lister} ${CUT_TEXTS} ${CUT_LIST_DEPENDS}
        COMMENT "Listing the characters of ${CUT_COMMENT}"
        VERBATIM)
    add_custom_command(OUTPUT ${CUT_OUTPUT}
        COMMAND ${KESTROVA_FONT_PYTHON} ${CUT_SCRIPT} --source ${CUT_SOURCE}
            --characters ${characters} --output ${CUT_OUTPUT} ${CUT_CUT_OPTIONS}
        DEPENDS ${CUT_SCRIPT} ${KESTROVA_FONT_SCRIPTS}/cuttime.py ${CUT_SOURCE} ${characters}
        COMMENT "Cutting ${CUT_COMMENT}"
        VERBATIM)
endfunction()
