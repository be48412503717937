#pragma once

#include <string>

#include "framework/parsing/IParser.h"

namespace framework {

// The lines of a text file. A line ends at "\n", "\r\n" or a lone "\r" and does not include its
// ending; a UTF-8 byte-order mark at the start is not part of the first line. The file is opened at
// the first step of each iteration and closed when the iteration ends or is dropped; a file that
// cannot be opened throws std::runtime_error naming it at that step.
class TxtParser : public IParser<std::string> {
public:
    LazySequence<std::string> Parse(std::string path) override;
};

}  // namespace framework
