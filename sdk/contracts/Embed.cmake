# cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=symbol -P Embed.cmake: the bytes of INPUT as a C++ array.
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
    bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made by the build from a compiled contract file.\n#include <cstddef>\n\n"
    "extern const unsigned char ${NAME}[] = {\n    ${bytes}\n};\nextern const std::size_t ${NAME}Size = sizeof ${NAME};\n")
