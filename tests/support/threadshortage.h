#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "vek/ao.h"
#include "vek/platform/services.h"

namespace vek::test {

/// For as long as it exists, making an active object of this name throws "out of threads".
class ThreadShortage {
public:
    explicit ThreadShortage(std::string name) {
        platform::install<iface::ao::IObjectFactory>(std::make_shared<Factory>(std::move(name)));
    }
    ThreadShortage(const ThreadShortage&) = delete;
    ThreadShortage& operator=(const ThreadShortage&) = delete;
    ~ThreadShortage() { platform::install<iface::ao::IObjectFactory>(nullptr); }

private:
    class Factory final : public iface::ao::IObjectFactory {
    public:
        explicit Factory(std::string refused) : refused_(std::move(refused)) {}

        std::shared_ptr<iface::ao::IActiveObject> createActiveObject(const std::string& name) override {
            if (name == refused_) {
                throw std::runtime_error("out of threads");
            }
            return usual_->createActiveObject(name);
        }
        std::shared_ptr<iface::ao::IActiveObject> createWaitableActiveObject(
            const std::string& name) override {
            return createActiveObject(name);
        }

    private:
        const std::string refused_;
        const std::shared_ptr<IObjectFactory> usual_ = GetObjectFactory();
    };
};

}  // namespace vek::test
