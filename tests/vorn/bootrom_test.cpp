#include "tests/support/controllertest.h"
#include "text/text.h"
#include "vek/vorni.h"
#include "vorn/bootrom/code/src/bootrom.h"

namespace vek::test {
namespace {

using dvcprx::vorn::Bootrom;
using BootromConsole = ControllerTest;

/// Each message as "8|fw.bin|OK succeeded;".
std::string parsed(const std::string& text) {
    std::string result;
    for (const auto& message : Bootrom::parse(text)) {
        result += std::to_string(message.type);
        for (const auto& submatch : message.submatches) {
            result += '|' + submatch;
        }
        result += std::string(message.succeeded ? " succeeded" : "") + (message.failed ? " failed;" : ";");
    }
    return result;
}

TEST_F(BootromConsole, ClassifiesWholeLinesAndReadsTheirVerdicts) {
    const std::pair<const char*, const char*> cases[] = {
        {"ECODE,E12,345 more text", "0|12|345;"},
        {"DLM,--- Download Mode ----", "1;"},
        {"EXT,Download Mode Version 2", "2;"},
        {"DLM,<<<<<<<<<< download-shell >>>>>>>>>>\r", "3;"},
        {"DLM,[BOOTROM] Writing... Don't cut power", "5;8|BOOTROM|Writing... Don't cut power;"},
        {"DLM,///Upload 'fw.bin'. Do not cut power.///", "6|fw.bin;"},
        {"EXT,[fw.bin /Upload] NG!", "7|fw.bin|NG failed;"},
        {"DLM,[fw.bin] 40%", "8|fw.bin|40%;"},
        {"DLM,[fw.bin] 100% OK", "8|fw.bin|100% OK succeeded;"},
        {"DLM,[fw.bin] NOK", "8|fw.bin|NOK failed;"},
        {"DLM,[fw.bin] error: Upgrading complete", "8|fw.bin|error: Upgrading complete succeeded failed;"},
        {"DLM,+++ REBOOT +++", "9;"},
        {"DLM,--- Please hit Reset Key to start shutdown. ---", "10;"},
        {"EXT,+++ Switch OFF the power then ON. +++", "11;"},
        {"EXT,DEEPSLEEP OUT\nnoise\nDLM,DEEPSLEEP IN\n", "13;12;"},
        {"DLM,DEEPSLEEP IN\r\ndlm,DEEPSLEEP IN\n DLM,+++ REBOOT +++\nDLM,++ REBOOT ++", ""},
        {"", ""},
    };
    for (const auto& [text, messages] : cases) {
        EXPECT_EQ(parsed(text), messages) << text;
    }
}

TEST_F(BootromConsole, ALineOnWhichTheMatcherGivesUpDoesNotMatch) {
    EXPECT_FALSE(dvcprx::text::Pattern("(a*)*b").match(std::string(40, 'a')));
    EXPECT_THAT(takeTraces("Gave up matching"), testing::SizeIs(1));
}

TEST_F(BootromConsole, TracesUnderItsOwnTag) {
    Bootrom::parse("ECODE,E1,2");

    std::vector<std::string> texts;
    for (const auto& entry : takeEntries(trace::Entry::Kind::trace)) {
        EXPECT_EQ(entry.tag + ' ' + entry.function, "HALVO vek::dvcprx::vorn::Bootrom::parse");
        texts.push_back(entry.text);
    }
    EXPECT_THAT(texts, ElementsAre("[message=ECODE,E1,2]", "[MessageType=MessageType_BootromError]",
                                   "[Submatch[1]=1]", "[Submatch[2]=2]"));
}

TEST_F(BootromConsole, KnowsItsDataItem) {
    struct Message : vorni::IMessage {
        explicit Message(std::uint32_t dataItem) : item(dataItem) {}
        std::uint32_t getDataItem() const override { return item; }
        void getPayload(std::vector<std::uint32_t>& /*words*/, std::int32_t& /*size*/) const override {}
        std::uint32_t item;
    };
    EXPECT_TRUE(Bootrom::isBootromMessage(std::make_shared<Message>(22272)));
    EXPECT_FALSE(Bootrom::isBootromMessage(std::make_shared<Message>(22273)));
    EXPECT_FALSE(Bootrom::isBootromMessage(nullptr));
}

}  // namespace
}  // namespace vek::test
