# cmake -DXML=<folder> -DHTML=<folder> -DDRAWING=<names> -DPRINTING=<names> -P check-pages.cmake:
# Reads the manual Doxygen made (its XML, and the HTML to tell which classes have a page) and fails unless
# every class page opens with an example of docs/classes: a program that draws with its picture, one that
# prints with what it prints. DRAWING and PRINTING name those examples. It fails too on an overload that
# says only what Doxygen's \overload says of every overload, rather than what this one does, and on a
# page that names a command of the back end's.
cmake_minimum_required(VERSION 3.25)
file(READ ${XML}/index.xml index)
string(REGEX MATCHALL "<compound refid=\"[A-Za-z0-9_]+\" kind=\"(class|struct|union)\"><name>[^<]*" compounds
       "${index}")
set(faults "")
set(pages 0)
foreach(compound IN LISTS compounds)
  string(REGEX REPLACE ".*refid=\"([^\"]*)\".*<name>(.*)" "\\1" id "${compound}")
  string(REGEX REPLACE ".*<name>(.*)" "\\1" name "${compound}")
  string(REPLACE "&lt;" "<" name "${name}")
  string(REPLACE "&gt;" ">" name "${name}")
  # Only the documented classes have a page.
  if(NOT EXISTS ${HTML}/${id}.html)
    continue()
  endif()
  math(EXPR pages "${pages} + 1")
  # The class's own description follows the sections of its members.
  file(READ ${XML}/${id}.xml page)
  string(FIND "${page}" "</sectiondef>" members REVERSE)
  if(members GREATER -1)
    string(SUBSTRING "${page}" ${members} -1 page)
  endif()
  string(REGEX MATCH "<detaileddescription>.*</detaileddescription>" description "${page}")
  string(REGEX MATCH "<programlisting filename=\"([^\"]*)\\.cpp\">" listing "${description}")
  set(example ${CMAKE_MATCH_1})
  if(NOT listing)
    string(CONCAT fault "${name} has no example: write docs/classes/${name}.cpp and show it with "
           "\\exampledraws or \\exampleprints")
    list(APPEND faults "${fault}")
  elseif(example IN_LIST DRAWING)
    if(NOT description MATCHES "<image type=\"html\" name=\"${example}\\.png\"")
      string(CONCAT fault "${name}'s example ${example}.cpp draws, but its page lacks the picture: show it "
             "with \\exampledraws{${example}}")
      list(APPEND faults "${fault}")
    endif()
  elseif(example IN_LIST PRINTING)
    if(NOT description MATCHES "<verbatim>")
      string(CONCAT fault "${name}'s example ${example}.cpp prints, but its page lacks what it prints: show "
             "it with \\exampleprints{${example}}")
      list(APPEND faults "${fault}")
    endif()
  else()
    list(APPEND faults "${name}'s page opens with ${example}.cpp, which is no example of docs/classes")
  endif()
endforeach()
# Doxygen's text for a bare \overload, after the definition of the member it stands for.
file(GLOB pages_and_groups ${XML}/*.xml)
foreach(xml IN LISTS pages_and_groups)
  file(READ ${xml} page)
  string(FIND "${page}" "This is an overloaded" at)
  while(at GREATER -1)
    string(SUBSTRING "${page}" 0 ${at} before)
    string(FIND "${before}" "<definition>" definition REVERSE)
    string(SUBSTRING "${before}" ${definition} -1 member)
    string(REGEX REPLACE "<definition>([^<]*)</definition>[ \n]*<argsstring>([^<]*)</argsstring>.*" "\\1\\2"
           member "${member}")
    string(CONCAT fault "${member} says only \"This is an overloaded member function\": say what it does "
           "in its comment")
    list(APPEND faults "${fault}")
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${page}" ${at} -1 page)
    string(FIND "${page}" "This is an overloaded" at)
  endwhile()
endforeach()

# What a call tells the back end is for the library's own code: a page whose text names a command, such as
# GWindow.create(, says how a call works where its reader needs what it does. The header pages count too,
# as they show a header's every comment.
file(GLOB html_pages ${HTML}/*.html)
foreach(html IN LISTS html_pages)
  file(READ ${html} page)
  string(REGEX REPLACE "<[^>]*>" "" text "${page}")
  string(REGEX MATCH "(^|[^A-Za-z0-9_.])[A-Z][A-Za-z0-9]*\\.[a-z][A-Za-z]*\\(" command "${text}")
  if(command)
    string(REGEX REPLACE "^[^A-Z]" "" command "${command}")
    get_filename_component(name ${html} NAME)
    list(APPEND faults "${name} names the back end's command ${command}: say what the call does instead")
  endif()
endforeach()

if(pages EQUAL 0)
  message(FATAL_ERROR "No class page found in ${XML}/index.xml")
endif()
list(REMOVE_DUPLICATES faults)
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "The manual falls short:\n  ${faults}")
endif()
