#pragma once

#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/reportstorage/ReportStorage.h"

namespace fw {

// Collects reports in a report storage, which every container build sets.
class ReportingService : public Singleton<ReportingService> {
public:
    static constexpr const char* CLASS_NAME = "ReportingService";

    ReportingService() = default;

    void setReportStorage(std::shared_ptr<ReportStorage> reportStorage) { _reportStorage = std::move(reportStorage); }
    void saveReport(const std::string& report);
    // Takes the stored reports and empties the storage. No receiver exists
    // yet, so the reports taken end here.
    void sendReports();

private:
    ReportStorage& storage() const;

    std::shared_ptr<ReportStorage> _reportStorage;
};

}  // namespace fw
