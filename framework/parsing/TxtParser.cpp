#include "framework/parsing/TxtParser.h"

#include <string_view>

#include "engine/platform/TextFileReader.h"

namespace framework {
namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

Generator<std::string> ReadLines(std::string path) {
    engine::TextFileReader reader(path);
    std::string line;
    bool first = true;
    while (reader.ReadLine(line)) {
        if (first && line.starts_with(UTF8_BYTE_ORDER_MARK)) {
            line.erase(0, UTF8_BYTE_ORDER_MARK.size());
        }
        first = false;
        co_yield line;
    }
}

}  // namespace

LazySequence<std::string> TxtParser::Parse(std::string path) {
    return LazySequence<std::string>([path = std::move(path)] { return ReadLines(path); });
}

}  // namespace framework
