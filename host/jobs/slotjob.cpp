#include "host/jobs/slotjob.h"

#include "simulator/vorn.h"
#include "vek/platform/workers.h"

namespace vek::host {

using std::to_string;

xtmi::MediaInfo SlotJob::medium() {
    xtmi::MediaInfo silk;
    silk.setName("Silk A3");
    silk.setWeight(120);
    return silk;
}

void SlotJob::expectSlots() const {
    for (std::int32_t index = 1; index <= numberOfSlots; ++index) {
        expect("slot " + to_string(index) + ": ");
    }
}

void SlotJob::expectMediumInSlot() const {
    expect("slot " + to_string(slot) + ": " + medium().getName());
}

void SlotJob::expectPrinted(std::int32_t chart) const {
    expect("printing");
    expect("waiting for the scan of chart " + to_string(chart));
}

void SlotJob::expectCompleted(const std::string& acceptance) const {
    expect(acceptance);
    expect("the procedure is complete");
}

void SlotJob::leaveSettings(const std::function<void()>& unregister) const {
    platform::waitUntilIdle();
    step("disconnect the engine, and stop following the slots");
    context().engine.vorn().drop();
    platform::waitUntilIdle();
    unregister();
    platform::waitUntilIdle();
    context().engine.vorn().reconnect();
}

}  // namespace vek::host
