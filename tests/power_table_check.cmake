# cmake -DPYTHON=... -DSCRIPT=netlist/power_table.py -DTABLE=netlist/power_table.h -P this
execute_process(COMMAND ${PYTHON} ${SCRIPT}
  OUTPUT_VARIABLE generated
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed: ${status}")
endif()
file(READ ${TABLE} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "${TABLE} differs from what ${SCRIPT} writes: run\n  python3 ${SCRIPT} > ${TABLE}")
endif()
