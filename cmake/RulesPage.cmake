# SPDX-License-Identifier: GPL-3.0-or-later
# Fills one rules page for the system the game is built for:
#   cmake -DSOURCE=rules.xx.htm -DTARGET=OUT -DSYSTEM=Linux|Windows -DVERSION=1.0 -P RulesPage.cmake
#
# A page is written once for both systems. What differs is either a placeholder:
#   @PROJECT_VERSION@     the game's version
#   @PLAYER_SETS_FOLDER@  the folder of the player's own sets
#   @EDITOR_PROGRAM@      the workshop's program file
# or a passage kept for one system only, between <!--linux--> and <!--/linux--> or between
# <!--windows--> and <!--/windows--> (not nested). A page left with a placeholder or a marker
# fails the build, so that no player reads one.
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE TARGET SYSTEM VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RulesPage.cmake: ${var} is not set")
  endif()
endforeach()

if(SYSTEM STREQUAL "Windows")
  set(keep windows)
  set(drop linux)
  set(PLAYER_SETS_FOLDER [[%APPDATA%\Tessarin\sets]])
  set(EDITOR_PROGRAM tessarin-editor.exe)
else()
  set(keep linux)
  set(drop windows)
  set(PLAYER_SETS_FOLDER "~/.local/share/tessarin/sets")
  set(EDITOR_PROGRAM tessarin-editor)
endif()
set(PROJECT_VERSION ${VERSION})

file(READ ${SOURCE} page)

# Passages of the other system go, with their markers; those of this system lose the markers.
set(filled "")
while(TRUE)
  string(FIND "${page}" "<!--${drop}-->" start)
  if(start EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${page}" 0 ${start} before)
  string(SUBSTRING "${page}" ${start} -1 rest)
  string(FIND "${rest}" "<!--/${drop}-->" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${SOURCE}: <!--${drop}--> without <!--/${drop}-->")
  endif()
  string(LENGTH "<!--/${drop}-->" marker)
  math(EXPR end "${end} + ${marker}")
  string(SUBSTRING "${rest}" ${end} -1 page)
  string(APPEND filled "${before}")
endwhile()
string(APPEND filled "${page}")
string(REPLACE "<!--${keep}-->" "" filled "${filled}")
string(REPLACE "<!--/${keep}-->" "" filled "${filled}")

string(REGEX MATCHALL "@[A-Z_]+@" placeholders "${filled}")
foreach(placeholder IN LISTS placeholders)
  if(NOT placeholder MATCHES "^@(PROJECT_VERSION|PLAYER_SETS_FOLDER|EDITOR_PROGRAM)@$")
    message(FATAL_ERROR "${SOURCE}: unknown placeholder ${placeholder}")
  endif()
endforeach()
string(CONFIGURE "${filled}" filled @ONLY)
string(REGEX MATCH "<!--/?(linux|windows)-->" left "${filled}")
if(left)
  message(FATAL_ERROR "${SOURCE}: ${left} is left in the page")
endif()
file(WRITE ${TARGET} "${filled}")
