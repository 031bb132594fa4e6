# In a cross build for Windows, the window suites run under Wine and read
# their PDFs back with the host's tools.
#
# kestrova_unix_program(TARGET PROGRAM) makes TARGET, a Windows program
# that runs the host's PROGRAM under Wine and waits for it
# (unixprogram.cpp), and gives its path as a Windows path in the variable
# TARGET_PATH, for a suite to start in place of PROGRAM.
function(kestrova_unix_program target program)
    add_executable(${target} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/unixprogram.cpp)
    target_compile_definitions(${target} PRIVATE KESTROVA_UNIX_PROGRAM="${program}")
    target_link_options(${target} PRIVATE -municode -static)
    target_link_libraries(${target} PRIVATE kestrova_settings)
    # The host's root is Wine's drive Z:.
    set(${target}_PATH "Z:$<TARGET_FILE:${target}>" PARENT_SCOPE)
endfunction()
