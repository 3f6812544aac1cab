# Installs the desktop entry, run by `cmake --install` with ORVANTO_DESKTOP_ENTRY (the configured
# entry), ORVANTO_DESKTOP_BINDIR and ORVANTO_DESKTOP_DATADIR set. The menu starts the program
# through the session's PATH, which holds /usr/bin and /usr/local/bin but not the bin folder
# of another prefix (~/.local, /opt/...): there Exec names the program by its full path.
set(_prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${_prefix}")
  get_filename_component(_prefix "${_prefix}" ABSOLUTE)
endif()
if(IS_ABSOLUTE "${ORVANTO_DESKTOP_BINDIR}")
  set(_bindir "${ORVANTO_DESKTOP_BINDIR}")
else()
  set(_bindir "${_prefix}/${ORVANTO_DESKTOP_BINDIR}")
endif()
cmake_path(NORMAL_PATH _bindir)
string(REGEX REPLACE "(.)/$" "\\1" _bindir "${_bindir}")

if(_bindir STREQUAL "/usr/bin" OR _bindir STREQUAL "/usr/local/bin")
  set(_exec "orvanto")
else()
  set(_exec "${_bindir}/orvanto")
  # The desktop entry's quoting: a % is doubled; a path with a reserved character goes in
  # double quotes, with \ " ` $ escaped by a backslash; then every backslash is doubled
  # again, as in any string value of the entry.
  string(REPLACE "%" "%%" _exec "${_exec}")
  if(_exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" _exec "${_exec}")
    string(REPLACE "\"" "\\\"" _exec "${_exec}")
    string(REPLACE "`" "\\`" _exec "${_exec}")
    string(REPLACE "$" "\\$" _exec "${_exec}")
    set(_exec "\"${_exec}\"")
  endif()
  string(REPLACE "\\" "\\\\" _exec "${_exec}")
endif()

file(READ "${ORVANTO_DESKTOP_ENTRY}" _entry)
string(REPLACE "\nExec=orvanto\n" "\nExec=${_exec}\n" _entry "${_entry}")
get_filename_component(_name "${ORVANTO_DESKTOP_ENTRY}" NAME)
get_filename_component(_stage "${ORVANTO_DESKTOP_ENTRY}" DIRECTORY)
# A folder of its own for each install, as several may run at once from one build tree.
string(RANDOM LENGTH 16 _tag)
set(_stage "${_stage}/install-${_tag}")
file(WRITE "${_stage}/${_name}" "${_entry}")
# file(INSTALL) heeds DESTDIR and lists the file in install_manifest.txt.
file(INSTALL DESTINATION "${_prefix}/${ORVANTO_DESKTOP_DATADIR}/applications" TYPE FILE FILES "${_stage}/${_name}")
file(REMOVE_RECURSE "${_stage}")
