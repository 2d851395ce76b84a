#include "engine/imanualshadingcorrectionserver.h"
#include "engine/imfpserver.h"
#include "simulator/vorn.h"
#include "tests/server/calibration/calibrationtest.h"
#include "vek/xtmi/manualshadingsettings.h"

namespace vek::test {
namespace {

using Table = xtmi::ManualShadingCorrectionTable;
using testing::AnyOf;

/// Its data is to be read when all has settled.
struct SettingsClient : xtmi::IManualShadingCorrectionSettingsClient, Calls {
    void manualShadingCorrectionSettingsClientRegistered(
        std::shared_ptr<xtmi::IManualShadingCorrectionSettingsServer> given) override {
        server = std::move(given);
        add("registered");
    }
    void manualShadingCorrectionSettingsClientUnregistered() override { add("unregistered"); }
    void manualShadingCorrectionValuesInquired(const Table& inquired) override {
        values = inquired;
        add("inquired");
    }
    void failedToInquireManualShadingCorrectionValues() override { add("failed to inquire"); }
    void manualShadingCorrectionValuesUpdated() override { add("updated"); }
    void failedToUpdateManualShadingCorrectionValues() override { add("failed to update"); }

    std::shared_ptr<xtmi::IManualShadingCorrectionSettingsServer> server;
    Table values;
};

xtmi::ManualShadingCorrectionRow ramp(std::int32_t first, std::int32_t step, std::int32_t length = 13) {
    xtmi::ManualShadingCorrectionRow row;
    for (std::int32_t position = 0; position < length; ++position) {
        row.push_back(first + position * step);
    }
    return row;
}

Table ramps() {
    Table table;
    table.setC(ramp(1, 1));
    table.setM(ramp(-1, -1));
    table.setY(ramp(21, 1));
    table.setK(ramp(-21, -1));
    return table;
}

class ManualShading : public CalibrationTest {
protected:
    ManualShading() { registerClient(); }

    void TearDown() override {
        unregisterClient();
        client->server.reset();
        settle();
        EXPECT_THAT(platform::activeObjectNames(),
                    Not(Contains(AnyOf("ManualShadingCorrectionSettingsServer", "MfpServer",
                                       "ManualShadingCorrectionServer"))));
        EXPECT_THAT(engine().vorn().openSessions(), IsEmpty());
    }

    void registerClient() {
        control->registerManualShadingCorrectionSettingsClient(client);
        EXPECT_THAT(client->take(), ElementsAre("registered"));
    }

    void unregisterClient() {
        client->server->unregisterManualShadingCorrectionSettingsClient();
        EXPECT_THAT(client->take(), ElementsAre("unregistered"));
    }

    std::vector<std::string> inquire() {
        client->server->inquireManualShadingCorrectionValues();
        return client->take();
    }

    std::vector<std::string> update(const Table& values) {
        client->server->updateManualShadingCorrectionValues(values);
        return client->take();
    }

    Table valuesOfEngine() {
        EXPECT_THAT(inquire(), ElementsAre("inquired"));
        return client->values;
    }

    std::vector<std::uint32_t> takeCodes() {
        std::vector<std::uint32_t> codes;
        for (const auto& message : engine().vorn().takeMessages()) {
            codes.push_back(message.code);
        }
        return codes;
    }

