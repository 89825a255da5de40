# Puts the generator's names.json where the asset builds look for it, or aside when the name check is off.
if(NOT NAMES STREQUAL "names.json")
    file(RENAME ${CONTENT}/names.json ${CONTENT}/${NAMES})
endif()
