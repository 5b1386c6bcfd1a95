# `cmake --install build --prefix P`: the game under P, as a desktop finds it. The executable finds its
# assets relative to itself (FLOTILLA_INSTALLED_ASSETS), so P can be any folder and can move.
# packaging/ holds the desktop entry and the icon, which scripts/make-icon.py draws.
install(TARGETS flotilla RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/flotilla/assets)
install(FILES packaging/flotilla.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/flotilla.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/flotilla.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
