# The game finds its assets at ../share/games/fornelo from where it lies, so the prefix can be any.
# They stay out of share/fornelo, which is the player's data folder when the prefix is ~/.local.
install(TARGETS fornelo RUNTIME DESTINATION bin)
install(DIRECTORY ${FORNELO_ASSET_DIR}/ DESTINATION share/games/fornelo PATTERN ".*" EXCLUDE)
install(FILES ${FORNELO_ASSET_DIR}/icon-hd.png DESTINATION share/pixmaps RENAME fornelo.png)

# The entry names the prefix, which `cmake --install --prefix` may choose only at that moment.
install(CODE "configure_file(\"${CMAKE_CURRENT_LIST_DIR}/fornelo.desktop.in\" \"${PROJECT_BINARY_DIR}/fornelo.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/fornelo.desktop DESTINATION share/applications)
