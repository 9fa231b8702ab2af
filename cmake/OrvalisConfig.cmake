list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
find_package(OpenCVModules QUIET COMPONENTS core)
list(POP_FRONT CMAKE_MODULE_PATH)

if(NOT OpenCVModules_FOUND)
    set(Orvalis_FOUND FALSE)
    set(Orvalis_NOT_FOUND_MESSAGE "Orvalis needs the core module of OpenCV 4, which was not found.")
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/OrvalisTargets.cmake)
