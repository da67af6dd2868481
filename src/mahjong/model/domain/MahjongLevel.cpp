/*
 * Fills a level from its layout text and counts; the two-argument form leaves numberOfTiles and
 * numberOfPairs empty.
 */
#include "mahjong/model/domain/MahjongLevel.h"

namespace mj {

MahjongLevel::MahjongLevel(std::string detail, int total)
    : levelDetail(std::move(detail)), totalNumberOfTiles(total) {}

MahjongLevel::MahjongLevel(std::string detail, int total, int faces, int copies)
    : levelDetail(std::move(detail)), totalNumberOfTiles(total), numberOfTiles(faces), numberOfPairs(copies) {}

}  // namespace mj
