# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher: the game looks for its picture sets and rules page in the working directory,
# so the installed game is started through a script that changes to the data folder first.
#
# tessarin_write_launcher(OUTPUT LAUNCHER_DIR DATA_DIR BINARY PREFIX) writes the script that is
# to be installed into LAUNCHER_DIR. Each folder may be relative to the prefix or absolute. When
# the launcher's folder is relative, relative targets are found from the launcher's own place,
# so the installed tree still works after `cmake --install --prefix` or when moved; absolute
# targets are used as they are.
#
# Script mode, for tests: cmake -DOUTPUT=... -DLAUNCHER_DIR=... -DDATA_DIR=... -DBINARY=...
#                               -DPREFIX=... -P Launcher.cmake

set(TESSARIN_LAUNCHER_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../assets/tessarin-launcher.in)

# A path as a double-quoted shell word would hold it.
function(_tessarin_shell_quoted out path)
  string(REPLACE "\\" "\\\\" path "${path}")
  string(REPLACE "\"" "\\\"" path "${path}")
  string(REPLACE "$" "\\$" path "${path}")
  string(REPLACE "`" "\\`" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(_tessarin_launcher_path out launcher_dir target prefix)
  if(IS_ABSOLUTE "${target}")
    _tessarin_shell_quoted(quoted "${target}")
  elseif(IS_ABSOLUTE "${launcher_dir}")
    _tessarin_shell_quoted(quoted "${prefix}/${target}")
  else()
    # Any root will do: both folders lie below the same prefix.
    file(RELATIVE_PATH relative "/prefix/${launcher_dir}" "/prefix/${target}")
    _tessarin_shell_quoted(quoted "${relative}")
    set(quoted "$here/${quoted}")
  endif()
  set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

function(tessarin_write_launcher output launcher_dir data_dir binary prefix)
  _tessarin_launcher_path(TESSARIN_LAUNCHER_DATA "${launcher_dir}" "${data_dir}" "${prefix}")
  _tessarin_launcher_path(TESSARIN_LAUNCHER_BINARY "${launcher_dir}" "${binary}" "${prefix}")
  configure_file(${TESSARIN_LAUNCHER_TEMPLATE} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tessarin_write_launcher("${OUTPUT}" "${LAUNCHER_DIR}" "${DATA_DIR}" "${BINARY}" "${PREFIX}")
endif()
