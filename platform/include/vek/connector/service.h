#pragma once

#include <functional>
#include <list>
#include <string>

#include "vek/connector/connector.h"

namespace vek::dvcprx::xtms_halvo {

/// The part of the engine connector that has the engine do service work. Of a request's two completions,
/// exactly one is called.
class IServiceConnector : public iface::IReference {
public:
    virtual void generateEngineReports(std::function<void()> done, std::function<void()> failed) = 0;
    /// Brings the reports that the engine has generated into the controller's engine log folder.
    virtual void transferEngineReportList(std::function<void()> done, std::function<void()> failed) = 0;
};

/// The part of the engine connector that tells which product the engine is.
class IProductConnector : public iface::IReference {
public:
    /// Empty if the product has no automatic firmware upgrade.
    virtual std::string getProductName() = 0;
    /// The extensions that a firmware file may have, without the dot.
    virtual std::list<std::string> getFirmwareExtensions() = 0;
};

}  // namespace vek::dvcprx::xtms_halvo
