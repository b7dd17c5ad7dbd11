# Inside another project's build (add_subdirectory or FetchContent), a program on kiv finds the back end and
# the data files beside itself. That project puts its programs where it likes: in the binary folders of
# its own source folders, or where CMAKE_RUNTIME_OUTPUT_DIRECTORY or a target's RUNTIME_OUTPUT_DIRECTORY
# says. So once the project has defined them all, at the end of its top-level CMakeLists.txt, every
# program that links kiv gets a copy of kiv.jar and the data files in its own folder when it is built.
#
# The files to copy are the global property kiv_files_beside_programs; a program waits for kiv.jar and the
# options beside it to be made when the targets that make them exist.

# Whether the target links kiv, itself or through the libraries it links.
function(kiv_target_links_kiv target result)
  set(${result} FALSE PARENT_SCOPE)
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target STREQUAL "kiv")
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  # A target seen once is not followed again, so that libraries that link each other end the walk.
  get_property(seen GLOBAL PROPERTY kiv_targets_walked)
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY kiv_targets_walked ${target})
  set(linked "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    if(libraries)
      list(APPEND linked ${libraries})
    endif()
  endforeach()
  foreach(library IN LISTS linked)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    if(TARGET "${library}")
      kiv_target_links_kiv("${library}" links)
      if(links)
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Every target defined in the directory and the directories below it.
function(kiv_targets_below directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    kiv_targets_below(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(kiv_place_files_beside_programs)
  get_property(files GLOBAL PROPERTY kiv_files_beside_programs)
  kiv_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(program IN LISTS targets)
    get_target_property(type ${program} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    set_property(GLOBAL PROPERTY kiv_targets_walked "")
    kiv_target_links_kiv(${program} links)
    if(NOT links)
      continue()
    endif()
    # A target of its own, rather than a step after the link: those can only be added in the program's own
    # folder. It copies only what changed, at every build, before the program is linked.
    set(copy ${program}_kiv_files)
    add_custom_target(${copy}
      COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${program}>
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} $<TARGET_FILE_DIR:${program}>
      VERBATIM)
    foreach(maker kiv_backend kiv_backend_archive)
      if(TARGET ${maker})
        add_dependencies(${copy} ${maker})
      endif()
    endforeach()
    add_dependencies(${program} ${copy})
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kiv_place_files_beside_programs)
