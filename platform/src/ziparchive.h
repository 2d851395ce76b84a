#pragma once

#include <functional>
#include <memory>
#include <string>

#include <zip.h>

namespace vek::proglibs::infozip {

/// An archive opened with libzip. Whatever fails throws `std::runtime_error`.
class Archive {
public:
    Archive(const std::string& path, int openFlags);

    zip_t* get() const { return handle_.get(); }
    /// Throws the archive's last error unless `succeeded`.
    void require(bool succeeded) const;
    /// Writes the changes, which are otherwise dropped, and closes the archive.
    void commit();

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> handle_{nullptr, zip_discard};
};

/// `zip_ok` if `work` on `archive` returns, `zip_failed` if it throws.
int resultOf(const std::string& archive, const std::function<void()>& work);

}  // namespace vek::proglibs::infozip
