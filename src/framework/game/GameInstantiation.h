#pragma once
// The contract of a game's root object: everything is created in build()
// and set going in start(). The application entry calls them in that
// order, with its hooks around build().

#include <functional>
#include <memory>

#include "framework/network/ConnectivityService.h"
#include "framework/reportstorage/ReportStorage.h"

namespace fw {

class GameInstantiation {
public:
    virtual ~GameInstantiation() = default;

    virtual void build() = 0;
    // Initialises what build() made, in the game's fixed order, then calls
    // the callback, if any.
    virtual void start(std::function<void()> callback = {}) = 0;

    // Optional services, given before build(); the service container's
    // defaults apply to what is not given.
    virtual GameInstantiation& withReportStorage(std::shared_ptr<ReportStorage> reportStorage) = 0;
    virtual GameInstantiation& withConnectivityService(std::shared_ptr<ConnectivityService> connectivityService) = 0;
};

}  // namespace fw
