#include "vek/platform/controller.h"

#include <boost/filesystem/operations.hpp>

#include "builtins.h"
#include "vek/platform/paths.h"
#include "vek/platform/services.h"
#include "vek/platform/tracecontrol.h"
#include "vek/platform/workers.h"

namespace vek::platform {

Controller::Controller(const boost::filesystem::path& root) {
    setRoot(root);
    for (const char* drive : {"C:", "D:", "G:"}) {
        boost::filesystem::create_directories(nativePath(drive));
    }
    const auto log = nativePath(traceLogFile);
    boost::filesystem::create_directories(log.parent_path());
    trace::openLog(log);

    installKeyValueStore();
    installPersistentStore();
    installRux();
    installSiblingServers();
    installSystemConfig();
}

Controller::~Controller() {
    stopActiveObjects();
    uninstallAll();
    trace::closeLog();
}

}  // namespace vek::platform
