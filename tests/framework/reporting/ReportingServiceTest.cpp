/*
 * Checks that the in-memory storage returns reports in the order saved, and that the reporting
 * service writes to whichever storage was set last and empties that one on sending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/reporting/service/ReportingService.h"
#include "framework/reportstorage/InMemoryReportingStorage.h"

using Reports = std::vector<std::string>;

TEST(InMemoryReportingStorage, KeepsReportsInOrderAndInitOrResetEmptiesIt) {
    fw::InMemoryReportingStorage s;
    // Saving needs no init() first, but a later init() drops what was saved.
    s.save("before init is kept");
    EXPECT_EQ(s.read(), Reports{"before init is kept"});
    s.init();
    EXPECT_TRUE(s.read().empty());
    s.save("a");
    s.save("b");
    EXPECT_EQ(s.read(), (Reports{"a", "b"}));
    s.reset();
    EXPECT_TRUE(s.read().empty());
}

TEST(ReportingService, SavesIntoTheCurrentStorageAndSendingEmptiesIt) {
    auto& service = fw::ReportingService::getInstance();
    // Needs a service that has no storage set yet; saving is then an error, not a silent loss.
    EXPECT_THROW(service.saveReport("x"), std::logic_error);
    auto first = std::make_shared<fw::InMemoryReportingStorage>();
    auto second = std::make_shared<fw::InMemoryReportingStorage>();
    service.setReportStorage(first);
    service.saveReport("one");
    service.setReportStorage(second);
    service.saveReport("two");
    EXPECT_EQ(first->read(), Reports{"one"});
    EXPECT_EQ(second->read(), Reports{"two"});
    service.sendReports();
    EXPECT_TRUE(second->read().empty());
    // Sending reached the current storage only; the replaced one keeps its report.
    EXPECT_EQ(first->read(), Reports{"one"});
}
