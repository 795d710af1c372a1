# Bakes assets/ into <build>/assets, where the programs look for them.
find_program(PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(PELMORA_BAKE_CACHE ${CMAKE_SOURCE_DIR}/build/bake-cache CACHE PATH "Baked pieces, shared by every preset")

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/baker/*.py)
list(FILTER asset_sources EXCLUDE REGEX "/node_modules/")

add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
    COMMAND ${PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/baker --out ${CMAKE_BINARY_DIR}/assets --cache ${PELMORA_BAKE_CACHE}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_sources}
    COMMENT "Baking art and sound")
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
