#include "engine/manualshadingcorrectionserver.h"

#include <utility>

namespace vek::dvcprx::xtms_halvo {

namespace {

using Self = ManualShadingCorrectionServer;

constexpr CommandWord retrieveCommand = 0x63;
constexpr CommandWord inquireCommand = 0x64;
constexpr CommandWord updateCommand = 0x65;
constexpr CommandWord storeCommand = 0x67;

/// Unlike other user messages, these have no status reply.
VornRequest shadingMessage(CommandWord command) {
    return userMessage(command, {}, ReplyCheck::none);
}

}  // namespace

void ManualShadingCorrectionServer::registerManualShadingCorrectionClient(std::shared_ptr<Client> client) {
    registerClient(std::move(client), &Client::manualShadingCorrectionClientRegistered);
}

void ManualShadingCorrectionServer::unregisterManualShadingCorrectionClient() {
    unregisterClient(&Client::manualShadingCorrectionClientUnregistered);
}

void ManualShadingCorrectionServer::retrieveManualShadingCorrectionValues() {
    request([] { return shadingMessage(retrieveCommand); }, &Self::vornManualShadingCorrectionValuesRetrieved,
            &Self::vornFailedToRetrieveManualShadingCorrectionValues);
}

void ManualShadingCorrectionServer::inquireManualShadingCorrectionValues() {
    request([] { return shadingMessage(inquireCommand); }, &Self::vornManualShadingCorrectionValuesInquired,
            &Self::vornFailedToInquireManualShadingCorrectionValues);
}

void ManualShadingCorrectionServer::updateManualShadingCorrectionValues(
    const xtmi::ManualShadingCorrectionTable& values) {
    toClient([this, values](Client& client) {
        if (!hasEngineRowLength(values)) {
            client.failedToUpdateManualShadingCorrectionValues();
            return;
        }
        VornRequest request = shadingMessage(updateCommand);
        encodeManualShadingCorrectionValues(values, request.size, request.words);
        send(request, &Self::vornManualShadingCorrectionValuesUpdated,
             &Self::vornFailedToUpdateManualShadingCorrectionValues);
    });
}

void ManualShadingCorrectionServer::storeManualShadingCorrectionValues() {
    request([] { return shadingMessage(storeCommand); }, &Self::vornManualShadingCorrectionValuesStored,
            &Self::vornFailedToStoreManualShadingCorrectionValues);
}

void ManualShadingCorrectionServer::vornManualShadingCorrectionValuesRetrieved() {
    toClient(&Client::manualShadingCorrectionValuesRetrieved);
}

void ManualShadingCorrectionServer::vornFailedToRetrieveManualShadingCorrectionValues() {
    toClient(&Client::failedToRetrieveManualShadingCorrectionValues);
}

void ManualShadingCorrectionServer::vornManualShadingCorrectionValuesInquired(
    std::shared_ptr<vorni::IMessage> reply) {
    toClient([reply = std::move(reply)](Client& client) {
        const auto [size, words] = payloadOf(*reply);
        xtmi::ManualShadingCorrectionTable values;
        if (decodeManualShadingCorrectionValues(size, words, values)) {
            client.manualShadingCorrectionValuesInquired(values);
        } else {
            client.failedToInquireManualShadingCorrectionValues();
        }
    });
}

void ManualShadingCorrectionServer::vornFailedToInquireManualShadingCorrectionValues() {
    toClient(&Client::failedToInquireManualShadingCorrectionValues);
}

void ManualShadingCorrectionServer::vornManualShadingCorrectionValuesUpdated() {
    toClient(&Client::manualShadingCorrectionValuesUpdated);
}

void ManualShadingCorrectionServer::vornFailedToUpdateManualShadingCorrectionValues() {
    toClient(&Client::failedToUpdateManualShadingCorrectionValues);
}

void ManualShadingCorrectionServer::vornManualShadingCorrectionValuesStored() {
    toClient(&Client::manualShadingCorrectionValuesStored);
}

void ManualShadingCorrectionServer::vornFailedToStoreManualShadingCorrectionValues() {
    toClient(&Client::failedToStoreManualShadingCorrectionValues);
}

}  // namespace vek::dvcprx::xtms_halvo
