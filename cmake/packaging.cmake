# The Debian package of everything cmake --install puts in place, under /usr: the package preset builds it
# (cmake --workflow --preset package), and so does cpack -G DEB in any build folder. A computer lab
# installs it with apt install ./kiv_<version>_<architecture>.deb.
#
# The maintainer and the homepage below are placeholders, in the domain .example, which is never anyone's:
# whoever builds the package for others names their own when configuring (the README says how).
set(KIV_PACKAGE_MAINTAINER "kiv maintainers <maintainers@users.noreply.c-seed-cbc2dde4.example>"
    CACHE STRING "Who answers for the Debian package: name <address>")
set(KIV_PACKAGE_HOMEPAGE "https://kiv.c-seed-cbc2dde4.example/" CACHE STRING "The Debian package's homepage")

set(CPACK_PACKAGE_NAME kiv)
set(CPACK_PACKAGE_CONTACT ${KIV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KIV_PACKAGE_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "support library for people learning to program in C++")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "kiv gives a beginner's C++ programs containers, string, input, file
and random-number utilities, a console window and simple graphics windows.
The package holds the static library, its headers, a CMake package and a
pkg-config file, kiv.jar (the Java back end that shows the windows), the
dictionary EnglishWords.dat, the programs word-ladder, random-writer and
lexicon-build with a text to try random-writer on, a starter project in
/usr/share/kiv/starter, and the reference manual with its tutorial and
examples in /usr/share/doc/kiv.")
if(WIN32)
  # On Windows, a zip of the installed tree and a 64-bit installer (NSIS, whose default 32-bit stub does not
  # run under wine64, hence its amd64 target), both with the tree as it stands below the prefix. kiv's
  # programs need java.exe, which the installer looks for as the programs do (JAVA_HOME, then PATH) and, when
  # it finds none, says which Java to install, without downloading anything.
  set(CPACK_GENERATOR ZIP NSIS)
  # The installer's commands below reach NSIS as they are written here, quotes and backslashes too.
  set(CPACK_VERBATIM_VARIABLES ON)
  set(CPACK_PACKAGE_VENDOR kiv)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY kiv)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_PACKAGE_NAME "kiv ${PROJECT_VERSION}")
  set(CPACK_NSIS_DISPLAY_NAME "kiv ${PROJECT_VERSION}")
  set(CPACK_PACKAGE_EXECUTABLES word-ladder "Word ladder" random-writer "Random writer")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  StrCpy $0 ""
  ReadEnvStr $1 JAVA_HOME
  StrCmp $1 "" kivSearchPath
  IfFileExists "$1\bin\java.exe" 0 kivSearchPath
  StrCpy $0 "$1\bin\java.exe"
  Goto kivJavaChecked
  kivSearchPath:
  SearchPath $0 java.exe
  kivJavaChecked:
  StrCmp $0 "" 0 kivJavaFound
  DetailPrint "No Java runtime was found: kiv's console and windows need Java 17 or later."
  MessageBox MB_OK|MB_ICONINFORMATION "kiv's programs show their console and windows with Java, which this \
    computer lacks: install a Java runtime, version 17 or later (Eclipse Temurin or Microsoft's Build of \
    OpenJDK, for example), then open a new terminal. kiv finds java.exe in JAVA_HOME\bin, which Java's \
    installers set, or on PATH." /SD IDOK
  kivJavaFound:
]=])
else()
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
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)

# The documents a package carries: the copyright, a change log and the manual pages. Debian keeps the last
# two compressed; gzip -n leaves the time out, so that the same sources give the same package.
set(kiv_documents ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${kiv_documents}/changelog @ONLY)
set(kiv_compressed ${kiv_documents}/changelog.gz)
file(GLOB kiv_manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/*.[1-9])
foreach(page IN LISTS kiv_manual_pages)
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${kiv_documents}/${name} @ONLY)
  list(APPEND kiv_compressed ${kiv_documents}/${name}.gz)
endforeach()
foreach(compressed IN LISTS kiv_compressed)
  string(REGEX REPLACE "[.]gz$" "" plain ${compressed})
  add_custom_command(OUTPUT ${compressed} COMMAND gzip -9nkf ${plain} DEPENDS ${plain} VERBATIM)
endforeach()
add_custom_target(kiv_documents ALL DEPENDS ${kiv_compressed})
list(FILTER kiv_compressed EXCLUDE REGEX "changelog")
# Windows has no manual pages.
if(WIN32)
  set(kiv_compressed "")
endif()
foreach(page IN LISTS kiv_compressed)
  string(REGEX MATCH "[1-9][.]gz$" section ${page})
  string(SUBSTRING ${section} 0 1 section)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

# The copyright file in Debian's machine-readable form, with the licences' texts taken from LICENSE: the
# MIT licence's two paragraphs and disclaimer, and the dictionary's notice, which ends the file.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE kiv_licence)
string(REGEX MATCH "Permission is hereby granted.*OTHER DEALINGS IN THE\nSOFTWARE[.]" kiv_expat "${kiv_licence}")
string(FIND "${kiv_licence}" "SCOWL (Spell Checker Oriented Word Lists)" kiv_scowl_start)
string(SUBSTRING "${kiv_licence}" ${kiv_scowl_start} -1 kiv_scowl)
if(NOT kiv_expat OR kiv_scowl_start EQUAL -1)
  message(FATAL_ERROR "LICENSE no longer holds the MIT licence and then the dictionary's notice")
endif()
# The form's text of a licence: every line set in by one blank, and an empty line written as a full stop.
function(kiv_copyright_text text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
kiv_copyright_text("${kiv_expat}" KIV_EXPAT_TEXT)
kiv_copyright_text("${kiv_scowl}" KIV_SCOWL_TEXT)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${kiv_documents}/copyright @ONLY)
install(FILES ${kiv_documents}/copyright ${kiv_documents}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The examples' sources, which the manual shows, for a student to copy into the starter project.
file(GLOB kiv_example_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*/main.cpp)
foreach(source IN LISTS kiv_example_sources)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(name ${folder} NAME)
  install(FILES ${source} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/${name})
endforeach()

# A package build strips what it installs as Debian's own packages are stripped (dh_strip): besides the
# symbols that strip removes from the programs, the .comment and .note sections, which only name the tools
# that made them, go from the programs and the library alike.
if(KIV_PACKAGE_BUILD)
  set(kiv_installed_programs "")
  foreach(program word-ladder random-writer lexicon-build)
    if(TARGET ${program})
      list(APPEND kiv_installed_programs "${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>")
    endif()
  endforeach()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
      foreach(program ${kiv_installed_programs})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\${root}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --remove-section=.note
                              --enable-deterministic-archives
                              \"\${root}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:kiv>\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
