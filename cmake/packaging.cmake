# Installation into a prefix and the Debian package. The tests run from the build tree;
# these rules only say where each deliverable goes once installed:
#   cmake --install build/release --prefix /usr/local
#   (cd build/release && cpack -G DEB)
include(GNUInstallDirs)

install(TARGETS brenhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(tool taskivar pelvane)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The Tcl extension goes into a folder of its own with the package index the build writes
# beside it (its paths are relative to that folder). Debian's tclsh looks for package indexes
# one level below <prefix>/lib/tcltk, for /usr as for /usr/local, whatever the architecture
# folder of the other libraries is. A loadable module is not run, hence no execute bit.
set(BRENHOLD_TCL_PACKAGE_DIR lib/tcltk/quillmor)
if(TARGET quillmor)
  install(TARGETS quillmor
    LIBRARY DESTINATION ${BRENHOLD_TCL_PACKAGE_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  install(FILES $<TARGET_FILE_DIR:quillmor>/pkgIndex.tcl DESTINATION ${BRENHOLD_TCL_PACKAGE_DIR})
endif()

# The shell completion scripts are the ones brenhold prints, taken from the built program so
# that they always match its options. Each goes where its shell's own packages put theirs.
set(completion_dir ${CMAKE_BINARY_DIR}/completion)
set(completion_files)
foreach(entry
    "bash;brenhold;${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
    "zsh;_brenhold;${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions"
    "fish;brenhold.fish;${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d")
  list(GET entry 0 shell)
  list(GET entry 1 name)
  list(GET entry 2 destination)
  add_custom_command(OUTPUT ${completion_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:brenhold> -DSHELL_NAME=${shell}
      -DOUTPUT=${completion_dir}/${name} -P ${PROJECT_SOURCE_DIR}/cmake/write_completion.cmake
    DEPENDS brenhold ${PROJECT_SOURCE_DIR}/cmake/write_completion.cmake
    COMMENT "Writing the ${shell} completion script of brenhold"
    VERBATIM)
  list(APPEND completion_files ${completion_dir}/${name})
  install(FILES ${completion_dir}/${name} DESTINATION ${destination})
endforeach()
add_custom_target(brenhold_completions ALL DEPENDS ${completion_files})

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# One package holds every deliverable; its name and version are the project's. The library
# dependencies are read from the installed programs and the extension; the extension reaches
# Tcl through the stubs table only, so the Tcl library that an interpreter brings is named
# by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "brenhold developers <brenhold@invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "AADL models and XML documents as Prolog facts")
set(CPACK_PACKAGE_DESCRIPTION
  "brenhold parses AADL 2.2 models (with Behavior Annex and Vesk annexes),
splits their packages into files of their own and writes them as Prolog
facts. taskivar converts AADL text, and pelvane XML documents, into Prolog
facts and SB-Prolog byte code. quillmor is a Tcl extension (the packages
Quillmor::tcl and Quillmor::SBPGen) that writes byte-code files from Tcl
scripts.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libtcl8.6 | libtcl")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
