# Fails when a C++ source of the project is not as clang-format (the tree's .clang-format) would
# write it. Fails too where clang-format is missing: a check that cannot run must not pass
# (scripts/install-deps.sh test installs it).
find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format not found (scripts/install-deps.sh test installs it)")
endif()
set(sources "")
foreach(dir engine numtext messages request cli settings ui tests bench fuzz)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND sources ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: (warning|error): code should be clang-formatted" lines
    "${complaints}")
  list(TRANSFORM lines REPLACE ":[0-9]+:[0-9]+: (warning|error): code should be clang-formatted" "")
  list(REMOVE_DUPLICATES lines)
  message(FATAL_ERROR "Not as clang-format writes them (run clang-format -i): ${lines}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources as clang-format writes them")
