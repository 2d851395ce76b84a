/*
 * Checks packing and unpacking in exchange with the Info-ZIP tools of the host and with archives
 * whose bytes were changed on purpose. A test makes an archive with shell(), may patch it through
 * readFile() and writeFile(), and then unpacks it onto another drive. The shared check for a
 * failed unzip() is expectRefused(), which starts from a filled destination and demands that the
 * folder and its contents are gone. Interceptions of single file steps cover failing, partial and
 * synced writes.
 */
#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem/operations.hpp>

#include "fileutils/src/fileutils.h"
#include "tests/support/controllertest.h"
#include "tests/support/filefaults.h"
#include "tests/support/hostprocess.h"
#include "vek/platform/files.h"

namespace vek::test {
namespace {

namespace fs = boost::filesystem;
using platform::nativePath;
using testing::StartsWith;

constexpr const char* source = R"(C:\source)";
constexpr const char* archive = R"(C:\archive.zip)";
constexpr const char* destination = R"(D:\deep\destination)";

class Zip : public ControllerTest {
protected:
    void SetUp() override { writeTree(source, files); }

    /// Runs a command in the source folder, where the archive is "../archive.zip".
    static void shell(const std::string& command) {
        const Outcome outcome = runCommand("cd '" + nativePath(source).string() + "' && " + command);
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_EQ(outcome.status, 0) << outcome.output;
    }

    /// Unpacking must fail, take the destination folder with it, and leave nothing anywhere on its drive.
    static void expectRefused() {
        writeTree(destination, {{"earlier", ""}});
        EXPECT_FALSE(unzip(archive, destination));
        EXPECT_FALSE(existsDir(destination));
        EXPECT_THAT(readTree("D:"), IsEmpty());
    }

