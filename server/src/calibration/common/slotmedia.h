#pragma once

/// What the KSEL and the gradation state server do alike with the media of their slots.

#include <memory>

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

}  // namespace vek::dvcprx::xtms_halvo
