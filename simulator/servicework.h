#pragma once

#include "simulator/memory.h"
#include "simulator/namespaces.h"
#include "simulator/responder.h"
#include "vek/connector/service.h"

namespace vek::simulator {

/// The engine's service work, and the product that it is.
///
/// The request lines are "reports generate" and "reports transfer".
class ServiceWork final : public IServiceConnector, public IProductConnector {
public:
    ServiceWork(Responder& responder, Memory& memory) : responder_(responder), memory_(memory) {}

    /// Writes the reports straight into the controller's engine log folder, which leaves nothing to transfer.
    void generateEngineReports(std::function<void()> done, std::function<void()> failed) override;
    void transferEngineReportList(std::function<void()> done, std::function<void()> failed) override;

    /// "R617" until it is set.
    std::string getProductName() override;
    void setProductName(std::string name);
    std::list<std::string> getFirmwareExtensions() override;

private:
    bool writeReports();

    Responder& responder_;
    Memory& memory_;
};

}  // namespace vek::simulator
