#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "skeleton/namespaces.h"
#include "vek/accessori.h"
#include "vek/xtmi/shadingcorrection.h"

namespace vek::dvcprx::xtms_halvo {

/// Collects the measured patch values of the four colours, and sends them on an accessor session of its own.
class ShadingCorrectionSession final : public xtmi::IShadingCorrectionSession {
public:
    ShadingCorrectionSession();
    ~ShadingCorrectionSession() override;

    void setShadingCorrectionData(std::int32_t channel, const std::vector<std::int32_t>& values) override;
    void startProcedure() override;
    void resetSession() override;
    void proceedProcedure() override;
    void cancelProcedure() override;
    void storeAndFinish() override;

private:
    class MessageResultHelper;
    class SessionClientHelper;

    using ChannelData = std::map<std::int32_t, std::vector<std::int32_t>>;

    static std::shared_ptr<accessori::ISession> openAccessorSession();
    static bool sendChannels(accessori::ISession& session, const ChannelData& data);
    static bool sendChannel(accessori::ISession& session, std::uint16_t mode, std::uint16_t channel,
                            const std::vector<std::int32_t>& values);

    /// Reports each missing channel. Call it under the mutex.
    bool holdsAllChannelsInFull() const;

    boost::mutex mutex_;
    /// Empty once `storeAndFinish` has taken it.
    std::shared_ptr<accessori::ISession> accessorSession_ = openAccessorSession();
    /// The number of values that the latest `setShadingCorrectionData` gave.
    std::size_t patchCount_ = 0;
    ChannelData channelData_;
    bool closed_ = false;
};

}  // namespace vek::dvcprx::xtms_halvo
