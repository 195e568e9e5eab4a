# SDL2 and Box2D belong to the engine, which links them privately, so their
# flags and include folders stop there. Box2D's headers, and SDL's spelt
# <SDL2/...>, are on the compiler's own path all the same; so every layer but
# the engine searches first a folder where each of those headers is an #error.
set(PEGFALL_SEALED_HEADERS ${PROJECT_BINARY_DIR}/sealed-headers)
function(pegfall_seal_headers folder library)
  get_filename_component(prefix ${folder} NAME)
  file(GLOB headers RELATIVE ${folder} ${folder}/*.h)
  foreach(header ${headers})
    file(CONFIGURE OUTPUT ${PEGFALL_SEALED_HEADERS}/${prefix}/${header}
         CONTENT "#error \"<${prefix}/${header}>: ${library} is private to the engine, use engine/\"\n")
  endforeach()
endfunction()
get_target_property(box2d_includes box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
foreach(folder ${box2d_includes})
  if(IS_DIRECTORY ${folder}/box2d)
    pegfall_seal_headers(${folder}/box2d Box2D)
  endif()
endforeach()
foreach(folder ${SDL2_INCLUDE_DIRS})
  if(folder MATCHES "/SDL2$")
    pegfall_seal_headers(${folder} SDL2)
  endif()
endforeach()

# One static library per layer, made of every source below its folder, so that
# adding a file never needs a CMake edit. EXCLUDE names sub-folders left out
# (a feature the build is configured without). PRIVATE_DEPS are linked into
# the layer's users without showing them their headers. Only the PLATFORM
# layer (the engine) may include SDL2 and Box2D.
function(pegfall_layer name)
  cmake_parse_arguments(L "PLATFORM" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
    if(NOT L_PLATFORM)
      target_include_directories(${name} BEFORE PRIVATE ${PEGFALL_SEALED_HEADERS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# A GoogleTest executable per layer and kind: tests/<layer>/*.cpp are unit
# tests, tests/<layer>/scenario/*.cpp play longer stretches of the game.
function(pegfall_tests layer)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  foreach(kind unit scenario)
    if(kind STREQUAL "unit")
      file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
    else()
      file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/scenario/*.cpp)
    endif()
    if(srcs)
      set(exe pegfall_${layer}_${kind}_tests)
      add_executable(${exe} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestIdentity.cpp)
      # The main of tests/support resets the process state around every test.
      target_link_libraries(${exe} PRIVATE pegfall_test_support ${T_DEPS} GTest::gtest GTest::gmock)
      gtest_discover_tests(${exe} PROPERTIES LABELS ${kind} DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()
