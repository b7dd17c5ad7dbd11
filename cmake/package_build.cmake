# A build for a distribution package (KIV_PACKAGE_BUILD, on in the package preset), made as Debian makes its
# own: reproducible, in that no folder of the build's own is written into what it makes, so that the same
# sources give the same library and programs wherever they are built (a program's __FILE__ names its
# source below the top of the tree, "./lib/..."); and hardened, with the C library's checked forms of its
# string and memory functions wherever the compiler knows the sizes (_FORTIFY_SOURCE), and every symbol
# bound at start, after which the table of their addresses is made read-only (bindnow, with RELRO).
# packaging.cmake strips what such a build installs as Debian's own packages are stripped.
option(KIV_PACKAGE_BUILD "Build as a distribution package is built: reproducible, hardened and stripped" OFF)
if(NOT KIV_PACKAGE_BUILD)
  return()
endif()
# The more specific folder last, since the last prefix that matches is the one taken.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
# Replaced rather than added to, since some compilers define a level of their own.
add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
add_link_options(LINKER:-z,relro LINKER:-z,now)
