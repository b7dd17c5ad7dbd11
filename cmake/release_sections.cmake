# In a release build every function and variable gets a section of its own, and the linker leaves out the
# sections that nothing reaches: a program carries only the parts of the library it uses, about half of
# it for random-writer and word-ladder. Only where the linker takes --gc-sections (GNU ld, gold, lld); any
# other linker links as before.
include(CheckLinkerFlag)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  check_linker_flag(CXX "LINKER:--gc-sections" KIV_LINKER_GC_SECTIONS)
  if(KIV_LINKER_GC_SECTIONS)
    set(kiv_release_build "$<CONFIG:Release,MinSizeRel>")
    add_compile_options("$<${kiv_release_build}:-ffunction-sections;-fdata-sections>")
    add_link_options("$<${kiv_release_build}:LINKER:--gc-sections>")
  endif()
endif()
