# cmake -DINPUT=file -DOUTPUT=file.gz -P GzipFile.cmake
#
# Compresses INPUT into OUTPUT the way Debian wants documentation compressed:
# the highest level (-9) and no name or time stamp in the header (-n), so the
# same source gives the same bytes whenever and wherever it is built.
foreach(var INPUT OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "GzipFile.cmake needs -D${var}=...")
    endif()
endforeach()
find_program(GZIP_PROGRAM gzip REQUIRED)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${GZIP_PROGRAM} -9 -n -c
    INPUT_FILE ${INPUT}
    OUTPUT_FILE ${OUTPUT}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip ${INPUT}: ${status}")
endif()
