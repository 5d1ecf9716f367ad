/*
 * Each setter overwrites one field unchecked and leaves the other alone.
 */
#include "io/fileline.h"

namespace OrvoInterpreter::IO {

void FileLine::setContent(char newContent) { content = newContent; }

void FileLine::setLineNumber(long long newLineNumber) { lineNumber = newLineNumber; }

} // namespace OrvoInterpreter::IO
