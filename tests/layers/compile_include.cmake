# Compiles a source of one line, an #include, the way a library's own
# sources are compiled (its include directories), and checks the outcome:
#
#   cmake -DCOMPILER=c++ -DINCLUDES=dir|dir... -DHEADER=core/numbers.h|<QString>
#         -DEXPECT=compiles|refused -DSOURCE=case.cpp -P compile_include.cmake
#
# "refused" passes only when the compiler stops because it finds no such
# header, not for any other error.
foreach(var COMPILER INCLUDES HEADER EXPECT SOURCE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "compile_include.cmake needs -D${var}=...")
    endif()
endforeach()
if(HEADER MATCHES "^<")
    set(line "#include ${HEADER}")
else()
    set(line "#include \"${HEADER}\"")
endif()
file(WRITE ${SOURCE} "${line}\n")
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${includes} ${SOURCE}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "^<(.*)>$" "\\1" name "${HEADER}")
if(EXPECT STREQUAL "compiles")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${line} does not compile:\n${output}")
    endif()
elseif(EXPECT STREQUAL "refused")
    if(status EQUAL 0)
        message(FATAL_ERROR "${line} compiles: the header is within reach")
    endif()
    string(FIND "${output}" "${name}: No such file or directory" not_found)
    if(not_found EQUAL -1)
        message(FATAL_ERROR "${line} fails, but not for want of the header:\n${output}")
    endif()
    message(STATUS "${line}: refused, no such header")
else()
    message(FATAL_ERROR "EXPECT is compiles or refused, not ${EXPECT}")
endif()
