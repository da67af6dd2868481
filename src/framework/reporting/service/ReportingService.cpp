/*
 * Passes report calls on to the storage set beforehand; storage() throws std::logic_error while
 * there is none.
 */
#include "framework/reporting/service/ReportingService.h"

#include <stdexcept>

namespace fw {

ReportStorage& ReportingService::storage() const {
    if (!_reportStorage) throw std::logic_error("ReportingService: set the report storage first");
    return *_reportStorage;
}

void ReportingService::saveReport(const std::string& report) { storage().save(report); }

void ReportingService::sendReports() { storage().reset(); }

}  // namespace fw
