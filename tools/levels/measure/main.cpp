// Measures layouts under the game's deal for the level generator.
//
//   measure [--deals N] [--seed S] [--limit P] < designs
//
// Each input line is "<key>\t<layout text>\t<deal>" with the deal as in
// assets/levels/deals.txt; each output line is the key and the figures:
// "<key> tiles=.. free=.. cleared=.. unknown=.. casualCleared=.. casualFailed=.. redeals=..".
#include <cstdlib>
#include <iostream>
#include <string>

#include "LevelMeasure.h"

int main(int argc, char** argv) {
    levels::MeasureOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--deals") {
            options.deals = std::stoi(value);
        } else if (name == "--seed") {
            options.seed = std::stoull(value);
        } else if (name == "--limit") {
            options.positionLimit = std::stol(value);
        } else {
            std::cerr << "unknown option " << name << "\n";
            return 2;
        }
    }
    for (std::string line; std::getline(std::cin, line);) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) {
            std::cerr << "not a design line: " << line.substr(0, 40) << "\n";
            return 2;
        }
        const auto f = levels::measureLevel(line.substr(tab1 + 1, tab2 - tab1 - 1),
                                            levels::LevelDeal::parse(line.substr(tab2 + 1)), options);
        std::cout << line.substr(0, tab1) << " tiles=" << f.tiles << " free=" << f.freeAtStart
                  << " deals=" << f.deals << " cleared=" << f.cleared << " unknown=" << f.unknown
                  << " casualCleared=" << f.casualCleared << " casualFailed=" << f.casualFailed
                  << " redeals=" << f.casualRedeals << std::endl;
    }
    return EXIT_SUCCESS;
}
