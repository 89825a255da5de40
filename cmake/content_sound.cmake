# Sounds and music: every score in content/sound/ is rendered to build/content/sound/<id>.wav, one command per
# score so that only a changed score is rendered again; an index step then writes sounds.json and fails on any
# sound a table names that no score makes.
set(KELVAND_SOUND_SOURCE ${CMAKE_SOURCE_DIR}/content/sound)
set(KELVAND_SOUND_OUT ${KELVAND_CONTENT_DIR}/sound)
set(KELVAND_SOUND_TOOL ${CMAKE_SOURCE_DIR}/tools/sound/build.py)
file(GLOB KELVAND_SOUND_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/*.py)
file(GLOB KELVAND_SOUND_SCORES CONFIGURE_DEPENDS ${KELVAND_SOUND_SOURCE}/*.score)
file(GLOB KELVAND_SOUND_PARTS CONFIGURE_DEPENDS ${KELVAND_SOUND_SOURCE}/parts/*)

set(sound_fragments)
set(sound_outputs)
foreach(score ${KELVAND_SOUND_SCORES})
    get_filename_component(score_name ${score} NAME)
    # The ids a score makes are read here so the build knows its outputs; editing a score reconfigures.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${score})
    file(STRINGS ${score} score_heads REGEX "^(effect|music|alias)[ \t]+[A-Za-z0-9_]+")
    set(wavs)
    foreach(head ${score_heads})
        string(REGEX REPLACE "^(effect|music|alias)[ \t]+([A-Za-z0-9_]+).*" "\\2" sound_id "${head}")
        list(APPEND wavs ${KELVAND_SOUND_OUT}/${sound_id}.wav)
    endforeach()
    set(fragment ${KELVAND_SOUND_OUT}/${score_name}.json)
    add_custom_command(OUTPUT ${fragment} ${wavs}
        COMMAND ${KELVAND_PYTHON} ${KELVAND_SOUND_TOOL} render ${score} ${KELVAND_SOUND_OUT} ${fragment}
        DEPENDS ${score} ${KELVAND_SOUND_PARTS} ${KELVAND_SOUND_SCRIPTS}
        COMMENT "Rendering sounds of ${score_name}"
        VERBATIM)
    list(APPEND sound_fragments ${fragment})
    list(APPEND sound_outputs ${wavs})
endforeach()

# The tables list the sound names they use; when their build makes that list, index after it.
set(sound_names ${KELVAND_CONTENT_DIR}/${KELVAND_NAMES_FILE})
if(NOT KELVAND_ASSET_NAME_CHECK)
    set(sound_names ${KELVAND_CONTENT_DIR}/names.json)  # absent: the index skips the check
endif()
set(sound_index_depends ${sound_fragments} ${KELVAND_SOUND_SCRIPTS})
get_source_file_property(sound_names_generated ${sound_names} GENERATED)
if(sound_names_generated)
    list(APPEND sound_index_depends ${sound_names})
endif()
add_custom_command(OUTPUT ${KELVAND_SOUND_OUT}/sounds.json
    COMMAND ${KELVAND_PYTHON} ${KELVAND_SOUND_TOOL} index ${KELVAND_SOUND_OUT} ${sound_names} ${sound_fragments}
    DEPENDS ${sound_index_depends}
    COMMENT "Indexing sounds"
    VERBATIM)
add_custom_target(kelvand_sound DEPENDS ${KELVAND_SOUND_OUT}/sounds.json ${sound_outputs})
add_dependencies(kelvand_content kelvand_sound)

enable_testing()
add_test(NAME sound_build
    COMMAND ${KELVAND_PYTHON} ${CMAKE_SOURCE_DIR}/tests/content_sound/test_sound_build.py ${KELVAND_SOUND_OUT})
