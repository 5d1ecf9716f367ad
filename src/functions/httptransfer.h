// HttpTransfer: the one procedure behind the five HTTP built-ins, which differ
// only in the request method they ask for.
//
//     BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
//     return HttpTransfer::request(call, HttpTransfer::Method::Get);
//
// A call takes an address and an optional body. Wrong counts, missing nodes
// and an address without a value give the empty result and record nothing; a
// failed transfer writes one line to standard error and records one ERROR
// without a location. A success gives a table of "response_code", "elapsed",
// "response_string" and "header_string".
#pragma once

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

class HttpTransfer {
public:
    enum class Method { Get, Post, Put, Delete, Head };

    static BuiltinCall::VariablePointer request(const BuiltinCall& call, Method method);
};

} // namespace OrvoInterpreter::Functions
