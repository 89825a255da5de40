# Pictures: content/art/ -> ${KELVAND_CONTENT_DIR}/atlas, skeleton and map. The tool keeps its own cache and redraws
# only the sources whose text changed, so the target runs on every build and is quick when nothing did.
add_custom_target(kelvand_art
    COMMAND ${KELVAND_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/build_art.py
            ${CMAKE_SOURCE_DIR}/content/art ${KELVAND_CONTENT_DIR} --cache ${CMAKE_BINARY_DIR}/art_cache --workers 4
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building atlases and rigs"
    VERBATIM)
# The name check reads names.json, which the tables' build writes.
if(TARGET kelvand_content_tables)
    add_dependencies(kelvand_art kelvand_content_tables)
endif()
add_dependencies(kelvand_content kelvand_art)

enable_testing()
add_test(NAME art_build COMMAND ${KELVAND_PYTHON} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/content_art)
