# Everything the game reads at run time is generated into build/content/ from the sources in content/.
# Each kind of content has its own file that adds its generator to the `kelvand_content` target.
set(KELVAND_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(KELVAND_PYTHON /usr/bin/python3)
add_custom_target(kelvand_content ALL)
include(${CMAKE_CURRENT_LIST_DIR}/content_tables.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/content_art.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/content_sound.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/content_font.cmake)
