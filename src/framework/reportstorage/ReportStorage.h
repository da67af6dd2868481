#pragma once

#include <string>
#include <vector>

namespace fw {

// Where reports wait until they are sent.
class ReportStorage {
public:
    virtual ~ReportStorage() = default;
    virtual void init() = 0;
    virtual void save(const std::string& report) = 0;
    // In the order saved.
    virtual std::vector<std::string> read() const = 0;
    virtual void reset() = 0;
};

}  // namespace fw
