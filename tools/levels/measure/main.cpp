// Measures layouts under the game's deal for the level generator.
//
//   measure [--deals N] [--samples n,m,...] [--seed S] [--limit P] [--give-up L] < designs
//
// Each input line is "<key>\t<layout text>\t<deal>" with the deal as in
// assets/levels/deals.txt; each output line is the key and the figures over
// the N deals, then " |" and the figures over the first n, m, ... deals:
// "<key> tiles=.. free=.. deals=.. cleared=.. unknown=.. casualCleared=.. casualFailed=.. redeals=.. | deals=n ...".
// With --give-up, a design stops being dealt once more than L deals are not
// cleared; its figures then show fewer deals than asked.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "LevelMeasure.h"

int main(int argc, char** argv) {
    levels::MeasureOptions options;
    std::vector<int> samples;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--deals") {
            options.deals = std::stoi(value);
        } else if (name == "--samples") {
            std::istringstream list(value);
            for (std::string n; std::getline(list, n, ',');) samples.push_back(std::stoi(n));
        } else if (name == "--seed") {
            options.seed = std::stoull(value);
        } else if (name == "--limit") {
            options.positionLimit = std::stol(value);
        } else if (name == "--give-up") {
            options.maxNotCleared = std::stoi(value);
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
        std::vector<int> counts = samples;
        counts.push_back(options.deals);
        std::sort(counts.begin(), counts.end());
        const auto figures = levels::measureLevelPrefixes(line.substr(tab1 + 1, tab2 - tab1 - 1),
                                                          levels::LevelDeal::parse(line.substr(tab2 + 1)), options, counts);
        std::cout << line.substr(0, tab1);
        const auto print = [](const levels::LevelFigures& f) {
            std::cout << " tiles=" << f.tiles << " free=" << f.freeAtStart << " deals=" << f.deals
                      << " cleared=" << f.cleared << " unknown=" << f.unknown << " casualCleared=" << f.casualCleared
                      << " casualFailed=" << f.casualFailed << " redeals=" << f.casualRedeals;
        };
        print(figures.back());
        for (std::size_t i = 0; i + 1 < figures.size(); ++i) {
            std::cout << " |";
            print(figures[i]);
        }
        std::cout << std::endl;
    }
    return EXIT_SUCCESS;
}
