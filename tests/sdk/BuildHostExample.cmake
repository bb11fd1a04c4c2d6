# Installs the build into WORK/sdk, builds EXAMPLE against it and runs the program with a
# click on the picture of its view. Run as:
#   cmake -DBUILD=<win32 build> -DWORK=<scratch> -DEXAMPLE=<examples/host>
#         -DTOOLCHAIN=<toolchain file> -DEMULATOR=<runner> -P BuildHostExample.cmake
cmake_minimum_required(VERSION 3.25)

function(sn_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
sn_run("install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/sdk)
foreach(file bin/snEngine.dll bin/snOrvix.dll bin/snIOStub.dll bin/snGraphic.dll
             bin/snImage.dll bin/snTextRender.dll bin/lua51.dll bin/snhost.exe bin/snrender.exe
             include/snEngine.h include/snOrvix.h include/snGraphic.h include/snTextRender.h
             include/snImage.h include/snIOStub.h lib/libsnEngine.dll.a
             lib/cmake/snEngine/snEngineConfig.cmake)
  if(NOT EXISTS ${WORK}/sdk/${file})
    message(FATAL_ERROR "the SDK has no ${file}")
  endif()
endforeach()

# Nothing of the source tree or the build is named: only the SDK folder.
sn_run("configure" ${CMAKE_COMMAND} -S ${EXAMPLE} -B ${WORK}/build -G Ninja
       -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
       -DsnEngine_DIR=${WORK}/sdk/lib/cmake/snEngine)
sn_run("build" ${CMAKE_COMMAND} --build ${WORK}/build)
sn_run("the host" ${EMULATOR} ${WORK}/build/host.exe ${WORK}/build/panel.xml --click 30,50)
foreach(expected "view panel.xml: 240 x 120, 2 objects" "click at 30,50: <Image> \"logo\"")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the host did not say: ${expected}\n--- output ---\n${output}")
  endif()
endforeach()
