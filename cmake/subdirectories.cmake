# kiv_add_subdirectories(apps) adds every folder of apps/ that holds a CMakeLists.txt, so that a new program
# or tool is one new folder and nothing else.
function(kiv_add_subdirectories parent)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
  foreach(child IN LISTS children)
    if(EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
