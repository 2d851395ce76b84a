#pragma once

#include <boost/algorithm/string/join.hpp>

#include "tests/server/core/moduletest.h"
#include "vek/xtmi/service.h"
#include "vek/xtmi/session.h"

namespace vek::test {

/// A progress report is the line "TYPE FILE FILE-STATE PROGRESS", the enumerations being given as numbers.
class ServiceClient : public xtmi::IServiceClient {
public:
    void engineReportsListed(const std::vector<std::string>& files) override {
        calls.add("listed", boost::join(files, " "));
    }
    void serviceModeChanged(bool on) override { calls.add("serviceModeChanged", on); }
    void downloadModeChanged(std::int32_t mode) override { calls.add("downloadModeChanged", mode); }
    void engineDataProgressChanged(const xtmi::EngineDataProgress& progress) override {
        calls.add(std::to_string(static_cast<int>(progress.getType())), progress.getFileInfo().getFile(),
                  progress.getFileInfo().getState(), progress.getProgress());
    }

    Calls calls;
};

/// Gives a test the connected module, and its service server as a client gets it.
class ServiceTest : public ModuleTest {
protected:
    void SetUp() override {
        registerAndConnect();
        session = server->createServerSession("technician");
        service = session->getServiceServer(client);
        settle();
    }

    std::vector<std::string> heard() { return client->calls.take(); }

    const std::shared_ptr<ServiceClient> client = std::make_shared<ServiceClient>();
    std::shared_ptr<xtmi::IServerSession> session;
    std::shared_ptr<xtmi::IServiceServer> service;
};

}  // namespace vek::test
