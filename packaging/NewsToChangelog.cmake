# Writes the Debian changelog from NEWS, one entry a release, signed by the package's
# Maintainer (debian/control). Run from the source folder after changing NEWS:
#
#   cmake -P packaging/NewsToChangelog.cmake                 (writes debian/changelog)
#   cmake -DOUTPUT=FILE -P packaging/NewsToChangelog.cmake   (writes FILE instead)
#
# (NEWS=FILE reads another NEWS, for the tests.)
# The package tests check that debian/changelog is what this gives.
cmake_minimum_required(VERSION 3.22)
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/News.cmake")
if(NOT OUTPUT)
  set(OUTPUT "${source}/debian/changelog")
endif()
if(NOT NEWS)
  set(NEWS "${source}/NEWS")
endif()

file(STRINGS "${source}/debian/control" maintainer REGEX "^Maintainer: ")
string(REGEX REPLACE "^Maintainer: *" "" maintainer "${maintainer}")
if(NOT maintainer)
  message(FATAL_ERROR "debian/control names no Maintainer")
endif()

orvanto_read_news("${NEWS}")
set(text "")
math(EXPR last "${ORVANTO_NEWS_COUNT} - 1")
foreach(i RANGE ${last})
  orvanto_news_changelog_date("${ORVANTO_NEWS_DATE_${i}}" date)
  string(REPLACE "\n" "\n  " notes "${ORVANTO_NEWS_NOTES_${i}}")
  if(i GREATER 0)
    string(APPEND text "\n")
  endif()
  string(APPEND text "orvanto (${ORVANTO_NEWS_VERSION_${i}}) unstable; urgency=medium\n\n  ${notes}\n\n -- ${maintainer}  ${date}\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
