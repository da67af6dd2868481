#pragma once

#include "framework/reportstorage/ReportStorage.h"

namespace fw {

// Reports kept for the run only; usable before init, which empties it as reset does.
class InMemoryReportingStorage : public ReportStorage {
public:
    void init() override { _reports.clear(); }
    void save(const std::string& report) override { _reports.push_back(report); }
    std::vector<std::string> read() const override { return _reports; }
    void reset() override { _reports.clear(); }

private:
    std::vector<std::string> _reports;
};

}  // namespace fw
