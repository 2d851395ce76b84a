#pragma once

/// What the KSEL and the gradation state server do alike with the media of their slots.

#include <cstdint>
#include <functional>
#include <memory>

#include "calibration/common/frontserver.h"
#include "skeleton/namespaces.h"
#include "vek/connector/media.h"

namespace vek::dvcprx::xtms_halvo {

inline std::shared_ptr<IMediaConnector> mediaConnector() {
    const auto connector = IXtmsHalvoConnector::getConnector();
    return {connector, &connector->media()};
}

template <class Media>
void markEmpty(xtmi::CalibrationSlot<Media>& slot) {
    slot.setInUse(false);
    slot.clearMedia();
    slot.clearRegistrationDateTime();
}

/// The connector knows only a name and a weight: in all else, a calibration medium is a plain white sheet.
template <class Media>
void putMedium(xtmi::CalibrationSlot<Media>& slot, const SlotMedium& medium) {
    Media media;
    if (medium.name) {
        media.setName(*medium.name);
    }
    media.setWeight(medium.weight);
    media.setColorName("White");
    media.setIsTab(false);
    media.setIsInsert(false);
    media.setPunchCount(0);
    media.setCycleLength(1);
    slot.setMedia(media);
}

/// Base of a state server: a front server whose client also has the connector make, use and release the
/// media of the slots of `slotKind`.
///
/// `Server` inherits the constructor.
template <class Server, class ClientInterface, class EngineInterface, CalibrationKind slotKind>
class SlotStateServer : public FrontServer<Server, ClientInterface, EngineInterface> {
public:
    using FrontServer<Server, ClientInterface, EngineInterface>::FrontServer;

protected:
    ~SlotStateServer() = default;

    static constexpr CalibrationKind kind = slotKind;

    /// `createCalibrationMedium`, `useCalibrationMedium` or `unuseCalibrationMedium` of the connector.
    using MediumChange = void (IMediaConnector::*)(xtmi::MediaInfo, std::int32_t, CalibrationKind,
                                                   std::int32_t, IMediaConnector::Callback,
                                                   IMediaConnector::Callback);

    /// Posts: asks the connector for `change` of the medium of `slot` and `tray`, on behalf of the present
    /// client, for whose tenure `done` or `failed` then answers. Without a client, nothing is asked.
    void changeMedium(MediumChange change, const xtmi::MediaInfo& medium, std::int32_t tray,
                      std::int32_t slot, void (Server::*done)(), void (Server::*failed)(),
                      trace::CallSite operation = trace::CallSite()) {
        this->schedule(
            [=, this] {
                if (this->client()) {
                    std::invoke(change, *mediaConnector(), medium, tray, kind, slot,
                                this->bindWithinTenure(done), this->bindWithinTenure(failed));
                }
            },
            operation);
    }
};

}  // namespace vek::dvcprx::xtms_halvo
