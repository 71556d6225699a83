#pragma once
// The error of the LZFSE decoder: damaged or hostile input, or output past the allowed size.

#include <stdexcept>

namespace basis::lzfse {

class Fehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace basis::lzfse
