# Writes a C++ source that holds a file's bytes as a function returning them, so that a program
# carries the file with no path to find at run time.
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DFUNCTION=name -DHEADER=engine/header.h -P EmbedText.cmake
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR length "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," array "${bytes}")
string(REGEX REPLACE "((('[^']+',){16}))" "\\1\n    " array "${array}")
file(WRITE "${OUTPUT}.new" "// Generated from ${INPUT} at build time; edit that file instead.
#include \"${HEADER}\"

namespace bagquote {
namespace {
constexpr char kBytes[${length}] = {
    ${array}
};
}  // namespace

std::string_view ${FUNCTION}() { return {kBytes, sizeof kBytes}; }

}  // namespace bagquote
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
