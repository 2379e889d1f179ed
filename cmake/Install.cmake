# `cmake --install` lays out one self-contained folder: the game and its assets side by side
# under lib/tomfoolery (the game finds its assets beside its own executable, wherever the folder
# is moved), a bin/ link to start it by name, the desktop entry, the icon, and the font's
# licence beside the font and with the documentation.
set(TOMFOOLERY_GAME_DIR lib/tomfoolery)

install(TARGETS tomfoolery RUNTIME DESTINATION ${TOMFOOLERY_GAME_DIR})
# A kind of asset with no file yet has no folder in a fresh checkout.
foreach(kind IN ITEMS models ui icons sounds shaders data)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/${kind} DESTINATION ${TOMFOOLERY_GAME_DIR}/assets
          OPTIONAL)
endforeach()
install(FILES ${TOMFOOLERY_FONT} DESTINATION ${TOMFOOLERY_GAME_DIR}/assets/fonts)
install(FILES ${TOMFOOLERY_FONT_LICENCE} DESTINATION ${TOMFOOLERY_GAME_DIR}/assets/fonts
        RENAME Quicksand-OFL.txt)
install(FILES ${TOMFOOLERY_FONT_LICENCE} DESTINATION share/doc/tomfoolery
        RENAME Quicksand-OFL.txt)

install(FILES ${CMAKE_SOURCE_DIR}/cmake/tomfoolery.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/ui/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME tomfoolery.svg)

# A relative link, so that the whole prefix may be moved too.
install(CODE [[
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${bin}")
  file(REMOVE "${bin}/tomfoolery")
  file(CREATE_LINK ../lib/tomfoolery/tomfoolery "${bin}/tomfoolery" SYMBOLIC)
  message(STATUS "Installing: ${bin}/tomfoolery -> ../lib/tomfoolery/tomfoolery")
]])
