# cmake --install: the programs in bin/, Data/ and Readme/ in share/velmora (see data/), the menu entry and
# the program icon where the desktop looks for them. The game and the launchers find share/velmora from bin/.
install(TARGETS velmora-sim velmora-portable velmora-safe velmora-readme RUNTIME DESTINATION bin)
if(VELMORA_WINDOWS)
    install(TARGETS velmora RUNTIME DESTINATION bin)
    # The menu entry starts the game, so it comes only with the game.
    install(FILES ${PROJECT_SOURCE_DIR}/data/velmora.desktop DESTINATION share/applications)
endif()
if(VELMORA_DATA)
    # Drawn by the build with the other pictures (tools/ui_program_icon.py).
    foreach(size 16 32 48 256)
        install(FILES ${VELMORA_OUTPUT_DIR}/Data/Images/Icon/velmora-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
    endforeach()
endif()
