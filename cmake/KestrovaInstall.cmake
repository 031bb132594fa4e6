# Install rules shared by the programs of the Kestrova package.
#
#   kestrova_install_program(<target> MAN_PAGES <page>...)
#       installs the program into bin/ and its manual pages (at least one:
#       Debian wants a manual page for every program in bin/).
#   kestrova_install_man_page(<page>)
#       installs one manual page, a roff source named <name>.<section>
#       (kestrova.1), into share/man/man<section>/, compressed.
#   kestrova_install_gzipped(<file> DESTINATION <dir> [RENAME <name>])
#       installs <file> compressed as <dir>/<name>.gz (default: the file's
#       own name).
#
# Relative paths are read from the calling directory. Files are compressed
# at build time with gzip -9n (see GzipFile.cmake).
include(GNUInstallDirs)

set(KESTROVA_GZIP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GzipFile.cmake)

function(kestrova_install_gzipped source)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;RENAME" "")
    if(NOT arg_DESTINATION)
        message(FATAL_ERROR "kestrova_install_gzipped(${source}): no DESTINATION")
    endif()
    get_filename_component(input ${source} ABSOLUTE)
    if(arg_RENAME)
        set(name ${arg_RENAME})
    else()
        get_filename_component(name ${source} NAME)
    endif()
    # One folder per destination, so that two files of the same name
    # (changelog, say) bound for different places do not collide.
    string(MAKE_C_IDENTIFIER "${arg_DESTINATION}" folder)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${folder}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output}
                -P ${KESTROVA_GZIP_SCRIPT}
        DEPENDS ${input} ${KESTROVA_GZIP_SCRIPT}
        COMMENT "Compressing ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${arg_DESTINATION}_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${arg_DESTINATION})
endfunction()

function(kestrova_install_man_page page)
    get_filename_component(name ${page} NAME)
    if(NOT name MATCHES "^[^.]+\\.([1-9])$")
        message(FATAL_ERROR "manual page ${page} is not named <name>.<section>")
    endif()
    kestrova_install_gzipped(${page}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man${CMAKE_MATCH_1})
endfunction()

function(kestrova_install_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MAN_PAGES")
    if(NOT arg_MAN_PAGES)
        message(FATAL_ERROR "kestrova_install_program(${target}): no MAN_PAGES")
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # A stripped install (cpack, cmake --install --strip) also drops the
    # compiler's version notes, as Debian's own packaging does.
    if(CMAKE_OBJCOPY)
        if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
            set(bindir "${CMAKE_INSTALL_BINDIR}")
        else()
            set(bindir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
        endif()
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\"
                    --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}${bindir}/$<TARGET_FILE_NAME:${target}>\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endif()
    foreach(page IN LISTS arg_MAN_PAGES)
        kestrova_install_man_page(${page})
    endforeach()
endfunction()
