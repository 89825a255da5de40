# The design tables and the texts, generated from content/tables and content/texts.
set(KELVAND_TABLE_NAMES
    Access_Reward Achieve Blacksmith Character Currency Delivery_Item Divine_Bless Dungeon Dungeon_Reinforce
    Global_Variable Goods Grade Item Item_Rune Level Lucky_Box Main_Aartifact Main_Skill NPC Object Reward
    Reward_Item_Group Rune_Ability Shop Skill Skill_Effect Stage Tutorial User_Hammering_Random_Object)
# The art and sound builds fail on any name in names.json that no asset has. While the assets are being drawn the
# list can be kept aside as names.unchecked.json, so the rest of the game still builds.
option(KELVAND_ASSET_NAME_CHECK "Fail the build on a name the tables use and no asset has" ON)
if(KELVAND_ASSET_NAME_CHECK)
    set(KELVAND_NAMES_FILE names.json)
else()
    set(KELVAND_NAMES_FILE names.unchecked.json)
endif()
set(KELVAND_TABLE_OUTPUTS ${KELVAND_CONTENT_DIR}/table/String_Kelvand.json ${KELVAND_CONTENT_DIR}/${KELVAND_NAMES_FILE})
foreach(table IN LISTS KELVAND_TABLE_NAMES)
    list(APPEND KELVAND_TABLE_OUTPUTS ${KELVAND_CONTENT_DIR}/table/${table}.u8csv)
endforeach()

file(GLOB KELVAND_TABLE_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/content/tables/*.json ${CMAKE_SOURCE_DIR}/content/texts/*.txt
    ${CMAKE_SOURCE_DIR}/tools/content/*.py ${CMAKE_SOURCE_DIR}/tools/content/kelvand_content/*.py)

add_custom_command(
    OUTPUT ${KELVAND_TABLE_OUTPUTS}
    COMMAND ${KELVAND_PYTHON} ${CMAKE_SOURCE_DIR}/tools/content/generate_content.py
            ${CMAKE_SOURCE_DIR}/content ${KELVAND_CONTENT_DIR}
    COMMAND ${CMAKE_COMMAND} -DCONTENT=${KELVAND_CONTENT_DIR} -DNAMES=${KELVAND_NAMES_FILE}
            -P ${CMAKE_CURRENT_LIST_DIR}/place_names.cmake
    DEPENDS ${KELVAND_TABLE_SOURCES}
    COMMENT "Generating tables and texts"
    VERBATIM)
add_custom_target(kelvand_content_tables DEPENDS ${KELVAND_TABLE_OUTPUTS})
add_dependencies(kelvand_content kelvand_content_tables)

enable_testing()
add_test(NAME content_generator
         COMMAND ${KELVAND_PYTHON} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/content -t ${CMAKE_SOURCE_DIR}/tests/content
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
