# Run by CPack on the staged tree before the package is made, in place of what Debian's own
# helpers would do: manual pages and the changelog compressed with gzip -9n (no name or time
# stamp, so the bytes are reproducible), and the executables without the compilers' notes.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")

set(docs ${staged})
list(FILTER docs INCLUDE REGEX
  "/share/man/man[1-9]/[^/]+\\.[1-9]$|/${CPACK_ZANDRIX_DOCDIR}/changelog$")
foreach(file IN LISTS docs)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endforeach()

set(programs ${staged})
list(FILTER programs INCLUDE REGEX "/bin/[^/]+$")
foreach(file IN LISTS programs)
  execute_process(COMMAND ${CPACK_STRIP_PROGRAM} --remove-section=.comment "${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip failed on ${file}")
  endif()
endforeach()
