# Builds the example plan from its JSON with the real command-line tool and requires the result
# to be the committed scenario file, byte for byte, so that the two never drift apart.
# Variables: CLI (the tool), SOURCE (the project), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
    COMMAND "${CLI}" build "${SOURCE}/examples/example.json" "${WORK}/example.ret"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "azodiva-cli build failed with status ${status}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/example.ret"
            "${SOURCE}/examples/example.ret"
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "examples/example.ret is not what examples/example.json builds; "
                        "rebuild it with: azodiva-cli build --force examples/example.json "
                        "examples/example.ret")
endif()
