# Provides the target opencv_<module> for each requested component.
#
# OpenCV's own config is used where there is one. Debian ships it only with the whole of OpenCV,
# so otherwise the modules are looked for one by one.
find_package(OpenCV 4 QUIET CONFIG COMPONENTS ${OpenCVModules_FIND_COMPONENTS})

foreach(_module IN LISTS OpenCVModules_FIND_COMPONENTS)
    if(NOT TARGET opencv_${_module})
        find_path(OpenCVModules_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
        find_library(OpenCVModules_${_module}_LIBRARY opencv_${_module})
        if(OpenCVModules_INCLUDE_DIR AND OpenCVModules_${_module}_LIBRARY)
            add_library(opencv_${_module} UNKNOWN IMPORTED)
            set_target_properties(opencv_${_module} PROPERTIES
                IMPORTED_LOCATION ${OpenCVModules_${_module}_LIBRARY}
                INTERFACE_INCLUDE_DIRECTORIES ${OpenCVModules_INCLUDE_DIR})
        endif()
    endif()
    if(TARGET opencv_${_module})
        set(OpenCVModules_${_module}_FOUND TRUE)
    endif()
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OpenCVModules HANDLE_COMPONENTS)
