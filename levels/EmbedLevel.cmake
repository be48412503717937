# Writes a C++ source holding the bytes of a level file: cmake -DINPUT=... -DOUTPUT=... -P EmbedLevel.cmake
file(READ "${INPUT}" hex HEX)
# 16 bytes to a line, then each byte as 0xNN.
string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])" "\\1\n    " hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${hex}")
file(WRITE "${OUTPUT}" "// Generated from levels/station.json by levels/EmbedLevel.cmake; edit the level, not this file.
#include \"engine/level/DefaultLevel.h\"

namespace engine::level {

namespace {

// A terminating zero keeps the array non-empty for an empty file.
constexpr unsigned char CONTENT[] = {
    ${bytes}0x00};

}  // namespace

std::string_view DefaultLevelContent() { return {reinterpret_cast<const char*>(CONTENT), sizeof(CONTENT) - 1}; }

}  // namespace engine::level
")
