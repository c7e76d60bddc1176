# Builds the designer data files into the program, so that a missing or broken file on disk falls
# back to the copy that shipped with this build (never to an empty world).
#   maz_embed_assets(TARGET ROOT FILE...)   FILEs are resource paths below ROOT ("MAZ/Data/items.json")
# The generated source defines maz::EmbeddedAsset (src/engine/resources/EmbeddedAssets.hpp).
function(maz_embed_assets target root)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedAssets.cpp)
  set(deps)
  foreach(f ${ARGN})
    list(APPEND deps ${root}/${f})
  endforeach()
  string(REPLACE ";" "|" files "${ARGN}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DROOT=${root} "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedAssetsWrite.cmake
    DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/EmbedAssetsWrite.cmake
    COMMENT "Embedding the designer data"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
