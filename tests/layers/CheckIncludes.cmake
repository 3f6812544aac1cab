# Checks the includes of the layer folders under SOURCE_DIR:
#  - a folder includes only its own files and those of the folders below it;
#  - no circle runs through the modules (a module is a header and its source: X.h and X.cpp, so
#    two sources that call each other make one), but for the calls back named below;
#  - the Qt-free folders include no Qt header.
# Every problem is printed; the check fails when there is any. With EXPECTED (a file of problem
# lines) it fails unless it finds exactly those, which is how the check itself is tested.
#
#   cmake -DSOURCE_DIR=<tree> [-DEXPECTED=<file>] -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.22)

# The layers from the bottom up. Folders of one rank stand beside each other and may not include
# each other; a folder may include every folder of a lower rank.
set(kLayers foundation platform surface images engine maproom learning platform/qt tools app)
set(kRank_foundation 0)
set(kRank_platform 1)       # the Qt-free interfaces of the platform services and their fakes
set(kRank_surface 2)
set(kRank_images 3)
set(kRank_engine 4)
set(kRank_maproom 5)
set(kRank_learning 6)
set(kRank_platform/qt 7)
set(kRank_tools 7)
set(kRank_app 8)
set(kQtFree foundation platform surface images engine maproom learning)

# Calls back to the owner, left out of the search for circles, each for its reason:
# a hit box acts on the one World (GoRoom, GoBack) and sends scripts and control events to its
# current room; a room sets the world's default cursor when it is entered; the main window's
# parts reach back to the window; the label placer uses the map maker's shared tables.
set(kCallsBack
    "engine/HitBox>engine/World" "engine/HitBox>engine/Room" "engine/Room>engine/World"
    "app/QuizView>app/FormMain" "app/FormTeaching>app/FormMain" "app/FormSpeech>app/FormMain"
    "tools/mapmaker/Labels>tools/mapmaker/MapMaker")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes: SOURCE_DIR not given")
endif()

# The layer a path (relative to SOURCE_DIR) belongs to, or "" outside every layer.
function(layer_of path out)
  set(result "")
  foreach(layer IN LISTS kLayers)
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${layer}/")
      set(result ${layer})  # the later match is the longer one: platform/qt over platform
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# A module's name for variable names.
function(key_of module out)
  string(MAKE_C_IDENTIFIER "${module}" k)
  set(${out} "${k}" PARENT_SCOPE)
endfunction()

set(problems "")
set(modules "")
foreach(layer IN LISTS kLayers)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    layer_of("${file}" fileLayer)
    if(NOT fileLayer STREQUAL layer)
      continue()  # a platform/qt file seen from platform
    endif()
    string(REGEX REPLACE "\\.(h|cpp)$" "" module "${file}")
    key_of("${module}" key)
    if(NOT DEFINED seen_${key})
      set(seen_${key} TRUE)
      list(APPEND modules "${module}")
      set(edges_${key} "")
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)[/>]")
        if(layer IN_LIST kQtFree)
          list(APPEND problems "Qt in a Qt-free folder: ${file} includes <${CMAKE_MATCH_1}>")
        endif()
        continue()
      endif()
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(NOT target MATCHES "/")
        set(target "${folder}/${target}")  # beside the including file
      endif()
      layer_of("${target}" targetLayer)
      if(targetLayer STREQUAL "")
        continue()  # tests, generated files
      endif()
      if(NOT targetLayer STREQUAL layer AND NOT ${kRank_${targetLayer}} LESS ${kRank_${layer}})
        list(APPEND problems "upward include: ${file} (${layer}) includes ${target} (${targetLayer})")
      endif()
      string(REGEX REPLACE "\\.(h|cpp)$" "" targetModule "${target}")
      if(NOT targetModule STREQUAL module AND NOT "${targetModule}" IN_LIST edges_${key}
         AND NOT "${module}>${targetModule}" IN_LIST kCallsBack)
        list(APPEND edges_${key} "${targetModule}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Circles: a depth-first walk; reaching a module still on the walk's path closes a circle.
foreach(module IN LISTS modules)
  key_of("${module}" key)
  set(state_${key} 0)
endforeach()
list(SORT modules)
foreach(start IN LISTS modules)
  key_of("${start}" startKey)
  if(NOT state_${startKey} EQUAL 0)
    continue()
  endif()
  set(path "${start}")
  set(next_${startKey} 0)
  set(state_${startKey} 1)
  while(path)
    list(GET path -1 top)
    key_of("${top}" topKey)
    list(LENGTH edges_${topKey} count)
    if(next_${topKey} LESS count)
      list(GET edges_${topKey} ${next_${topKey}} to)
      math(EXPR next_${topKey} "${next_${topKey}} + 1")
      key_of("${to}" toKey)
      if(NOT DEFINED state_${toKey})
        continue()  # a header of no module of ours
      elseif(state_${toKey} EQUAL 1)
        list(FIND path "${to}" at)
        list(SUBLIST path ${at} -1 circle)
        list(APPEND circle "${to}")
        list(JOIN circle " -> " text)
        list(APPEND problems "include circle: ${text}")
      elseif(state_${toKey} EQUAL 0)
        list(APPEND path "${to}")
        set(next_${toKey} 0)
        set(state_${toKey} 1)
      endif()
    else()
      list(POP_BACK path)
      set(state_${topKey} 2)
    endif()
  endwhile()
endforeach()

foreach(problem IN LISTS problems)
  message("${problem}")
endforeach()
if(EXPECTED)
  file(STRINGS "${EXPECTED}" expected)
  if(NOT problems STREQUAL expected)
    list(JOIN expected "\n  " expectedText)
    message(FATAL_ERROR "CheckIncludes: expected these problems:\n  ${expectedText}")
  endif()
elseif(problems)
  list(LENGTH problems n)
  message(FATAL_ERROR "CheckIncludes: ${n} problem(s) in the includes of ${SOURCE_DIR}")
endif()
