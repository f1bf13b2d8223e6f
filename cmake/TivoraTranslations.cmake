# tivora_embed_translations(<target> <rcc name> <resource prefix> <ts files...>)
# Compiles the .ts files to .qm and builds them into <target>'s resources, each
# as <prefix>/<ts base name>.qm.
function(tivora_embed_translations target rcc_name prefix)
    set(ts_files ${ARGN})
    set(i18n_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${i18n_dir})
    qt5_add_translation(qm_files ${ts_files})
    set(qrc_body "<RCC><qresource prefix=\"${prefix}\">\n")
    foreach(ts ${ts_files})
        get_filename_component(base ${ts} NAME_WE)
        string(APPEND qrc_body "  <file>${base}.qm</file>\n")
    endforeach()
    string(APPEND qrc_body "</qresource></RCC>\n")
    set(qrc_file ${i18n_dir}/${rcc_name}.qrc)
    file(GENERATE OUTPUT ${qrc_file} CONTENT "${qrc_body}")
    set(qrc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${rcc_name}.cpp)
    add_custom_command(OUTPUT ${qrc_cpp}
        COMMAND Qt5::rcc --name ${rcc_name} --output ${qrc_cpp} ${qrc_file}
        DEPENDS ${qm_files} ${qrc_file}
        WORKING_DIRECTORY ${i18n_dir})
    target_sources(${target} PRIVATE ${qrc_cpp})
endfunction()
