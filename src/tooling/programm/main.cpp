// The build driver's entry point; everything else is in the tooling library, where tests reach it.
#include <iostream>
#include <string>
#include <vector>

#include "tooling/treiber.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return tooling::treiber(argumente, std::cout, std::cerr);
}
