#include "simulator/powerconnector.h"

#include "xtms_halvo/iserviceserver.h"

namespace vek::simulator {

void PowerConnector::checkUpgradeRequired() {
    connector_.getRegisteredServiceServer()->checkUpgradeRequired();
}

void PowerConnector::startUpgrade() {
    connector_.getRegisteredServiceServer()->startUpgrade();
}

void PowerConnector::stopUpgrade() {
    connector_.getRegisteredServiceServer()->stopUpgrade();
}

}  // namespace vek::simulator
