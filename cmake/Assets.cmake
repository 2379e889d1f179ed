# The assets beside the executables: engine::AssetRoot() is <executable folder>/assets. Each
# such folder links to the source assets' subfolders, so edits show without a rebuild, and holds
# the game's font, copied from the system's fonts-quicksand package.
find_file(TOMFOOLERY_FONT Quicksand-Bold.ttf
          PATHS /usr/share/fonts/truetype/quicksand
          DOC "The game's typeface (Debian package fonts-quicksand)")
if(NOT TOMFOOLERY_FONT)
  message(FATAL_ERROR "Quicksand-Bold.ttf not found: install the fonts-quicksand package")
endif()
# The font's licence (the SIL Open Font License), which ships with the font when installed.
find_file(TOMFOOLERY_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH
          DOC "The licence of the game's typeface (Debian package fonts-quicksand)")
if(NOT TOMFOOLERY_FONT_LICENCE)
  message(FATAL_ERROR "The licence of fonts-quicksand not found: install the fonts-quicksand package")
endif()

function(tomfoolery_assets)
  foreach(folder IN LISTS ARGN)
    set(root "${folder}/assets")
    file(MAKE_DIRECTORY "${root}/fonts")
    foreach(kind IN ITEMS models ui icons sounds shaders data)
      if(NOT EXISTS "${root}/${kind}" AND NOT IS_SYMLINK "${root}/${kind}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets/${kind}" "${root}/${kind}" SYMBOLIC)
      endif()
    endforeach()
    file(COPY "${TOMFOOLERY_FONT}" DESTINATION "${root}/fonts")
  endforeach()
endfunction()
