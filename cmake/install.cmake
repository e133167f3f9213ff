# The programs look for their assets in share/vexel beside their bin/ folder, so the prefix can be anywhere.
install(TARGETS vexel vexel-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ ${PROJECT_BINARY_DIR}/generated/ DESTINATION share/vexel PATTERN *.stamp EXCLUDE)
install(FILES packaging/vexel.desktop DESTINATION share/applications)
install(FILES packaging/vexel.svg DESTINATION share/icons/hicolor/scalable/apps)
# The README links into docs/, so they go together, as they are in the source.
install(FILES README.md DESTINATION share/doc/vexel)
install(DIRECTORY docs/ DESTINATION share/doc/vexel/docs)
install(FILES packaging/vexel-server.service DESTINATION share/doc/vexel/packaging)

# The notices of the fonts that are copied and of the libraries that are compiled or linked in.
foreach(package fonts-league-spartan fonts-inter libbullet-dev libsdl2-dev libsdl2-image-dev libglm-dev libfreetype-dev
        libstb-dev libtinygltf-dev libopenal-dev libsndfile1-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev
        libsqlitecpp-dev libsqlite3-dev libfmt-dev libcli11-dev)
    if(EXISTS /usr/share/doc/${package}/copyright)
        file(REAL_PATH /usr/share/doc/${package}/copyright notice)
        install(FILES ${notice} DESTINATION share/doc/vexel/notices RENAME ${package}.txt)
    else()
        install(CODE "message(WARNING \"The notice of ${package} was not found; add it before passing the game on.\")")
    endif()
endforeach()
