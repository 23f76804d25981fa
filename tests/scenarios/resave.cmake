# velmora-sim loads a savegame and saves it again: the two files must be equal byte for byte.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(READ ${SCENARIO_DIR}/resave.script script)
string(REPLACE "@OUT@" "${WORK_DIR}" script "${script}")
file(WRITE ${WORK_DIR}/resave.script "${script}")
execute_process(COMMAND ${SIM} --new 1 1 "bonus glow" --seed 11 --script ${WORK_DIR}/resave.script --auto-order smart
                OUTPUT_VARIABLE first ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "building the hotel failed (${status}):\n${errors}")
endif()
# The demolished car park really left fewer cars than guests who came by car.
string(REGEX MATCH "\"carsParked\": [0-9]+" cars "${first}")
string(REGEX MATCH "\"parkingCapacity\": [0-9]+" capacity "${first}")
if(NOT capacity STREQUAL "\"parkingCapacity\": 100" OR cars STREQUAL "\"carsParked\": 0")
    message(FATAL_ERROR "the scenario lost its point: ${capacity}, ${cars}")
endif()
execute_process(COMMAND ${SIM} --load ${WORK_DIR}/busy.sav --seed 11 --save ${WORK_DIR}/again.sav
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "loading and saving failed (${status}):\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/busy.sav ${WORK_DIR}/again.sav
                RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the savegame changed on loading and saving it again")
endif()
