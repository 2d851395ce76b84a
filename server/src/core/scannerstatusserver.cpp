/*
 * Filters scanner reports and hands the news to one client. Each report goes through clientIfNew,
 * whose callback compares and stores in one step under the active object's lock, and the client is
 * then called with the lock free. A value therefore counts as passed on before the client has
 * heard it. Once releaseClients has done its work the client pointer is empty, so later reports
 * still update the record but reach nobody.
 */
#include "core/scannerstatusserver.h"

#include <cstdlib>

#include "skeleton/clientcall.h"
#include "vek/trace.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

// A move of exactly 10 does not count: 100 to 110 gives false, 100 to 111 gives true.
bool zSliderMoved(std::int64_t from, std::int64_t to) {
    constexpr std::int64_t tolerance = 10;
    return std::abs(to - from) > tolerance;
}

bool differ(const xtmi::ScanMediaInfo& stored, const xtmi::ScanMediaInfo& info) {
    return stored.getMediaPresent() != info.getMediaPresent() ||
           stored.getSliderMinX() != info.getSliderMinX() || stored.getSliderMaxX() != info.getSliderMaxX() ||
           zSliderMoved(stored.getSliderMinZ(), info.getSliderMinZ()) ||
           zSliderMoved(stored.getSliderMaxZ(), info.getSliderMaxZ());
}

}  // namespace

ScannerStatusServer::ScannerStatusServer(std::shared_ptr<xtmi::IScannerStatusServerClient> client,
                                         std::shared_ptr<ao::IActiveObject> activeObject,
                                         std::shared_ptr<ServerSession> session)
    : session_(std::move(session)),
      activeObject_(std::move(activeObject)),
      outer_(activeObject_, OuterData{.client = std::move(client)}) {}

template <class Record>
std::shared_ptr<xtmi::IScannerStatusServerClient> ScannerStatusServer::clientIfNew(Record record) {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    auto& data = outer_.get();
    // The copy of the pointer keeps the client alive for the call, even if releaseClients clears
    // the stored one meanwhile.
    return record(data) ? data.client : nullptr;
}

void ScannerStatusServer::scanMediaInfoChanged(xtmi::ScanMediaInfo info) {
    const auto client = clientIfNew([&info](OuterData& data) {
        const auto stored = data.scanMedia.find(info.getLocation());
        // A dropped report is not stored, so small moves add up against the last one passed on:
        // after a Z of 100, 106 and 110 are dropped and 111 goes through.
        if (stored != data.scanMedia.end() && !differ(stored->second, info)) {
            return false;
        }
        data.scanMedia[info.getLocation()] = info;
        return true;
    });
    if (client) {
        callClient(*activeObject_, &xtmi::IScannerStatusServerClient::scanMediaInfoChanged, *client, info);
    }
}

void ScannerStatusServer::adfCoverStateChanged(xtmi::AdfCoverState state) {
    if (const auto client = clientIfNew([](OuterData&) { return true; })) {
        callClient(*activeObject_, &xtmi::IScannerStatusServerClient::adfCoverStateChanged, *client, state);
    }
}

void ScannerStatusServer::scannerEngineStateChanged(xtmi::ScanEngineState state) {
    // An empty optional is unequal to every state, so the first report always goes through.
    if (const auto client = clientIfNew(
            [state](OuterData& data) { return std::exchange(data.engineState, state) != state; })) {
        callClient(*activeObject_, &xtmi::IScannerStatusServerClient::scanEngineStateChanged, *client, state);
    }
}

void ScannerStatusServer::sendInitialUpdates() {
    // Engine states arrive on this same thread, so none can come in between.
    if (clientIfNew([](OuterData& data) { return !data.engineState; })) {
        scannerEngineStateChanged(xtmi::ScanEngineState::unavailable);
    }
}

void ScannerStatusServer::releaseClients(std::function<void()> done) {
    VEK_TRACE("");
    post([this, done = std::move(done)] {
        ao::IActiveObject::scoped_lock lock(activeObject_);
        auto client = std::exchange(outer_.get().client, nullptr);
        lock.unlock();
        // If this was the last reference, the client's destructor runs here, after the unlock and
        // before `done` reports the release.
        client.reset();
        done();
    });
}

xtmi::CombinedCounters ScannerStatusServer::getCombinedCounters() {
    const ao::IActiveObject::scoped_lock lock(activeObject_);
    return outer_.get().combinedCounters;
}

std::vector<xtmi::HalvoTotalCounter> ScannerStatusServer::getHalvoTotalCounters() {
    VEK_TRACE("This is a stub method, not implemented");
    return {};
}

}  // namespace vek::dvcprx::xtms_halvo
