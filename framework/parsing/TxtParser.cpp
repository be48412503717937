/*
 * Reads a text file lazily, one line per step.
 */
#include "framework/parsing/TxtParser.h"

#include "engine/platform/TextFileReader.h"

namespace framework {
namespace {

// Taken by value so the coroutine frame owns the path when its body runs later.
Generator<std::string> ReadLines(std::string path) {
    engine::TextFileReader reader(path);
    std::string line;
    while (reader.ReadLine(line)) {
        co_yield line;
    }
}

}  // namespace

LazySequence<std::string> TxtParser::Parse(std::string path) {
    return LazySequence<std::string>([path = std::move(path)] { return ReadLines(path); });
}

}  // namespace framework
