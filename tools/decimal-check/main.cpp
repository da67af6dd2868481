// decimal-check FILE...: runs every case of the decimal case tables and
// prints each one that fails, then "N passed, M failed". Exits 1 when any
// case failed, 2 when a file cannot be read.

#include <fstream>
#include <iostream>
#include <string>

#include "DecimalCase.h"
#include "DecimalCaseRunner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: decimal-check FILE...\n";
        return 2;
    }
    int passed = 0;
    int failed = 0;
    for (int f = 1; f < argc; ++f) {
        std::ifstream in(argv[f]);
        if (!in) {
            std::cerr << "decimal-check: cannot read " << argv[f] << "\n";
            return 2;
        }
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::string actual;
            std::string expected;
            try {
                auto c = decimal_check::DecimalCase::parse(line);
                if (!c) continue;
                expected = c->expected;
                actual = decimal_check::runCase(*c);
            } catch (const decimal_check::MalformedCase& e) {
                actual = std::string("malformed case: ") + e.what();
            }
            if (actual == expected) {
                ++passed;
                continue;
            }
            ++failed;
            std::cout << argv[f] << ":" << number << ": " << line << "\n"
                      << "  expected: " << expected << "\n"
                      << "  actual:   " << actual << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed > 0 ? 1 : 0;
}
