#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/CurlSheetFetcher.h"
#include "tools/ImportCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return KivCore::ImportCommand::Run(args, std::cout, std::cerr,
                                       [] { return std::make_unique<KivCore::CurlSheetFetcher>(); });
}
