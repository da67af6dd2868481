#pragma once

#include <cstdint>

namespace fw {

// An optional service a game may supply to learn the state of the network.
class ConnectivityService {
public:
    virtual ~ConnectivityService() = default;
    virtual std::uint32_t checkNetworkConnection() = 0;
};

}  // namespace fw
