# Fails when one of PROGRAMS needs GMP, FLINT or Arb at its start: they belong to the exact
# solver's library alone, which the programs load at their first exact solve.
# PROGRAMS: paths separated by "|".
find_program(READELF readelf REQUIRED)
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
set(offenders "")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} --dynamic ${program}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${program}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[lib(gmp|flint|arb|mpfr|ntl)[^]\n]*\\]" needed "${dynamic}")
  if(needed)
    list(APPEND offenders "${program}: ${needed}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Programs that load the big-number libraries at start: ${offenders}")
endif()
message(STATUS "No program loads the big-number libraries at its start")