    const std::shared_ptr<SettingsClient> client = std::make_shared<SettingsClient>();
};

TEST_F(ManualShading, AnUpdateIsSentAndStoredAndAnInquiryRetrievesItAgain) {
    EXPECT_THAT(engine().vorn().openSessions(), ElementsAre("ManualShadingCorrectionServer"));
    EXPECT_THAT(update(ramps()), ElementsAre("updated"));
    EXPECT_EQ(valuesOfEngine(), ramps());

    const auto messages = engine().vorn().takeMessages();
    ASSERT_EQ(messages.size(), 4U);
    EXPECT_THAT(toHex(messages[0]), testing::StartsWith("1B0 65:"));
    EXPECT_EQ(toHex(messages[1]), "1B0 67:");
    EXPECT_EQ(toHex(messages[2]), "1B0 63:");
    EXPECT_EQ(toHex(messages[3]), "1B0 64:");

    ASSERT_EQ(messages[0].bytes.size(), 360U);
    const auto words = simulator::toWords(messages[0].bytes);
    const auto record = [&](std::ptrdiff_t number) {
        return std::vector<std::int32_t>(words.begin() + 6 * number, words.begin() + 6 * (number + 1));
    };
    EXPECT_THAT(record(0), testing::Each(0));
    EXPECT_THAT(record(1), ElementsAre(21, -1, 1, -21, 0, 0));
    EXPECT_THAT(record(13), ElementsAre(33, -13, 13, -33, 0, 0));
    EXPECT_THAT(record(14), testing::Each(0));
}

TEST_F(ManualShading, AFailedStepEndsItsRequestAndKeepsTheEnginesValues) {
    responder().treatNext("vorn order shading update", Treatment::fail);
    EXPECT_THAT(update(ramps()), ElementsAre("failed to update"));
    EXPECT_THAT(takeCodes(), ElementsAre(0x65));

    responder().treatNext("vorn order shading store", Treatment::fail);
    EXPECT_THAT(update(ramps()), ElementsAre("failed to update"));
    EXPECT_THAT(takeCodes(), ElementsAre(0x65, 0x67));

    responder().treatNext("vorn order shading retrieve", Treatment::fail);
    EXPECT_THAT(inquire(), ElementsAre("failed to inquire"));
    EXPECT_THAT(takeCodes(), ElementsAre(0x63));

    for (const Treatment treatment : {Treatment::fail, Treatment::garble}) {
        responder().treatNext("vorn fetch shading table", treatment);
        EXPECT_THAT(inquire(), ElementsAre("failed to inquire"));
    }
    EXPECT_EQ(valuesOfEngine(), Table());
}

TEST_F(ManualShading, AnyReplyToARetrieveAnUpdateOrAStoreIsASuccess) {
    for (const std::size_t size : {0, 5, 12}) {
        engine().vorn().replyToNext(simulator::VornAnswer(simulator::Bytes(size, 0xFF)));
    }
    EXPECT_THAT(update(ramps()), ElementsAre("updated"));
    EXPECT_THAT(inquire(), ElementsAre("inquired"));
}

TEST_F(ManualShading, ARowOfTheWrongLengthIsNotSentButAValueOutOfRangeIs) {
    for (const auto set : {&Table::setC, &Table::setM, &Table::setY, &Table::setK}) {
        for (const std::int32_t length : {0, 12, 14}) {
            Table table;
            (table.*set)(ramp(0, 1, length));
            EXPECT_THAT(update(table), ElementsAre("failed to update"));
        }
    }
    EXPECT_THAT(takeCodes(), IsEmpty());

    Table table;
    table.setY(ramp(1000, 0));
    update(table);
    EXPECT_EQ(simulator::get32(engine().vorn().takeMessages().at(0).bytes, 24), 1000U);
}

TEST_F(ManualShading, ACallOutOfTurnIsIllegalAndTheRequestUnderWayCompletes) {
    responder().treatNext("vorn order shading update", Treatment::hold);
    EXPECT_THAT(update(ramps()), IsEmpty());

    EXPECT_THAT(inquire(), IsEmpty());
    EXPECT_THAT(update(Table()), IsEmpty());
    client->server->unregisterManualShadingCorrectionSettingsClient();
    client->server->registerManualShadingCorrectionSettingsClient(client);
    const auto illegal = [](const std::string& method) {
        return R"(PELK: Illegal call of implemented method "xtmi::manual_shading_correction_settings_server::)" +
               method + "\".";
    };
    EXPECT_THAT(takeFatals(), ElementsAre(illegal("inquire_manual_shading_correction_values"),
                                          illegal("update_manual_shading_correction_values"),
                                          illegal("unregister_manual_shading_correction_settings_client"),
                                          illegal("register_manual_shading_correction_settings_client")));

