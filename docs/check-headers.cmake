# cmake -DHEADERS=<list> -P check-headers.cmake: fails unless every header of the list has a \file comment,
# without which Doxygen would leave its undocumented names unreported.
set(missing "")
foreach(header IN LISTS HEADERS)
  file(STRINGS ${header} described REGEX "^/// \\\\file")
  if(NOT described)
    list(APPEND missing ${header})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "These public headers lack the \\file comment that the manual needs:\n  ${missing}")
endif()
