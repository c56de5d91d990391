# SPDX-License-Identifier: GPL-3.0-or-later
# Turns CREDITS.md into a page a browser shows: cmake -DSOURCE=CREDITS.md -DTARGET=credits.html -P
# The credits use only headings (#, ##, ###), paragraphs, "- " lists, `code` and [text](link), so
# a few line rules are enough and the build needs no Markdown tool.

file(READ ${SOURCE} text)
# CMake lists split at ';' and keep '[...]' together: hide both before splitting into lines.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "[" "@OPEN@" text "${text}")
string(REPLACE "]" "@CLOSE@" text "${text}")
string(REPLACE "&" "&amp;" text "${text}")
string(REPLACE "<" "&lt;" text "${text}")
string(REPLACE ">" "&gt;" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(body "")
set(block "")   # "p" or "ul" while one is open
set(title "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "`([^`]*)`" "<code>\\1</code>" line "${line}")
  string(REGEX REPLACE "@OPEN@([^@]*)@CLOSE@\\(([^)]*)\\)" "<a href=\"\\2\">\\1</a>" line "${line}")
  if(line MATCHES "^(#+) (.*)$")
    string(LENGTH "${CMAKE_MATCH_1}" level)
    set(heading "${CMAKE_MATCH_2}")
    if(block)
      string(APPEND body "</${block}>\n")
      set(block "")
    endif()
    if(title STREQUAL "")
      set(title "${heading}")
    endif()
    string(APPEND body "<h${level}>${heading}</h${level}>\n")
  elseif(line MATCHES "^- (.*)$")
    if(NOT block STREQUAL "ul")
      if(block)
        string(APPEND body "</${block}>\n")
      endif()
      string(APPEND body "<ul>\n")
      set(block "ul")
    endif()
    string(APPEND body "<li>${CMAKE_MATCH_1}</li>\n")
  elseif(line STREQUAL "")
    if(block)
      string(APPEND body "</${block}>\n")
      set(block "")
    endif()
  else()
    if(NOT block STREQUAL "p")
      if(block)
        string(APPEND body "</${block}>\n")
      endif()
      string(APPEND body "<p>")
      set(block "p")
    else()
      string(APPEND body "\n")
    endif()
    string(APPEND body "${line}")
  endif()
endforeach()
if(block)
  string(APPEND body "</${block}>\n")
endif()

set(page "<!DOCTYPE html>
<html lang=\"ru\">
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<style>
body { font-family: \"DejaVu Sans\", Verdana, sans-serif; max-width: 52em; margin: 2em auto;
       padding: 0 1em; line-height: 1.5; color: #222; background: #fbfaf7; }
h1 { color: #6b3d12; } h2 { color: #6b3d12; border-bottom: 1px solid #d9cbb5; }
h3 { margin-bottom: 0.3em; } ul { margin-top: 0.3em; }
code { font-size: 0.95em; background: #f0ebe2; padding: 0 0.2em; }
a { color: #1b5e9a; }
</style>
</head>
<body>
${body}</body>
</html>
")
string(REPLACE "@SEMICOLON@" ";" page "${page}")
string(REPLACE "@OPEN@" "[" page "${page}")
string(REPLACE "@CLOSE@" "]" page "${page}")
file(WRITE ${TARGET} "${page}")
