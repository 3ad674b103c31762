# The target `assets` fills assets/ beside the programs from the sources in assets/ and config/.
set(FORNELO_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(asset_tools ${PROJECT_SOURCE_DIR}/tools/assets)
set(asset_outputs)

# Runs a builder when one of its sources has changed. It remakes only what the change touches.
macro(fornelo_build_assets folder builder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${folder}/*)
    file(GLOB tools CONFIGURE_DEPENDS ${asset_tools}/*.py)
    add_custom_command(OUTPUT ${folder}.stamp
        COMMAND Python3::Interpreter -B ${asset_tools}/${builder}
                ${PROJECT_SOURCE_DIR}/assets/${folder} ${FORNELO_ASSET_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${sources} ${tools}
        COMMENT "Building assets/${folder}")
    list(APPEND asset_outputs ${folder}.stamp)
endmacro()

macro(fornelo_copy_asset source name)
    add_custom_command(OUTPUT ${FORNELO_ASSET_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${FORNELO_ASSET_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    list(APPEND asset_outputs ${FORNELO_ASSET_DIR}/${name})
endmacro()

macro(fornelo_copy_folder folder prefix)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.json)
    foreach(name IN LISTS names)
        fornelo_copy_asset(${folder}/${name} ${prefix}${name})
    endforeach()
endmacro()

macro(fornelo_copy_font name)
    find_file(FONT_${name} ${name} ${ARGN} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype truetype/open-sans truetype/quicksand open-sans quicksand TTF)
    if(FONT_${name})
        fornelo_copy_asset(${FONT_${name}} fonts/${name})
    endif()
endmacro()

fornelo_build_assets(art build_art.py)
fornelo_build_assets(sound build_sounds.py)
fornelo_copy_folder(${PROJECT_SOURCE_DIR}/assets/data "")
fornelo_copy_folder(${PROJECT_SOURCE_DIR}/config config/)
fornelo_copy_font(OpenSans-Regular.ttf REQUIRED)
fornelo_copy_font(OpenSans-Bold.ttf REQUIRED)
fornelo_copy_font(Quicksand-Bold.ttf REQUIRED)
fornelo_copy_font(FredokaOne-Regular.ttf)

add_custom_target(assets ALL DEPENDS ${asset_outputs})
