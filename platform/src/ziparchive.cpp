#include "ziparchive.h"

#include <stdexcept>

#include "filestep.h"
#include "vek/infozip.h"
#include "vek/platform/paths.h"
#include "vek/trace.h"

namespace vek::proglibs::infozip {

Archive::Archive(const std::string& path, int openFlags) {
    const auto native = platform::nativePath(path);
    platform::beginStep(platform::FileStep::Kind::open, native);
    int code = ZIP_ER_OK;
    handle_.reset(zip_open(native.c_str(), openFlags, &code));
    if (!handle_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(reason);
    }
}

void Archive::require(bool succeeded) const {
    if (!succeeded) {
        throw std::runtime_error(zip_strerror(get()));
    }
}

void Archive::commit() {
    require(zip_close(get()) == 0);
    [[maybe_unused]] const zip_t* freed = handle_.release();
}

int resultOf(const std::string& archive, const std::function<void()>& work) {
    try {
        work();
        return zip_ok;
    } catch (const std::runtime_error& error) {
        VEK_TRACE("%s: %s", archive.c_str(), error.what());
        return zip_failed;
    }
}

}  // namespace vek::proglibs::infozip
