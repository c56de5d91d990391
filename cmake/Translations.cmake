# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of a program whose texts are written in Russian.
#
#   tessarin_add_translations(TARGET CATALOGUE NAME LANGUAGES en de ... SOURCE_DIRS dir ...)
#
# builds translations/NAME_xx.ts of each language into TARGET as ":/i18n/NAME_xx.qm" (found by
# Language::Shipped and Language::Install), adds the target update-translations-NAME (lupdate
# of the source folders into the .ts files) and, with tests, the test translations-NAME: lupdate
# would leave every .ts file as it is, and no translation is unfinished. List only languages
# that are complete: a language with an unfinished text is not shipped. The Russian texts' own
# plural forms ("%n частей": 1 часть, 2 части, 5 частей) are translations/NAME_ru.ts, which
# holds only the texts with a count (lupdate -pluralonly); it is built in as NAME_ru.qm.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TESSARIN_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
# The languages both programs ship besides Russian, their source language: each complete for
# the game, the workshop and the rules page (the tests check).
set(TESSARIN_LANGUAGES en de uk fr es it pt_BR pl cs nl tr zh_CN ja)
# The code that every windowed program shares, which may have texts of its own.
set(TESSARIN_SHARED_TEXT_DIR ${PROJECT_SOURCE_DIR}/desktop)

function(tessarin_add_translations target)
  cmake_parse_arguments(arg "" "CATALOGUE" "LANGUAGES;SOURCE_DIRS" ${ARGN})
  set(ts_files)
  foreach(language IN LISTS arg_LANGUAGES)
    list(APPEND ts_files ${TESSARIN_TRANSLATIONS_DIR}/${arg_CATALOGUE}_${language}.ts)
  endforeach()
  set(dirs ${arg_SOURCE_DIRS} ${TESSARIN_SHARED_TEXT_DIR})
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  set(source_ts ${TESSARIN_TRANSLATIONS_DIR}/${arg_CATALOGUE}_ru.ts)
  # No line numbers: the .ts files change only when a text does.
  set(lupdate_options -no-obsolete -locations none -source-language ru -silent)
  qt_add_translations(${target} TS_FILES ${ts_files} SOURCES ${sources}
                      INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR} LUPDATE_OPTIONS ${lupdate_options})
  list(APPEND lupdate_options -I ${PROJECT_SOURCE_DIR})

  # The source language's plural forms, beside the translations under :/i18n.
  qt6_add_translation(source_qm ${source_ts})
  qt_add_resources(${target} ${arg_CATALOGUE}_source_plurals PREFIX /i18n
                   BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${source_qm})

  # The folders themselves, so that a new source file is seen without configuring again.
  add_custom_target(update-translations-${arg_CATALOGUE}
    COMMAND $<TARGET_FILE:Qt6::lupdate> ${lupdate_options} -extensions cpp,h ${dirs}
            -ts ${ts_files}
    COMMAND $<TARGET_FILE:Qt6::lupdate> ${lupdate_options} -pluralonly -extensions cpp,h ${dirs}
            -ts ${source_ts}
    COMMENT "Updating the translations of ${arg_CATALOGUE}"
    VERBATIM)
  if(TESSARIN_BUILD_TESTS)
    list(JOIN lupdate_options " " joined_options)
    list(JOIN dirs " " joined_dirs)
    add_test(NAME translations-${arg_CATALOGUE}
      COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check-translations.sh
              $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:Qt6::lrelease>
              "${joined_options} -extensions cpp,h ${joined_dirs}" ${source_ts} ${ts_files})
  endif()
endfunction()
