/*
 * Declares the server that stands between the engine's events and one session's clients. Events
 * arrive on other threads and are posted to the active object, where `tell` picks the client by
 * the type of the operation and calls it. State that belongs to this work sits in `InnerData` and
 * is used there without a lock. The fill limits sit in `OuterData`, because client threads read
 * and write them too, and are reached under the active object's lock.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "skeleton/clientcall.h"
#include "skeleton/iclientcontainer.h"
#include "skeleton/tenure.h"
#include "skeleton/workposter.h"
#include "vek/ao.h"
#include "vek/systemconfig.h"
#include "vek/xtmi/printerstatus.h"
#include "xtms_halvo/iprinterstatusclient.h"
#include "xtms_halvo/listeners.h"

namespace vek::dvcprx::xtms_halvo {

// Declared here without its header, which is enough for holding a shared pointer. The file that
// calls the session includes the definition.
class ServerSession;

/// Turns the printer's events into calls of one session's printer status client and finishing client, all on
/// "XTMS Server". The clients' own requests run on their threads. What a client throws is a fatal entry, and
/// the other calls go on.
class PrinterStatusServer final : public IPrinterStatusClient,
                                  public IClientContainer,
                                  public xtmi::IPrinterStatusServer,
                                  public xtmi::IConsumableServer,
                                  public xtmi::IFinishingServer,
                                  public xtmi::ICleaningServer,
                                  public IStackerEventListener,
                                  public IPrinterConfigurationEventListener,
                                  public IEngineStateListener,
                                  public WorkPoster<PrinterStatusServer>,
                                  public std::enable_shared_from_this<PrinterStatusServer> {
public:
    PrinterStatusServer(std::shared_ptr<xtmi::IPrinterStatusServerClient> client,
                        std::shared_ptr<ao::IActiveObject> activeObject,
                        std::shared_ptr<ServerSession> session);

    // IPrinterStatusClient
    void maintenanceRequiredChanged(xtmi::MaintenanceRequiredType type) override;
    void consumableChanged(const std::string& name, std::int32_t kind,
                           const xtmi::ConsumableStateInfo& info) override;
    void statusFlagEvent(bool flag) override;
    using IPrinterStatusClient::reserved9;
    void ambientTemperatureChanged(bool tooLow) override;
    void partStateChanged(const std::string& name, const xtmi::PartStateInfo& info) override;
    void outputLocationChanged(const std::string& name, const xtmi::OutputLocationStatus& status) override;
    void finishingConsumableChanged(const std::string& name, std::int32_t kind,
                                    const xtmi::ConsumableStateInfo& info) override;
    void wasteContainerChanged(const std::string& name, xtmi::WasteContainerStatus status) override;
    void puncherDieSetPresentChanged(xtmi::DieInfo die) override;
    void statusValueEvent(const xtmi::StatusValue& value) override;

    // IClientContainer
    void connect() override {}
    // `done` is called from the posted work after the clients have been dropped, so this may
    // return before that.
    void releaseClients(std::function<void()> done) override;
    // Unlike the event functions above, this does not post, and must be called on "XTMS Server".
    void printerEngineStateChanged(xtmi::PrintEngineState state) override;
    void scannerEngineStateChanged(xtmi::ScanEngineState) override {}

    // xtmi::IPrinterStatusServer
    std::shared_ptr<xtmi::IFinishingServer> getFinishingServer(
        std::shared_ptr<xtmi::IFinishingClient> client) override;
    // One object plays all the server roles, so this returns the object itself. `shared_from_this`
    // requires that a shared pointer already owns it.
    std::shared_ptr<xtmi::IConsumableServer> getConsumableServer() override { return shared_from_this(); }
    // The cleaning client is not kept, and no calls are made to it.
    std::shared_ptr<xtmi::ICleaningServer> getCleaningServer(
        std::shared_ptr<xtmi::ICleaningClient>) override {
        return shared_from_this();
    }
    void reserved4() override {}  // And of xtmi::ICleaningServer.
    void reserved5(std::int64_t) override {}
    void reserved6(std::int32_t) override {}
    void reserved7(std::int32_t) override {}
    void reserved8() override {}
    void reserved9() override {}
    void flushEngineLogging() override;
    void reserved11(std::int32_t) override {}
    void passPrinterStatusRequest() override;
    void reserved13(std::shared_ptr<iface::IReference>) override {}
    void setPartState(const std::string& name, const xtmi::PartStateInfo& info) override;

    // xtmi::IConsumableServer
    void passConsumableRequest(std::int32_t request, std::shared_ptr<iface::IReference> argument) override;
    void passConsumableCommand() override;

    // xtmi::IFinishingServer
    void reserved1(std::int32_t) override {}  // And of xtmi::ICleaningServer.
    void setMaxFillHeight(std::int32_t value) override;
    // Runs on the client's thread and reads a copy taken under the lock, without asking the
    // connector.
    std::int32_t getMaxFillHeight() override { return fillLimits().maxFillHeight; }
    void setMinFillLevel(std::int32_t value) override;
    std::int32_t getMinFillLevel() override { return fillLimits().minFillLevelPercentage; }
    void passFinishingRequest(std::int32_t request) override;

    // xtmi::ICleaningServer
    std::int32_t reserved2() override { return 0; }
    void reserved3() override {}

    // IStackerEventListener
    void stackerStateChanged(const std::string& name, std::int32_t state) override;
    void stackerTrayChanged(const std::string& name, std::int32_t uncompletedStacks,
                            std::int32_t binFillLevel, xtmi::OutputTrayFillState stackFillState,
                            xtmi::OutputTrayFillState trayFillState, bool present) override;

    // IPrinterConfigurationEventListener
    void printerConfigurationChanged(xtmi::DieInfo die) override;

    // IEngineStateListener
    void engineStateChanged(std::int32_t state) override;
    // An overload of the cleaning server's `reserved2`, told apart by its parameter.
    void reserved2(std::int32_t) override {}

    // On "XTMS Server".
    void sendInitialUpdates(const std::shared_ptr<systemconfig::IEntry>& configuration);
    // This function and the two after it pass on a setting to this session's finishing client. The
    // two limits are also kept for the getters.
    void highVolumeStackingModeChanged(bool on);
    void maxFillHeightChanged(std::int32_t value);
    void minFillLevelChanged(std::int32_t value);
    void setTrayClient(std::shared_ptr<xtmi::ITrayClient> client);
    void resetTrayClient();

private:
    // The base is a template over this class, and friendship gives it access to the private
    // members below.
    friend WorkPoster<PrinterStatusServer>;

    /// A tray of the stapler stacker, which both the stacker and the output location report on.
    struct OutputLocationEntry {
        // Makes the entry usable from whichever source reports first. Both tray fill states stay
        // notFull until their own source has reported.
        explicit OutputLocationEntry(const xtmi::OutputLocationStatus& first)
            : binFillLevel(first.getCurrentBinFillLevel()), status(first) {}

        /// Gives `status` the stacker's bin fill level and the worse of the two tray fill states.
        const xtmi::OutputLocationStatus& merge();

        // Follows the stacker once it has reported, so later output location reports do not change
        // it.
        std::int32_t binFillLevel;
        xtmi::OutputLocationStatus status;
        // Kept apart from `outputTrayFillState`, since `merge` needs the latest word of each
        // source to let the result improve again.
        xtmi::OutputTrayFillState stackerTrayFillState = xtmi::OutputTrayFillState::notFull;
        xtmi::OutputTrayFillState outputTrayFillState = xtmi::OutputTrayFillState::notFull;
    };

    // The constructor fills this as an aggregate from the client alone, so `printerStatusClient`
    // has to stay the first member.
    struct InnerData {
        std::shared_ptr<xtmi::IPrinterStatusServerClient> printerStatusClient;
        std::shared_ptr<xtmi::IFinishingClient> finishingClient{};
        std::shared_ptr<xtmi::ITrayClient> trayClient{};
        // Empty until the first state is known, and `sendPrintEngineState` stays silent until
        // then. `sendInitialUpdates` fills the gap with unknown.
        std::optional<xtmi::PrintEngineStateInfo> printEngineState{};
        // Kept beside the print engine state and combined with it only when sending: ready plus a
        // running listener is reported as running.
        std::int32_t listenerEngineState = 0;
        // Holds entries for the two stapler stacker trays. Other trays are relayed without being
        // remembered.
        std::map<std::string, OutputLocationEntry> outputLocations{};
        bool externalFinisherOffline = false;
        /// Ended by `releaseClients`. A finishing client that comes after it is not kept.
        Tenure clientsTenure = Tenure::begun();
    };

    // The constructor fills this by position, height first. Both fields have the same type, so the
    // compiler would not notice if they were swapped.
    struct OuterData {
        std::int32_t maxFillHeight;
        std::int32_t minFillLevelPercentage;
    };

    /// Calls the client that has this operation at once, if it is there. For work on "XTMS Server".
    template <class Client, class... Parameters, class... Arguments>
    void tell(void (Client::*operation)(Parameters...), const Arguments&... arguments) {
        // Without a client the event is dropped silently, which is normal for the finishing client
        // before it registers and for both after `releaseClients`.
        if (const auto& client = clientOf(operation)) {
            callClient(*activeObject_, operation, *client, arguments...);
        }
    }

    // Overload resolution chooses by the class in the member pointer. Both clients have a
    // `consumableChanged`, so the class named at the call decides who receives it.
    template <class Operation>
    const auto& clientOf(Operation xtmi::IPrinterStatusServerClient::*) {
        return inner_.get().printerStatusClient;
    }

    template <class Operation>
    const auto& clientOf(Operation xtmi::IFinishingClient::*) {
        return inner_.get().finishingClient;
    }

    /// Posts a `tell`, for an event that arrives on another thread.
    template <class Operation, class... Arguments>
    void relay(Operation operation, const Arguments&... arguments) {
        // The arguments are captured by copy, because the caller's references may be gone when the
        // work runs. The client is looked up at that time too, so an event that is still waiting
        // when the clients are released reaches nobody.
        post([this, operation, arguments...](InnerData&) { tell(operation, arguments...); });
    }

    static xtmi::WasteContainerDetails wasteContainer(const std::string& name,
                                                      xtmi::WasteContainerStatus status);

    void sendPrintEngineState();
    void externalFinisherChanged(bool offline);
    void sendInitialSupplies(const systemconfig::Item& item);
    OuterData fillLimits();
    // Takes a member pointer, so that both limits share one locked write.
    void keepFillLimit(std::int32_t OuterData::*limit, std::int32_t value);

    const std::shared_ptr<ServerSession> session_;
    // Must stay above `inner_` and `outer_`: members are initialised in the order of declaration,
    // and both are constructed with it.
    const std::shared_ptr<ao::IActiveObject> activeObject_;
    ao::Inner<InnerData> inner_;
    ao::Outer<OuterData> outer_;
};

}  // namespace vek::dvcprx::xtms_halvo
