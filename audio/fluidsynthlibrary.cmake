# The file name under which the MIDI synthesiser's library is loaded at run time (see
# midirender.cpp): the one its link name points to, as the linker would have recorded it.
function(varko_fluidsynth_library library_dirs out)
  find_library(VARKO_FLUIDSYNTH_LINK NAMES fluidsynth HINTS ${library_dirs} REQUIRED)
  get_filename_component(name ${VARKO_FLUIDSYNTH_LINK} NAME)
  if(IS_SYMLINK ${VARKO_FLUIDSYNTH_LINK})
    file(READ_SYMLINK ${VARKO_FLUIDSYNTH_LINK} target)
    get_filename_component(name ${target} NAME)
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()