    const Tree files{{"a.bin", "plain text"}, {"empty", ""}, {"sub/big one", std::string(600'000, 'x')}};
};

TEST_F(Zip, UnpacksAnInfoZipArchiveOverWhatIsThere) {
    shell("mkdir hollow && zip -qr ../archive.zip .");
    // The older text is longer, so leftovers of it would show, and its name differs in case: the
    // contents are replaced but the name A.BIN stays.
    writeTree(destination, {{"A.BIN", "an older and longer text"}, {"other", "stays"}});

    ASSERT_TRUE(unzip(archive, destination));
    EXPECT_EQ(readFile(R"(D:\deep\destination\a.bin)"), "plain text");
    EXPECT_EQ(readTree(R"(D:\deep\destination\sub)"), readTree(R"(C:\source\sub)"));
    EXPECT_THAT(platform::listFolder(destination), ElementsAre("A.BIN", "empty", "hollow", "other", "sub"));
}

TEST_F(Zip, UnpacksWithAPasswordIntoAFreshFolderAndNeverTracesIt) {
    shell("zip -qr -P s3cret ../archive.zip .");
    // Unlike unzip(), the encrypted variant starts with a fresh folder, so this file must be gone
    // afterwards.
    writeTree(destination, {{"earlier", ""}});

    EXPECT_TRUE(unzipEncrypted(archive, destination, "s3cret"));
    EXPECT_EQ(readTree(destination), files);
    EXPECT_FALSE(unzipEncrypted(archive, destination, "not s3cret"));
    EXPECT_FALSE(existsDir(destination));
    // Here unzip() gets no password for an encrypted archive.
    expectRefused();
    // The wrong password contains the right one, so this search covers both.
    EXPECT_THAT(takeTraces(), testing::Each(Not(HasSubstr("s3cret"))));
}

TEST_F(Zip, AFolderThatCannotBeMadeAnewIsFatal) {
    writeTree(destination, {{"earlier", ""}});
    {
        const auto nothingGoes = failEvery(FileStep::Kind::remove);
        EXPECT_FALSE(unzipEncrypted(archive, destination, ""));
    }
    EXPECT_FALSE(unzipEncrypted(archive, R"(C:\source\a.bin)", ""));

    EXPECT_THAT(takeFatals(), ElementsAre("Unable to create temp directory: [created]",
                                          StartsWith("Unable to create temp directory: cannot make")));
    EXPECT_EQ(readTree(source), files);
}

TEST_F(Zip, RefusesAnEntryThatWouldLandOutsideOrTooDeep) {
    // Each of the 65 slashes becomes a/, which puts the file 65 folders deep.
    const std::string deep = boost::replace_all_copy(std::string(65, '/'), "/", "a/") + "file";
    for (const std::string name : {"../evil", R"(..\evil)", "sub/../../evil", "/evil", R"(\evil)", "D:/evil",
                                   R"(D:\evil)", "D:evil", "../", deep.c_str()}) {
        SCOPED_TRACE(name);
        // This name is as long as the one that replaces it, so that lengths and offsets in the
        // archive still hold. It occurs in the local header and in the directory, and both are
        // changed.
        const std::string standIn(name.size(), 'Q');
        shell("rm -f ../archive.zip && touch " + standIn + " && zip -qX ../archive.zip a.bin " + standIn);
        writeFile(archive, boost::replace_all_copy(readFile(archive), standIn, name));
        expectRefused();
        EXPECT_THAT(takeTraces(archive), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Zip, NeitherMakesALinkNorWritesThroughOne) {
    // With -y the link itself is packed and not the file it leads to.
    shell("ln -s a.bin link && zip -qy ../archive.zip a.bin link");
    expectRefused();

    shell("rm ../archive.zip && zip -qr ../archive.zip a.bin sub");
    const Tree outside{{"target", "untouched"}};
    writeTree(R"(G:\outside)", outside);
    create(destination);
    // The names a.bin and sub, which the archive uses, are already links out of the destination,
    // so plain writing would change or add files in the outside folder.
    fs::create_symlink(nativePath(R"(G:\outside\target)"), nativePath(destination) / "a.bin");
    fs::create_symlink(nativePath(R"(G:\outside)"), nativePath(destination) / "sub");
    EXPECT_FALSE(unzip(archive, destination));
    EXPECT_EQ(readTree(R"(G:\outside)"), outside);
}

TEST_F(Zip, RefusesAMissingOrDamagedArchive) {
    expectRefused();
    // Into a folder that was never there: nothing to take away, and no error about it.
    EXPECT_FALSE(unzip(archive, destination));
    EXPECT_FALSE(unzipEncrypted(archive, destination, ""));
    EXPECT_FALSE(existsDir(destination));
    EXPECT_THAT(takeTraces(), testing::Each(Not(HasSubstr("ERROR"))));

    // Stored without compression, the contents can be found and changed in the raw bytes.
    shell("zip -q0 ../archive.zip a.bin");
    const std::string whole = readFile(archive);
    // Changes the low byte of the unpacked size in both places, so that the two records agree with
    // each other but not with the 10 bytes stored: 9 declares too few and 11 too many.
    const auto declaringSize = [&whole](char size) {
        constexpr std::size_t inLocalHeader = 22;
        constexpr std::size_t inDirectory = 24;
        std::string bytes = whole;
        bytes.at(inLocalHeader) = bytes.at(bytes.find("PK\1\2") + inDirectory) = size;
        return bytes;
    };
    // In turn: contents that no longer fit their checksum, file names turned into folder names,
    // wrong sizes, half an archive and an empty one.
    for (const std::string& damaged : {boost::replace_all_copy(whole, "plain text", "plain test"),
                                       boost::replace_all_copy(whole, "a.bin", "a.bi/"),
                                       boost::replace_all_copy(whole, "a.bin", R"(a.bi\)"), declaringSize(9),
                                       declaringSize(11), whole.substr(0, whole.size() / 2), std::string()}) {
        writeFile(archive, damaged);
        expectRefused();
    }

    // An entry that holds more than it declares is refused before it can fill the disk.
    writeFile(archive, declaringSize(9));
    std::uint64_t bytesWritten = 0;
    const FileInterception byteByByte([&bytesWritten](FileStep& step) {
        if (step.kind == FileStep::Kind::write && step.path.filename() == "a.bin") {
            // With one byte taken per write, the number of writes limits the number of bytes that
            // got through.
            step.byteLimit = 1;
            ++bytesWritten;
        }
    });
    expectRefused();
    EXPECT_LE(bytesWritten, 9U);
}

TEST_F(Zip, RefusesAnUnknownEncryptionOrCompressionWithoutALeak) {
    constexpr std::size_t flagsOffset = 8;
    constexpr std::size_t methodOffset = 10;
    const struct {
        std::size_t offset;
        char value;
        const char* reason;
    } cases[] = {
        {flagsOffset, 0x41, "encrypted in an unknown way"},
        {methodOffset, 0x77, "compressed in an unknown way"},
    };
    shell("zip -q0 -P password ../archive.zip a.bin");
    const std::string whole = readFile(archive);
    for (const auto& [offset, value, reason] : cases) {
        std::string bytes = whole;
        bytes.at(bytes.find("PK\1\2") + offset) = value;
        writeFile(archive, bytes);

        EXPECT_FALSE(unzipEncrypted(archive, destination, "password"));
        EXPECT_THAT(takeTraces(archive), ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(Zip, UnpackingSucceedsOnlyIfEverythingIsWrittenAndSynced) {
    shell("zip -qr ../archive.zip .");
    bool unpacked = false;
    int place = 0;
    do {
        EXPECT_FALSE(unpacked) << place;
        // A failed round takes the folder away, so it is made anew. The check above looks at the
        // round before, and the loop ends with the run that no failure reached.
        create(destination);
    } while (strikeAt(place++, Mishap::failure, [&] { unpacked = unzip(archive, destination); }));
    EXPECT_EQ(readTree(destination), files);

    std::vector<std::string> synced;
    const FileInterception watch([&](FileStep& step) {
        if (step.kind == FileStep::Kind::sync) {
            synced.push_back(step.path.filename().string());
        }
    });
    EXPECT_TRUE(unzip(archive, destination));
    // Files are synced before the folders that hold them, the destination last of all.
    EXPECT_THAT(synced, ElementsAre("a.bin", "empty", "big one", "sub", "destination"));
}

TEST_F(Zip, InfoZipAcceptsWhatWePack) {
    writeFile(archive, "an older file");
    zip(source, archive);

    shell("unzip -t ../archive.zip && unzip -q ../archive.zip -d ../unpacked");
    EXPECT_EQ(readTree(R"(C:\unpacked)"), files);
}

TEST_F(Zip, AnEmptyFolderMakesAnEmptyArchiveAndAMissingOneNone) {
    // The folder does not exist yet, so packing throws; an archive that cannot be created leads to
    // a fatal message instead, as the last check shows.
    EXPECT_THROW(zip(destination, archive), fs::filesystem_error);
    create(destination);
    zip(destination, archive);
    EXPECT_TRUE(unzip(archive, destination));

    zip(source, R"(C:\missing\archive.zip)");
    EXPECT_THAT(takeFatals(), ElementsAre("Create zip file failed: [retcode != infozip::zip_failed]"));
}

}  // namespace
}  // namespace vek::test
