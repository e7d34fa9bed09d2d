#pragma once
// A file operation's failure raised again behind the operation's name
// ("Error Loading Properties - ..."): whatever the step raised, an
// Exception of ours or an error of the standard library (memory exhausted,
// a length beyond a container's), the caller sees one Exception with the
// operation's prefix.

#include "platform/text/Exception.h"

#include <exception>
#include <string>

namespace korvan::plot {

template <class F> void RaisePrefixed(const std::string& prefix, F&& step) {
    try {
        step();
    } catch (const Exception& e) {
        throw Exception(prefix + e.Message());
    } catch (const std::exception& e) {
        throw Exception(prefix + e.what());
    }
}

} // namespace korvan::plot
