# Installs the build into ROOT/usr and checks the installed tree: every file in place, and the
# metainfo, desktop entry and icon valid together for appstreamcli.
#   cmake -DBUILD_DIR=... -DROOT=... -DAPPSTREAMCLI=... -DAPP_ID=... -DWORKBENCH_ID=...
#         -DICON_SIZES=16;32 -DMODULES=../lib/bagquote/plugins/a.so;... -P ...
# MODULES are the window's modules as it finds them, from the programs' folder.
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT}/usr
    OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(expected
    usr/bin/bagquote
    usr/bin/bagquote-cli
    usr/bin/bagquote-prices
    usr/share/applications/${APP_ID}.desktop
    usr/share/applications/${WORKBENCH_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/man/man1/bagquote.1.gz
    usr/share/man/man1/bagquote-cli.1.gz
    usr/share/man/man1/bagquote-prices.1.gz
    usr/share/doc/bagquote/copyright
    usr/share/doc/bagquote/changelog.gz
    usr/share/bagquote/prices.json)
foreach(module IN LISTS MODULES)
    list(APPEND expected usr/bin/${module})
endforeach()
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${ROOT}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --explain ${ROOT}
    RESULT_VARIABLE valid)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed")
endif()
