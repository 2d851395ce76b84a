#pragma once

/// A client's session, and the small servers that the session itself stands for. All of them work on the
/// caller's thread, which may be any.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vek/reference.h"

namespace vek::iface::xtmi {

class IColorCalibration;
class IPrinterStatusServer;
class IPrinterStatusServerClient;
class IScannerStatusServer;
class IScannerStatusServerClient;
class IServiceClient;
class IServiceServer;
class ISwdlClient;
class ISwdlServer;

struct SerialBilling {};

class ISerial {
public:
    virtual std::vector<SerialBilling> reserved1() = 0;
    virtual void reserved2(std::int32_t) = 0;
    virtual void reserved3(std::int32_t) = 0;
    virtual ~ISerial() = default;
};

/// Engine information. `mri` is the path of a part of the engine, such as "/printer/process".
class IEiServer {
public:
    virtual void reserved1(std::int32_t, std::int32_t, std::int32_t) = 0;
    virtual void reserved2(std::int32_t, std::int32_t, std::int32_t) = 0;
    /// 0 for an item that is not served.
    virtual std::int32_t getEiItem(const std::string& mri, const std::string& item) = 0;
    virtual std::vector<std::string> reserved4(std::int32_t, std::int32_t) = 0;
    virtual ~IEiServer() = default;
};

class IEngineBackupClient {
public:
    virtual ~IEngineBackupClient() = default;
};

/// Does nothing on this engine, whose backups are made by the service server.
class IEngineBackupServer {
public:
    virtual void reserved1(std::int32_t) = 0;
    virtual bool reserved2() = 0;
    virtual void reserved3() = 0;
    virtual ~IEngineBackupServer() = default;
};

class IMaintenanceCounterServer {
public:
    /// 0 for a counter that is not served.
    virtual std::int32_t getMaintenanceCounter(const std::string& mri, const std::string& name) = 0;
    /// A name that stands for a reset blocks the caller until the engine has answered. A reset that fails is
    /// only traced: read the counter to find out.
    virtual void setMaintenanceCounter(const std::string& mri, const std::string& name,
                                       std::int32_t value) = 0;
    virtual ~IMaintenanceCounterServer() = default;
};

class IZitraServer {
public:
    virtual void startZitraMode() = 0;
    virtual void stopZitraMode() = 0;
    virtual bool isZitraModeActive() = 0;
    virtual ~IZitraServer() = default;
};

/// The module keeps every client that is handed in, and may call it, until the module stops.
class IServerSession {
public:
    /// Ends the client's use of the session.
    virtual void release() = 0;
    /// Shared by all sessions; empty if the module is not registered.
    virtual std::shared_ptr<ISwdlServer> getSwdlServer(std::shared_ptr<ISwdlClient> client) = 0;
    virtual std::shared_ptr<ISerial> getSerial() = 0;
    /// Empty after `release`.
    virtual std::shared_ptr<IColorCalibration> getColorCalibration() = 0;
    virtual std::shared_ptr<IEiServer> getEiServer(std::int32_t unused) = 0;
    virtual std::shared_ptr<IEngineBackupServer> getEngineBackupServer(
        std::shared_ptr<IEngineBackupClient> client) = 0;
    // One of each kind per session. Only one that exists when the module is prepared gets initial updates.
    virtual std::shared_ptr<IPrinterStatusServer> getPrinterStatus(
        std::shared_ptr<IPrinterStatusServerClient> client) = 0;
    virtual std::shared_ptr<IScannerStatusServer> getScannerStatus(
        std::shared_ptr<IScannerStatusServerClient> client) = 0;
    /// Shared by all sessions; empty if the module is not registered.
    virtual std::shared_ptr<IServiceServer> getServiceServer(std::shared_ptr<IServiceClient> client) = 0;
    virtual std::shared_ptr<IMaintenanceCounterServer> getMaintenanceCounterServer() = 0;
    virtual void reserved11() = 0;
    virtual std::shared_ptr<IZitraServer> getZitraServer() = 0;
    virtual void reserved13(std::shared_ptr<IReference>) = 0;
    virtual ~IServerSession() = default;
};

}  // namespace vek::iface::xtmi
