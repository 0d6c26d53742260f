# SPDX-License-Identifier: GPL-3.0-or-later
# The user interface's translations. The .ts files in translations/ are the sources and are
# committed; the build turns them into .qm files beside the game (build/bin/translations/), where
# the game looks first, and installs them to share/trickmere/translations/.
#
#   cmake --build build --target update_translations
#
# reads every tr() of the board and the game again and brings the .ts files up to date: new
# texts come in unfinished, texts no longer used go. The test i18n.translations_complete fails
# until each one is translated.
#
# The texts are written in English, but a text with a count ("%n tricks") holds only its
# counted form: English has a file of its own with those texts alone, and their singular.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(TRICKMERE_LANGUAGES de es)
set(TRICKMERE_TS_FILES "")
foreach(language IN LISTS TRICKMERE_LANGUAGES)
  list(APPEND TRICKMERE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/trickmere_${language}.ts)
endforeach()
set(TRICKMERE_ENGLISH_TS_FILE ${PROJECT_SOURCE_DIR}/translations/trickmere_en.ts)
set(TRICKMERE_QM_DIR ${CMAKE_BINARY_DIR}/bin/translations)
set_source_files_properties(${TRICKMERE_TS_FILES} ${TRICKMERE_ENGLISH_TS_FILE} PROPERTIES OUTPUT_LOCATION
                                                                                    ${TRICKMERE_QM_DIR})

# Every layer that words user text: the board, and the game around it.
file(GLOB_RECURSE TRICKMERE_TR_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/board/*.cpp ${PROJECT_SOURCE_DIR}/src/board/*.h
     ${PROJECT_SOURCE_DIR}/src/app/*.cpp ${PROJECT_SOURCE_DIR}/src/app/*.h)
# No line numbers in the .ts files, so that an edit elsewhere in a source leaves them alone.
qt_add_lupdate(trickmere TS_FILES ${TRICKMERE_TS_FILES} SOURCES ${TRICKMERE_TR_SOURCES}
               OPTIONS -locations none -no-obsolete -silent)
# The board's include folders name the contexts as the game's do: the counted texts are all
# the board's.
qt_add_lupdate(trickmere_board TS_FILES ${TRICKMERE_ENGLISH_TS_FILE} SOURCES ${TRICKMERE_TR_SOURCES}
               OPTIONS -locations none -no-obsolete -silent -pluralonly)
qt_add_lrelease(trickmere TS_FILES ${TRICKMERE_TS_FILES} ${TRICKMERE_ENGLISH_TS_FILE}
                QM_FILES_OUTPUT_VARIABLE TRICKMERE_QM_FILES
                OPTIONS -silent)
install(FILES ${TRICKMERE_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/trickmere/translations)
