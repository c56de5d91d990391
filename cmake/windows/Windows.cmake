# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, cross-built from Debian with mingw-w64 (scripts/windows): the programs run
# under Wine for the build's own tools and for the tests, the executables get their icon and
# version resource and open no console window.
#
# TESSARIN_WINDOWS_DLL_DIRS: the folders of the DLLs the programs need (Qt, libjpeg-turbo).

set(TESSARIN_WINDOWS_DLL_DIRS "" CACHE STRING "Folders of the DLLs the Windows programs need")
set(TESSARIN_WINEPREFIX ${PROJECT_BINARY_DIR}/wine CACHE PATH "The Wine prefix of the tests")

# The compiler's own runtime DLLs (libstdc++, libgcc_s, winpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE tessarin_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(tessarin_gcc_runtime ${tessarin_libstdcxx} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE tessarin_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(tessarin_winpthread_dir ${tessarin_winpthread} DIRECTORY)
set(TESSARIN_WINDOWS_RUNTIME_DIRS ${TESSARIN_WINDOWS_DLL_DIRS} ${tessarin_gcc_runtime}
    ${tessarin_winpthread_dir})

# Wine sees the Linux root as drive Z:.
set(TESSARIN_WINEPATH)
foreach(dir IN LISTS TESSARIN_WINDOWS_RUNTIME_DIRS)
  file(REAL_PATH ${dir} dir)
  string(REPLACE "/" "\\" dir "Z:${dir}")
  list(APPEND TESSARIN_WINEPATH "${dir}")
endforeach()
string(REPLACE ";" "\\;" TESSARIN_WINEPATH "${TESSARIN_WINEPATH}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# Called once every program is defined.
function(tessarin_windows_programs)
  find_program(TESSARIN_CONVERT convert REQUIRED)
  set(windows_dir ${PROJECT_SOURCE_DIR}/windows)
  string(REPLACE "." "," TESSARIN_VERSION_COMMAS "${PROJECT_VERSION}.0.0")
  # name: target;description;icon name
  set(programs
      "tessarin|Тессарин|${TESSARIN_APP_ID}"
      "tessarin-editor|Тессарин: мастерская наборов|${TESSARIN_EDITOR_ID}"
      "tessarin-pack|Тессарин: сборка наборов|${TESSARIN_APP_ID}")
  foreach(program IN LISTS programs)
    string(REPLACE "|" ";" program "${program}")
    list(GET program 0 target)
    list(GET program 1 TESSARIN_DESCRIPTION)
    list(GET program 2 icon)
    set(TESSARIN_PROGRAM ${target})
    # The icon from the theme's pictures, as Windows wants it: one file of several sizes.
    set(pngs)
    foreach(size 16 32 48 256)
      list(APPEND pngs ${TESSARIN_ICON_DIR}/hicolor/${size}x${size}/apps/${icon}.png)
    endforeach()
    set(TESSARIN_ICON ${CMAKE_CURRENT_BINARY_DIR}/windows/${icon}.ico)
    if(NOT TARGET ${icon}_ico)
      add_custom_command(OUTPUT ${TESSARIN_ICON}
                         COMMAND ${TESSARIN_CONVERT} ${pngs} ${TESSARIN_ICON}
                         DEPENDS ${pngs} COMMENT "Making ${icon}.ico" VERBATIM)
      add_custom_target(${icon}_ico DEPENDS ${TESSARIN_ICON})
      # The pictures are drawn by the build's own programs, run under Wine.
      add_dependencies(${icon}_ico tessarin_icons tessarin_editor_icons)
    endif()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/windows/${target}.rc)
    configure_file(${windows_dir}/program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
                                OBJECT_DEPENDS ${TESSARIN_ICON})
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} ${icon}_ico)
  endforeach()
  # The windowed programs open no console; --help and --version find their parent's.
  set_target_properties(tessarin tessarin-editor PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
