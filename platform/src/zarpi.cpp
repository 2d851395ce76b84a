#include "vek/zarpi.h"

#include <ostream>

namespace vek::iface::zarpi {

std::ostream& operator<<(std::ostream& stream, Status status) {
    switch (status) {
        case Status::ok:
            return stream << "OK";
        case Status::refused:
            return stream << "refused";
        case Status::transferDamaged:
            return stream << "transfer damaged";
        case Status::noSuchEngineFile:
            return stream << "no such file on the engine";
        case Status::controllerFileError:
            return stream << "file error on the controller";
    }
    return stream << "status " << static_cast<std::int32_t>(status);
}

}  // namespace vek::iface::zarpi
