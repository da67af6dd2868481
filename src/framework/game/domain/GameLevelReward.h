#pragma once

#include <string>

namespace fw {

// One row of a level-reward table: what `name` unlocks, from player level `level` on.
class GameLevelReward {
public:
    GameLevelReward(std::string name, double level) : _name(std::move(name)), _level(level) {}
    virtual ~GameLevelReward() = default;

    const std::string& name() const { return _name; }
    double level() const { return _level; }

    // "{_name=NUDGE,_level=1}", prefixed with the class name by each kind.
    virtual std::string toString() const;

protected:
    GameLevelReward(const GameLevelReward&) = default;
    GameLevelReward& operator=(const GameLevelReward&) = default;
    std::string baseText() const;

private:
    std::string _name;
    double _level;
};

}  // namespace fw
