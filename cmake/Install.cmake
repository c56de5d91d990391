# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules. Each folder may be given relative to the prefix (the default) or absolute;
# distributions move the game's pieces with these cache variables, Debian for example with
#   -DTESSARIN_INSTALL_GAMESDIR=games -DTESSARIN_INSTALL_GAMEDATADIR=share/games/tessarin
# A further program adds its own section at the end with the helpers below.

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Launcher.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

set(TESSARIN_INSTALL_GAMESDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder of the game's launcher `tessarin`")
set(TESSARIN_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/tessarin CACHE STRING
    "Folder of the picture sets, the rules page and the photo credits")
set(TESSARIN_INSTALL_GAMELIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR}/tessarin CACHE STRING
    "Folder of the game's executable, which the launcher starts")

set(TESSARIN_DIST_DIR ${PROJECT_BINARY_DIR}/dist)

# The release history for the metadata and the date for the manual pages, from the
# Debian changelog.
tessarin_read_releases(${PROJECT_SOURCE_DIR}/debian/changelog TESSARIN_RELEASES_XML
                       TESSARIN_RELEASE_DATE)

# Where the manual page says the data lies.
if(IS_ABSOLUTE "${TESSARIN_INSTALL_GAMEDATADIR}")
  set(TESSARIN_MAN_GAMEDATADIR ${TESSARIN_INSTALL_GAMEDATADIR})
else()
  set(TESSARIN_MAN_GAMEDATADIR ${CMAKE_INSTALL_PREFIX}/${TESSARIN_INSTALL_GAMEDATADIR})
endif()

# A manual page written from its template with the version and release date.
function(tessarin_install_man_page template section)
  get_filename_component(name ${template} NAME_WE)
  set(page ${TESSARIN_DIST_DIR}/man/${name}.${section})
  configure_file(${template} ${page} @ONLY)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# A desktop entry or AppStream file written from its template, installed under the given
# name into a folder of share/.
function(tessarin_install_data_file template folder name)
  set(file ${TESSARIN_DIST_DIR}/${folder}/${name})
  configure_file(${template} ${file} @ONLY)
  install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/${folder})
endfunction()

# --- The set maker ------------------------------------------------------------------------
if(TARGET tessarin-pack)
  install(TARGETS tessarin-pack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  tessarin_install_man_page(${PROJECT_SOURCE_DIR}/assets/man/tessarin-pack.1.in 1)
endif()

# --- The game -----------------------------------------------------------------------------
if(TARGET tessarin)
  install(TARGETS tessarin RUNTIME DESTINATION ${TESSARIN_INSTALL_GAMELIBEXECDIR})
  tessarin_write_launcher(${TESSARIN_DIST_DIR}/tessarin-launcher
                          "${TESSARIN_INSTALL_GAMESDIR}" "${TESSARIN_INSTALL_GAMEDATADIR}"
                          "${TESSARIN_INSTALL_GAMELIBEXECDIR}/tessarin" "${CMAKE_INSTALL_PREFIX}")
  install(PROGRAMS ${TESSARIN_DIST_DIR}/tessarin-launcher
          DESTINATION ${TESSARIN_INSTALL_GAMESDIR} RENAME tessarin)
  # The picture sets, the rules page, the photo credits and their licence texts.
  install(DIRECTORY ${TESSARIN_RUN_DIR}/ DESTINATION ${TESSARIN_INSTALL_GAMEDATADIR}
          PATTERN "tessarin" EXCLUDE PATTERN "tessarin-editor" EXCLUDE)

  tessarin_install_data_file(${PROJECT_SOURCE_DIR}/assets/tessarin.desktop applications
                             ${TESSARIN_APP_ID}.desktop)
  tessarin_install_data_file(${PROJECT_SOURCE_DIR}/assets/tessarin.metainfo.xml.in metainfo
                             ${TESSARIN_APP_ID}.metainfo.xml)
  install(DIRECTORY ${TESSARIN_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # The type of set files, for file managers, with the game's icon as theirs.
  install(FILES ${PROJECT_SOURCE_DIR}/assets/mime/tessarin-set.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TESSARIN_APP_ID}.xml)
  foreach(size 16x16 32x32 48x48 64x64 128x128 256x256 scalable)
    set(extension png)
    if(size STREQUAL scalable)
      set(extension svg)
    endif()
    install(FILES ${TESSARIN_ICON_DIR}/hicolor/${size}/apps/${TESSARIN_APP_ID}.${extension}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/mimetypes
            RENAME application-x-tessarin-set.${extension})
  endforeach()
  tessarin_install_man_page(${PROJECT_SOURCE_DIR}/assets/man/tessarin.6.in 6)
  # The game's manual page in the languages it speaks, assets/man/tessarin.xx.6.in.
  file(GLOB translated_man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/man/tessarin.*.6.in)
  foreach(template IN LISTS translated_man_pages)
    get_filename_component(name ${template} NAME)
    string(REGEX REPLACE "^tessarin\\.(.+)\\.6\\.in$" "\\1" language ${name})
    set(page ${TESSARIN_DIST_DIR}/man/${language}/tessarin.6)
    configure_file(${template} ${page} @ONLY)
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
  endforeach()
endif()

# --- The set editor -----------------------------------------------------------------------
if(TARGET tessarin-editor)
  install(TARGETS tessarin-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  tessarin_install_data_file(${PROJECT_SOURCE_DIR}/editor/tessarin-editor.desktop.in applications
                             ${TESSARIN_EDITOR_ID}.desktop)
  # The former name, hidden and offered for no file type: what kept it still starts the editor.
  tessarin_install_data_file(${PROJECT_SOURCE_DIR}/editor/tessarin-editor-old-id.desktop.in
                             applications ${TESSARIN_EDITOR_OLD_ID}.desktop)
  tessarin_install_data_file(${PROJECT_SOURCE_DIR}/editor/tessarin-editor.metainfo.xml.in
                             metainfo ${TESSARIN_EDITOR_ID}.metainfo.xml)
  tessarin_install_man_page(${PROJECT_SOURCE_DIR}/editor/tessarin-editor.1.in 1)
  # Its icons lie in the same theme folders as the game's, installed with them above.
endif()
