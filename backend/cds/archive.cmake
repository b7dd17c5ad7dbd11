# cmake -DJAVA=<java> -DJAR=<kiv.jar> -DCLASSES=<classes.txt> [-DARCHIVE=ON|OFF] -P archive.cmake
#
# Writes <kiv.jar>.args, the options that the library gives java before "-jar kiv.jar" (java reads them
# from the file named by "@"), and, unless ARCHIVE is OFF, <kiv.jar's folder>/kiv.jsa, the
# class-data-sharing archive of the classes in CLASSES, which those options then name.
#
# The heap is held to 192 MB, for what kiv.jar holds: the console keeps at most 20,000 lines and a million
# characters (a million prints of either kind pass in a heap of 48 MB), and the rest is what the program
# draws, where 100,000 objects in one window need about 100 MB (they fail in 96 MB and pass in 128 MB);
# what is left over serves the pictures of the browser view and a program's images. The serial collector
# suits a heap of that size in a program that waits for a person most of the time: one thread, short
# pauses, the least memory of its own. The archive lets the runtime map the classes it needs to
# start and open its windows ready-made instead of reading and checking each one. An archive records the
# jar it was made for, by path: a jar that moved or changed runs as if there were none. The runtime's own
# messages go to standard error, never to standard output, which is the pipe of replies to the program;
# that the archive cannot be used is not said at all.
get_filename_component(folder "${JAR}" DIRECTORY)
set(archive "${folder}/kiv.jsa")
set(options "-Xmx192m\n-XX:+UseSerialGC\n-Xlog:disable\n-Xlog:all=error:stderr\n")
file(REMOVE "${archive}")
if(NOT ARCHIVE STREQUAL "OFF")
  execute_process(
    COMMAND "${JAVA}" -Xshare:dump -XX:SharedClassListFile=${CLASSES} -XX:SharedArchiveFile=${archive}
            -Xlog:disable -cp "${JAR}"
    RESULT_VARIABLE dumped OUTPUT_QUIET ERROR_QUIET)
  if(dumped EQUAL 0 AND EXISTS "${archive}")
    string(APPEND options "-Xshare:auto\n-XX:SharedArchiveFile=${archive}\n")
  else()
    message(STATUS "kiv.jar: no class-data-sharing archive (${JAVA} -Xshare:dump failed); it starts without")
    file(REMOVE "${archive}")
  endif()
endif()
file(WRITE "${JAR}.args" "${options}")
