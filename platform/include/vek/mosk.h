#pragma once

/// The module framework: how a host finds a module and leads it through its life.

#include <string>

#include "vek/reference.h"

namespace vek::iface::mosk {

/// The steps of a module's life, in the order in which they come. A host leads a module through the six that
/// `Step` names, from register to terminate, and calls each once the one before has been confirmed. The
/// other eight are the framework's: a host need not call them for a module that leaves them to `Module`.
class IModule : public IReference {
public:
    virtual void initModule() = 0;
    virtual void infraRegisterModule() = 0;
    virtual void registerModule() = 0;
    virtual void connectModule() = 0;
    virtual void recoverInternalModule() = 0;
    virtual void recoverSynchronizeModule() = 0;
    virtual void recoverCleanupModule() = 0;
    virtual void startupExternalModule() = 0;
    virtual void prepareModule() = 0;
    virtual void startModule() = 0;
    virtual void stopModule() = 0;
    virtual void infraStopModule() = 0;
    virtual void disconnectModule() = 0;
    virtual void terminateModule() = 0;
};

/// The one function that a module's library exports, with C linkage: the module of this name, or null. The
/// argument is a `std::string`, so cast what `dlsym` yields to `EntryPoint*` and nothing else.
using EntryPoint = IModule*(const std::string& name);
inline constexpr const char* entryPointName = "GetMoskModule";

/// The steps that end with a confirmation.
enum class Step { registration, connect, prepare, stop, disconnect, terminate };

/// Installed by the host. Called on any thread, while code of the module is still running.
class IModuleHost : public IReference {
public:
    virtual void stepConfirmed(const std::string& moduleName, Step step) = 0;
};

/// Base of a module object, which can be found by its name for as long as it exists. The steps that it does
/// not leave to the module do nothing.
class Module : public IModule {
public:
    /// Null if no module has this name.
    static IModule* GetModule(const std::string& name);

    explicit Module(std::string name);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module() override;

    void initModule() override {}
    void infraRegisterModule() override {}
    void recoverInternalModule() override {}
    void recoverSynchronizeModule() override {}
    void recoverCleanupModule() override {}
    void startupExternalModule() override {}
    void startModule() override {}
    void infraStopModule() override {}

protected:
    void confirmRegisterModule() { confirm(Step::registration); }
    void confirmConnectModule() { confirm(Step::connect); }
    void confirmPrepareModule() { confirm(Step::prepare); }
    void confirmStopModule() { confirm(Step::stop); }
    void confirmDisconnectModule() { confirm(Step::disconnect); }
    void confirmTerminateModule() { confirm(Step::terminate); }

private:
    void confirm(Step step) const;

    const std::string name_;
};

}  // namespace vek::iface::mosk
