# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration files, their install rules, the Debian package, and tests that install
# into a scratch prefix and package into a scratch folder and check what a desktop and apt find.

# The game and the simulator share one folder in the build tree, because each keeps the learned
# table beside itself when it can: a table trained with trickmere-sim is then the one the game
# plays with, as it is once installed.
set_target_properties(trickmere trickmere-sim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(TRICKMERE_APP_ID org.trickmere.Trickmere)
# The PNG sizes committed beside the SVG icon: installed, checked by packaging.install_layout and
# rendered again from the SVG by the target "icons".
set(TRICKMERE_ICON_SIZES 16 24 32 48 64 128 256)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

# Not part of the build, which never needs the renderer: run after changing the SVG.
find_program(TRICKMERE_RSVG_CONVERT rsvg-convert)
set(render_commands "")
foreach(size IN LISTS TRICKMERE_ICON_SIZES)
  set(png_dir ${packaging_dir}/icons/hicolor/${size}x${size}/apps)
  list(APPEND render_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
       COMMAND ${TRICKMERE_RSVG_CONVERT} --width ${size} --height ${size} --format png
               ${packaging_dir}/icons/trickmere.svg --output ${png_dir}/trickmere.png)
endforeach()
if(NOT TRICKMERE_RSVG_CONVERT)
  set(render_commands COMMAND ${CMAKE_COMMAND} -E echo "rsvg-convert is missing: apt-get install librsvg2-bin"
                      COMMAND ${CMAKE_COMMAND} -E false)
endif()
add_custom_target(icons ${render_commands} COMMENT "Rendering the icon's PNG sizes from its SVG" VERBATIM)

install(FILES ${packaging_dir}/${TRICKMERE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${TRICKMERE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_dir}/icons/trickmere.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Where Debian looks for a package's copyright, named after the package.
install(FILES ${packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trickmere)
foreach(size IN LISTS TRICKMERE_ICON_SIZES)
  install(FILES ${packaging_dir}/icons/hicolor/${size}x${size}/apps/trickmere.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

if(TRICKMERE_BUILD_TESTS)
  list(JOIN TRICKMERE_ICON_SIZES " " icon_size_words)
  add_test(NAME packaging.install_layout
           COMMAND bash ${packaging_dir}/check-install.sh
                   ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${TRICKMERE_APP_ID}
                   "${icon_size_words}")
  add_test(NAME packaging.debian_package
           COMMAND bash ${packaging_dir}/check-deb.sh --cpack ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
endif()

# The Debian package. The Qt libraries come from dpkg-shlibdeps; the platform plugin and the
# fonts are loaded at run time, so no linker can see them: DejaVu Sans draws the suit symbols,
# its condensed cut (in the extra package) the board's narrow text and the tens.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trickmere)
set(CPACK_PACKAGE_VENDOR "Trickmere developers")
set(CPACK_PACKAGE_CONTACT "Trickmere developers <trickmere@users.noreply.codeberg.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spades card game whose computer players learn to bid")
set(CPACK_PACKAGE_DESCRIPTION
    "Trickmere is a game of Spades for one player, partnered with a computer
player against two computer opponents. The computer players keep a win
rate for every card and bid from it, so they bid better the longer they
play. trickmere-sim trains them without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give the standard buttons (Yes, No, Cancel) in the game's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