    responder().releaseHeld();
    EXPECT_THAT(client->take(), ElementsAre("updated"));
    EXPECT_EQ(valuesOfEngine(), ramps());
}

TEST_F(ManualShading, TracesItsWayThroughARegistrationAndCanStartOver) {
    auto traces = takeTraces("PELK: Processed");
    std::erase_if(traces, [](const std::string& text) {
        return text.find(R"(implemented method "mfpi::mfp_server::)") != std::string::npos;
    });
    EXPECT_THAT(
        traces,
        ElementsAre(
            R"(PELK: Processed silent event "::::silent", state:='unregistered'.)",
            R"(PELK: Processed call of implemented method "xtmi::manual_shading_correction_settings_server::)"
            R"(register_manual_shading_correction_settings_client", state:='registering'.)",
            R"(PELK: Processed call of used method "mfpi::mfp_server::connect", state:='connecting_to_mfp'.)",
            R"(PELK: Processed reply of used method "mfpi::mfp_server::connect", state:='connected_to_mfp'.)",
            R"(PELK: Processed call of used method "mfpi::mfp_server::)"
            R"(new_manual_shading_correction_server", state:='creating_msc'.)",
            R"(PELK: Processed reply of used method "mfpi::mfp_server::)"
            R"(new_manual_shading_correction_server", state:='msc_created'.)",
            R"(PELK: Processed call of used method "mfpi::manual_shading_correction_server::)"
            R"(register_manual_shading_correction_client", state:='registering_to_msc'.)",
            R"(PELK: Processed call of implemented method "mfpi::manual_shading_correction_client::)"
            R"(manual_shading_correction_client_registered", state:='registered_to_msc'.)",
            R"(PELK: Processed call of used method "xtmi::manual_shading_correction_settings_client::)"
            R"(manual_shading_correction_settings_client_registered", state:='idle'.)"));

    unregisterClient();
    client->server->registerManualShadingCorrectionSettingsClient(client);
    EXPECT_THAT(client->take(), ElementsAre("registered"));
    EXPECT_THAT(inquire(), ElementsAre("inquired"));
}

struct EngineSideClient : mfpi::IManualShadingCorrectionClient, Calls {
    void manualShadingCorrectionClientRegistered() override { add("registered"); }
    void manualShadingCorrectionClientUnregistered() override { add("unregistered"); }
    void manualShadingCorrectionValuesRetrieved() override { add("answer"); }
    void failedToRetrieveManualShadingCorrectionValues() override { add("answer"); }
    void manualShadingCorrectionValuesInquired(const Table&) override { add("answer"); }
    void failedToInquireManualShadingCorrectionValues() override { add("answer"); }
    void manualShadingCorrectionValuesUpdated() override { add("answer"); }
    void failedToUpdateManualShadingCorrectionValues() override { add("answer"); }
    void manualShadingCorrectionValuesStored() override { add("answer"); }
    void failedToStoreManualShadingCorrectionValues() override { add("answer"); }
};

using ManualShadingEngineSide = ControllerTest;

TEST_F(ManualShadingEngineSide, DropsWorkBeforeRegistrationAndAnswersAfterUnregistration) {
    const auto server = mfpi::IMfpServer::Connect()->newManualShadingCorrectionServer();
    const auto client = std::make_shared<EngineSideClient>();
    const auto makeEveryRequestAndUnregister = [&] {
        server->retrieveManualShadingCorrectionValues();
        server->inquireManualShadingCorrectionValues();
        server->updateManualShadingCorrectionValues(ramps());
        server->storeManualShadingCorrectionValues();
        server->unregisterManualShadingCorrectionClient();
        settle();
    };
    responder().setPolicy([](const std::string&) { return Treatment::hold; });

    makeEveryRequestAndUnregister();
    EXPECT_THAT(responder().received(), IsEmpty());

    server->registerManualShadingCorrectionClient(client);
    makeEveryRequestAndUnregister();
    EXPECT_TRUE(responder().releaseHeld());
    EXPECT_THAT(client->take(), ElementsAre("registered", "unregistered"));
}

}  // namespace
}  // namespace vek::test
