# Lays out the game's assets the way the Android package carries them, and writes their index:
#   cmake -DSOURCE=<repo>/assets -DOUT=<folder> -P android/pack-assets.cmake
# OUT/assets/... is a copy of SOURCE (the package's assets folder gets OUT, so the game opens
# "assets/MAZ/Levels/level_01.tmj" as on the desktop, relative to the package), and
# OUT/assets/asset-index.txt names every packed file, one "assets/..." path a line, sorted:
# Android cannot list the folders of its packed assets, so the game lists them from this file
# (AssetFiles::List). The Gradle build runs this before it merges the assets (android/app/build.gradle).
foreach(v SOURCE OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "pack-assets.cmake needs -D${v}=...")
  endif()
endforeach()

set(packed ${OUT}/assets)
file(REMOVE_RECURSE ${packed})
file(MAKE_DIRECTORY ${packed})
file(COPY ${SOURCE}/ DESTINATION ${packed})

file(GLOB_RECURSE files RELATIVE ${packed} LIST_DIRECTORIES false ${packed}/*)
list(REMOVE_ITEM files asset-index.txt)
list(SORT files)
set(index "")
foreach(f ${files})
  string(APPEND index "assets/${f}\n")
endforeach()
file(WRITE ${packed}/asset-index.txt "${index}")
list(LENGTH files count)
message(STATUS "pack-assets: ${count} files in ${packed}")
