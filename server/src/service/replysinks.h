#pragma once

/// The objects through which ZARP answers. Each serves one request, and calls its callback on ZARP's thread.

#include <functional>
#include <string>
#include <utility>

#include "skeleton/namespaces.h"
#include "vek/zarpi.h"

namespace vek::dvcprx::xtms_halvo {

class InfoReplySink final : public zarpi::IInfoReply {
public:
    /// `name` is that of the operation that asks.
    InfoReplySink(std::string name, std::function<void(std::string)> callback)
        : name_(std::move(name)), callback_(std::move(callback)) {}

    void reportInfo(const std::string& text) override { callback_(text); }

private:
    const std::string name_;
    const std::function<void(std::string)> callback_;
};

class StatusReplySink final : public zarpi::IStatusReply {
public:
    /// `name` is the operation or the file that the status belongs to. `callback`, which may be empty, is
    /// told whether the request succeeded.
    StatusReplySink(std::string name, std::function<void(bool)> callback)
        : name_(std::move(name)), callback_(std::move(callback)) {}

    /// Some failures are also a fatal entry.
    void reportStatus(zarpi::Status status) override;

private:
    const std::string name_;
    const std::function<void(bool)> callback_;
};

}  // namespace vek::dvcprx::xtms_halvo
