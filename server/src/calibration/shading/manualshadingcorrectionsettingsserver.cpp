#include "calibration/shading/manualshadingcorrectionsettingsserver.h"

#include <utility>

namespace vek::dvcprx::xtms_halvo {

using namespace machine;

// The tables are laid out by hand, to be read against the machine's drawing.
// clang-format off
namespace {

VEK_REGION(Phase, "state",
    nil,
    unregistered,
    registering,
    connecting_to_mfp,
    connected_to_mfp,
    creating_msc,
    msc_created,
    registering_to_msc,
    registered_to_msc,
    unregistered_from_msc,
    unregistering_from_msc,
    unregistering,
    idle,
    inquiring,
    retrieving_msc,
    msc_retrieved,
    inquiring_msc,
    msc_inquired,
    failed_to_inquire_msc,
    updating,
    updating_msc,
    msc_updated,
    storing_msc,
    msc_stored,
    failed_to_update_msc)

using enum Phase;

constexpr std::string_view settingsServer = "xtmi::manual_shading_correction_settings_server::";
constexpr std::string_view settingsClient = "xtmi::manual_shading_correction_settings_client::";
constexpr std::string_view mscServer = "mfpi::manual_shading_correction_server::";
constexpr std::string_view mscClient = "mfpi::manual_shading_correction_client::";
constexpr std::string_view mfpServer = "mfpi::mfp_server::";

}  // namespace

std::shared_ptr<ManualShadingCorrectionSettingsServer> ManualShadingCorrectionSettingsServer::create() {
    return start<ManualShadingCorrectionSettingsServer>();
}

ManualShadingCorrectionSettingsServer::ManualShadingCorrectionSettingsServer(
    std::shared_ptr<ao::IActiveObject> activeObject)
    : StateMachine(std::move(activeObject), {{nil}}) {}

// What the settings client asks.

void ManualShadingCorrectionSettingsServer::registerManualShadingCorrectionSettingsClient(
    std::shared_ptr<xtmi::IManualShadingCorrectionSettingsClient> client) {
    implemented(settingsServer, {
        {in(unregistered, isSet(client)),
            {assign("this.settings_client := client", settingsClient_, client)},
            to(registering)},
    });
}

void ManualShadingCorrectionSettingsServer::unregisterManualShadingCorrectionSettingsClient() {
    implemented(settingsServer, {{in(idle), to(unregistering)}});
}

void ManualShadingCorrectionSettingsServer::inquireManualShadingCorrectionValues() {
    implemented(settingsServer, {{in(idle), to(inquiring)}});
}

void ManualShadingCorrectionSettingsServer::updateManualShadingCorrectionValues(
    const xtmi::ManualShadingCorrectionTable& values) {
    implemented(settingsServer, {{in(idle), {keep(values)}, to(updating)}});
}

// What the engine side answers.

void ManualShadingCorrectionSettingsServer::manualShadingCorrectionClientRegistered() {
    implemented(mscClient, {{in(registering_to_msc), to(registered_to_msc)}});
}

void ManualShadingCorrectionSettingsServer::manualShadingCorrectionClientUnregistered() {
    implemented(mscClient, {
        {in(unregistering_from_msc),
            {assign("this.msc_server := nil", mscServer_, nullptr)},
            to(unregistered_from_msc)},
    });
}

void ManualShadingCorrectionSettingsServer::manualShadingCorrectionValuesRetrieved() {
    implemented(mscClient, {{in(retrieving_msc), to(msc_retrieved)}});
}

void ManualShadingCorrectionSettingsServer::failedToRetrieveManualShadingCorrectionValues() {
    implemented(mscClient, {{in(retrieving_msc), to(failed_to_inquire_msc)}});
}

void ManualShadingCorrectionSettingsServer::manualShadingCorrectionValuesInquired(
    const xtmi::ManualShadingCorrectionTable& values) {
    implemented(mscClient, {{in(inquiring_msc), {keep(values)}, to(msc_inquired)}});
}

void ManualShadingCorrectionSettingsServer::failedToInquireManualShadingCorrectionValues() {
    implemented(mscClient, {{in(inquiring_msc), to(failed_to_inquire_msc)}});
}

void ManualShadingCorrectionSettingsServer::manualShadingCorrectionValuesUpdated() {
    implemented(mscClient, {{in(updating_msc), to(msc_updated)}});
}

void ManualShadingCorrectionSettingsServer::failedToUpdateManualShadingCorrectionValues() {
    implemented(mscClient, {{in(updating_msc), to(failed_to_update_msc)}});
}

void ManualShadingCorrectionSettingsServer::manualShadingCorrectionValuesStored() {
    implemented(mscClient, {{in(storing_msc), to(msc_stored)}});
}

void ManualShadingCorrectionSettingsServer::failedToStoreManualShadingCorrectionValues() {
    implemented(mscClient, {{in(storing_msc), to(failed_to_update_msc)}});
}

// What the machine does of itself.

Steps ManualShadingCorrectionSettingsServer::steps() {
    const auto connect = used(mfpServer, "connect", &mfpi::IMfpServer::Connect);
    const auto newServer = used(mfpServer, "new_manual_shading_correction_server",
        [this] { return mfpServer_->newManualShadingCorrectionServer(); });

    const auto registerToMsc = used(mscServer, "register_manual_shading_correction_client",
        [this] { mscServer_->registerManualShadingCorrectionClient(shared(this)); });
    const auto unregisterFromMsc = used(mscServer, "unregister_manual_shading_correction_client",
        [this] { mscServer_->unregisterManualShadingCorrectionClient(); });
    const auto retrieve = used(mscServer, "retrieve_manual_shading_correction_values",
        [this] { mscServer_->retrieveManualShadingCorrectionValues(); });
    const auto inquire = used(mscServer, "inquire_manual_shading_correction_values",
        [this] { mscServer_->inquireManualShadingCorrectionValues(); });
    const auto update = used(mscServer, "update_manual_shading_correction_values",
        [this] { mscServer_->updateManualShadingCorrectionValues(mscValues_); });
    const auto store = used(mscServer, "store_manual_shading_correction_values",
        [this] { mscServer_->storeManualShadingCorrectionValues(); });

    const auto tellRegistered = used(settingsClient, "manual_shading_correction_settings_client_registered",
        [this] { settingsClient_->manualShadingCorrectionSettingsClientRegistered(shared(this)); });
    const auto tellUnregistered = used(settingsClient, "manual_shading_correction_settings_client_unregistered",
        [this] { settingsClient_->manualShadingCorrectionSettingsClientUnregistered(); });
    const auto tellInquired = used(settingsClient, "manual_shading_correction_values_inquired",
        [this] { settingsClient_->manualShadingCorrectionValuesInquired(mscValues_); });
    const auto tellNotInquired = used(settingsClient, "failed_to_inquire_manual_shading_correction_values",
        [this] { settingsClient_->failedToInquireManualShadingCorrectionValues(); });
    const auto tellUpdated = used(settingsClient, "manual_shading_correction_values_updated",
        [this] { settingsClient_->manualShadingCorrectionValuesUpdated(); });
    const auto tellNotUpdated = used(settingsClient, "failed_to_update_manual_shading_correction_values",
        [this] { settingsClient_->failedToUpdateManualShadingCorrectionValues(); });

    const Effect keepFactory = assign("this.mfp_server := return_value", mfpServer_, connect.returnValue());
    const Effect keepServer = assign("this.msc_server := return_value", mscServer_, newServer.returnValue());
    const Effect releaseFactory = assign("this.mfp_server := nil", mfpServer_, nullptr);
    const Effect releaseClient = assign("this.settings_client := nil", settingsClient_, nullptr);

    return {
        {in(nil),                   silent("::::silent"), to(unregistered)},

        {in(registering),           connect,              to(connecting_to_mfp),
            reply({keepFactory},                          to(connected_to_mfp))},
        {in(connected_to_mfp),      newServer,            to(creating_msc),
            reply({keepServer, releaseFactory},           to(msc_created))},
        {in(msc_created),           registerToMsc,        to(registering_to_msc)},
        {in(registered_to_msc),     tellRegistered,       to(idle)},

        {in(unregistering),         unregisterFromMsc,    to(unregistering_from_msc)},
        {in(unregistered_from_msc), tellUnregistered,
            {releaseClient},                              to(unregistered)},

        {in(inquiring),             retrieve,             to(retrieving_msc)},
        {in(msc_retrieved),         inquire,              to(inquiring_msc)},
        {in(msc_inquired),          tellInquired,         to(idle)},
        {in(failed_to_inquire_msc), tellNotInquired,      to(idle)},

        {in(updating),              update,               to(updating_msc)},
        {in(msc_updated),           store,                to(storing_msc)},
        {in(msc_stored),            tellUpdated,          to(idle)},
        {in(failed_to_update_msc),  tellNotUpdated,       to(idle)},
    };
}
// clang-format on

Effect ManualShadingCorrectionSettingsServer::keep(const xtmi::ManualShadingCorrectionTable& values) {
    return assign("this.msc_values := values", mscValues_, values);
}

}  // namespace vek::dvcprx::xtms_halvo
