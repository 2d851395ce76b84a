#include "vek/infozip.h"

#include <stdexcept>

#include "vek/platform/files.h"
#include "ziparchive.h"

namespace vek::proglibs::infozip {
namespace {

namespace fs = boost::filesystem;
using platform::EntryKind;

class ZipJob final : public IzipJob {
public:
    void setArchiveFile(std::string archive) override { archive_ = std::move(archive); }
    void addEntry(std::string path) override { entries_.push_back(std::move(path)); }

    const std::string& getArchiveFile() const override { return archive_; }
    const std::vector<std::string>& getEntries() const override { return entries_; }

private:
    std::string archive_;
    std::vector<std::string> entries_;
};

class Packing {
public:
    explicit Packing(const std::string& archive)
        : path_(platform::nativePath(archive)), archive_(archive, ZIP_CREATE | ZIP_TRUNCATE) {}

    /// Adds the entry at `path` to the archive's folder `prefix`, which is empty or ends with a slash.
    void add(const fs::path& path, const std::string& prefix) {
        const std::string name = prefix + path.filename().string();
        const EntryKind kind = platform::kindOf(path.string());
        if (kind == EntryKind::folder) {
            archive_.require(zip_dir_add(archive_.get(), name.c_str(), ZIP_FL_ENC_GUESS) >= 0);
            for (const auto& entry : platform::listFolder(path.string())) {
                add(path / entry, name + '/');
            }
        } else if (kind != EntryKind::file) {
            throw std::runtime_error("'" + name + "' is neither a file nor a folder");
        } else if (path != path_) {
            addFile(path, name);
        }
    }

    void finish() {
        if (zip_get_num_entries(archive_.get(), 0) > 0) {
            archive_.commit();
        } else {
            writeEmptyArchive();
        }
        platform::syncEntry(path_.string());
    }

private:
    void addFile(const fs::path& path, const std::string& name) {
        zip_source_t* source = zip_source_file(archive_.get(), path.c_str(), 0, 0);
        archive_.require(source != nullptr);
        const bool added = zip_file_add(archive_.get(), name.c_str(), source, ZIP_FL_ENC_GUESS) >= 0;
        if (!added) {
            zip_source_free(source);
        }
        archive_.require(added);
    }

    /// libzip writes no archive without entries. Such an archive is just its end record, with all counts 0.
    void writeEmptyArchive() const {
        constexpr std::size_t endRecordSize = 22;
        std::string endRecord = "PK\x05\x06";
        endRecord.resize(endRecordSize);

        platform::File file(path_.string(), platform::File::Mode::write);
        file.write(endRecord);
        file.close();
    }

    const fs::path path_;
    Archive archive_;
};

class InfoZip final : public IInfoZip {
public:
    int run(std::shared_ptr<IzipJob> job) override {
        return resultOf(job->getArchiveFile(), [&] {
            Packing packing(job->getArchiveFile());
            for (const auto& entry : job->getEntries()) {
                packing.add(platform::nativePath(entry), {});
            }
            packing.finish();
        });
    }
};

}  // namespace

std::shared_ptr<IzipJob> IzipJob::CreateZipJobPtr(std::string, std::string, std::string, std::string, bool,
                                                  bool) {
    return std::make_shared<ZipJob>();
}

std::shared_ptr<IInfoZip> IInfoZip::CreateInfoZipPtr() {
    return std::make_shared<InfoZip>();
}

}  // namespace vek::proglibs::infozip
