include_guard(GLOBAL)
# The program's icon is drawn once, as an SVG; every bitmap of it is rendered from that drawing.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(QINGYAN_ICON_SOURCE ${PROJECT_SOURCE_DIR}/resources/qingyan.svg)

# A rule that renders the icon as a size × size PNG at output.
function(qingyan_icon_bitmap size output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${output}
                             ${QINGYAN_ICON_SOURCE}
                     DEPENDS ${QINGYAN_ICON_SOURCE} VERBATIM)
endfunction()
