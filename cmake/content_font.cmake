# The font collection (regular and bold, four faces each) is copied into the content folder, where the game loads it.
set(KELVAND_FONT_SOURCE_DIR /usr/share/fonts/opentype/noto CACHE PATH "Folder holding the CJK font collection")
set(KELVAND_FONT_FILES NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc)
set(KELVAND_FONT_OUTPUTS)
foreach(font ${KELVAND_FONT_FILES})
    if(NOT EXISTS ${KELVAND_FONT_SOURCE_DIR}/${font})
        message(FATAL_ERROR "The font ${KELVAND_FONT_SOURCE_DIR}/${font} is missing: install fonts-noto-cjk")
    endif()
    add_custom_command(OUTPUT ${KELVAND_CONTENT_DIR}/font/${font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KELVAND_CONTENT_DIR}/font
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KELVAND_FONT_SOURCE_DIR}/${font} ${KELVAND_CONTENT_DIR}/font/${font}
        DEPENDS ${KELVAND_FONT_SOURCE_DIR}/${font}
        COMMENT "Copying the font ${font}")
    list(APPEND KELVAND_FONT_OUTPUTS ${KELVAND_CONTENT_DIR}/font/${font})
endforeach()
add_custom_target(kelvand_content_font DEPENDS ${KELVAND_FONT_OUTPUTS})
add_dependencies(kelvand_content kelvand_content_font)
