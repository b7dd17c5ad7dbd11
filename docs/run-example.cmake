# cmake -DPROGRAM=<file> -DFOLDER=<folder> -DOUTPUT=<file> -P run-example.cmake: runs an example that prints
# on the terminal (NOCONSOLE), from the folder where kiv.jar and the data files are, with nothing to read,
# and keeps what it writes as OUTPUT for the manual. It fails when the program fails or complains.
execute_process(COMMAND ${CMAKE_COMMAND} -E env NOCONSOLE=t ${PROGRAM}
                WORKING_DIRECTORY ${FOLDER}
                INPUT_FILE /dev/null
                OUTPUT_VARIABLE printed
                ERROR_VARIABLE complaints
                RESULT_VARIABLE status
                TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} ended with ${status}:\n${complaints}")
endif()
file(WRITE ${OUTPUT} "${printed}")
