# One list of warnings for everything the project compiles.
add_library(kiv_warnings INTERFACE)
target_compile_options(kiv_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                              -Wold-style-cast -Wcast-align -Woverloaded-virtual)

# Off by default, so that a newer compiler's new warning never stops someone from building a program.
option(KIV_WERROR "Treat the project's warnings as errors" OFF)
if(KIV_WERROR)
  target_compile_options(kiv_warnings INTERFACE -Werror)
endif()
