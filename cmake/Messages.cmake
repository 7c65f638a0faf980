find_package(Protobuf REQUIRED GLOBAL)  # A game that adds this project as a subfolder needs its targets too.

# velko_messages(<target> <file.proto>)
#
# Compiles protobuf messages into a target, which then includes "<file>.pb.h". They are always the lite kind: full
# messages register themselves by name, and abort the process when their module is loaded again.
function(velko_messages target proto)
    cmake_path(ABSOLUTE_PATH proto)
    cmake_path(GET proto PARENT_PATH folder)
    cmake_path(GET proto STEM name)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_messages)
    file(MAKE_DIRECTORY ${generated})
    add_custom_command(OUTPUT ${generated}/${name}.pb.cc ${generated}/${name}.pb.h
                       COMMAND protobuf::protoc --proto_path=${folder} --cpp_out=lite:${generated} ${proto}
                       DEPENDS ${proto})
    set_source_files_properties(${generated}/${name}.pb.cc PROPERTIES COMPILE_OPTIONS -w)
    target_sources(${target} PRIVATE ${generated}/${name}.pb.cc)
    target_include_directories(${target} SYSTEM PRIVATE ${generated})
endfunction()
