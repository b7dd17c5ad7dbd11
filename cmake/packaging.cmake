# The Debian package of everything cmake --install puts in place, under /usr: the package preset builds it
# (cmake --workflow --preset package), and so does cpack -G DEB in any build folder. A computer lab
# installs it with apt install ./kiv_<version>_<architecture>.deb.
set(CPACK_PACKAGE_NAME kiv)
set(CPACK_PACKAGE_CONTACT "kiv maintainers <maintainers@users.noreply.c-seed-cbc2dde4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "support library for people learning to program in C++")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "kiv gives a beginner's C++ programs containers, string, input, file
and random-number utilities, a console window and simple graphics windows.
The package holds the static library, its headers, a CMake package and a
pkg-config file, kiv.jar (the Java back end that shows the windows), the
dictionary EnglishWords.dat, the programs word-ladder, random-writer and
lexicon-build, and a starter project in /usr/share/kiv/starter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# java on the search path is all a program needs: without a display, or with a headless runtime, the back
# end serves the console on the terminal. The full runtime, which apt installs by default as a
# recommendation, adds the Swing windows wherever there is a display.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "default-jre-headless (>= 2:1.17) | java17-runtime-headless")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-jre (>= 2:1.17) | java17-runtime, g++, cmake (>= 3.16), pkg-config")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The documents a package carries: the copyright, a change log and the programs' manual pages. Debian keeps
# the last two compressed; gzip -n leaves the time out, so that the same sources give the same package.
set(kiv_documents ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${kiv_documents}/changelog @ONLY)
set(kiv_compressed ${kiv_documents}/changelog.gz)
file(GLOB kiv_manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/*.1)
foreach(page IN LISTS kiv_manual_pages)
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${kiv_documents}/${name} COPYONLY)
  list(APPEND kiv_compressed ${kiv_documents}/${name}.gz)
endforeach()
foreach(compressed IN LISTS kiv_compressed)
  string(REGEX REPLACE "[.]gz$" "" plain ${compressed})
  add_custom_command(OUTPUT ${compressed} COMMAND gzip -9nkf ${plain} DEPENDS ${plain} VERBATIM)
endforeach()
add_custom_target(kiv_documents ALL DEPENDS ${kiv_compressed})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${kiv_documents}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
list(FILTER kiv_compressed EXCLUDE REGEX "changelog")
install(FILES ${kiv_compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
