#pragma once

#include <memory>
#include <string_view>

#include "engine/imfpserver.h"
#include "skeleton/statemachine.h"

namespace vek::dvcprx::xtms_halvo {

/// Makes the engine-side servers on its own thread. It is idle between calls, and keeps nothing.
class MfpServer final : public mfpi::IMfpServer, public StateMachine {
public:
    static std::shared_ptr<MfpServer> create();
    explicit MfpServer(std::shared_ptr<ao::IActiveObject> activeObject);

    std::shared_ptr<mfpi::IEngineServer> newEngineServer() override;
    std::shared_ptr<mfpi::IAutoGradationAdjustmentServer> newAutoGradationAdjustmentServer() override;
    std::shared_ptr<mfpi::IKselServer> newKselServer() override;
    std::shared_ptr<mfpi::IManualShadingCorrectionServer> newManualShadingCorrectionServer() override;

private:
    /// The attribute that holds a new server from the call to the reply, with its two statements.
    template <class Interface>
    struct Product {
        std::string_view creation;
        std::string_view release;
        std::shared_ptr<Interface> server{};
    };

    template <class Server, class Interface>
    std::shared_ptr<Interface> make(Product<Interface>& product, machine::State creating,
                                    std::string_view operation = __builtin_FUNCTION());

    Product<mfpi::IEngineServer> engine_{"this.engine_server := new", "this.engine_server := nil"};
    Product<mfpi::IAutoGradationAdjustmentServer> gradation_{"this.auto_gradation_adjustment_server := new",
                                                             "this.auto_gradation_adjustment_server := nil"};
    Product<mfpi::IKselServer> ksel_{"this.ksel_server := new", "this.ksel_server := nil"};
    Product<mfpi::IManualShadingCorrectionServer> shading_{"this.manual_shading_correction_server := new",
                                                           "this.manual_shading_correction_server := nil"};
};

}  // namespace vek::dvcprx::xtms_halvo
