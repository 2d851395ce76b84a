#pragma once

/// Files, folders and zip archives on the controller, named by drive-letter paths or native ones.
///
/// The functions keep no state and work on their caller's thread. One that is not said to throw traces what
/// went wrong and gives its empty or false result; the others throw `boost::filesystem::filesystem_error`.
///
/// A symbolic link that a path names stands for what it leads to, and one among the entries of a folder
/// counts as an entry of its own name, whatever it leads to, unless a function says otherwise below.

#include <list>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/optional/optional.hpp>

namespace vek::dvcprx::xtms_halvo {

// Looking. "First" is in the order of `platform::listFolder`.

bool existsDir(const std::string& path);
/// Whether the folder holds an entry of this name, in any letter case.
bool checkFile(const std::string& folder, const std::string& fileName);
/// The same for a caller that must not take an error for an absence: throws if it cannot tell.
bool holdsEntry(const std::string& folder, const std::string& name);
/// The name of that entry, as the folder spells it; empty if there is none. Throws if it cannot tell.
std::string findEntry(const std::string& folder, const std::string& name);
/// Whether every entry has one of these extensions, which are given without the dot and match in any letter
/// case. Throws if the folder cannot be listed.
bool checkExtensions(const std::string& folder, const std::list<std::string>& extensions);
/// The full path of the first entry. Throws if the folder cannot be listed.
boost::optional<std::string> findAnyEntry(const std::string& folder);
/// The name of the first entry whose name contains `part`.
std::string findFileFuzzy(const std::string& folder, const std::string& part);
/// The full path of the first subfolder, or link to a folder, whose stem contains `part`. Throws if the
/// folder cannot be listed.
std::string findFolderFuzzy(const std::string& folder, const std::string& part);

// Making and removing. A link that is removed is removed itself; what it leads to stays. A folder is not
// made in the place of a link that leads nowhere.

/// Makes a folder and the missing ones above it.
void create(const std::string& folder);
/// Makes one folder, whose parent must exist.
void createDir(const std::string& folder);
/// Makes the folder and, in it, files that hold their own names. A name that is a link to a file has that
/// file written.
void createFiles(const std::string& folder, const std::list<std::string>& names);
/// Removes each entry of the folder as `removeNode` does. Given a link to a folder, it empties that folder,
/// and the link stays.
void emptyDir(const boost::filesystem::path& folder);
/// Removes a folder with its contents, even if it is read-only, and nothing that is not a folder. A link to
/// a folder is removed itself.
void removeDir(const boost::filesystem::path& folder);
/// Removes a file, a link, or a folder with its contents, even if it is read-only.
void removeNode(const boost::filesystem::path& node);

// Copying. A copy that succeeds is on the disk under its name. One that fails leaves the destination as it
// was, unless it is the sync of that name that fails: then the whole copy is there, but may not last. A
// source that is a link is copied as the file that it leads to; a destination that is a link is replaced by
// the copy, and what it led to stays.

/// Copies a file, named in any letter case, into a folder that exists and has room for it.
bool copyFile(const std::string& file, const std::string& fromFolder, const std::string& toFolder);
bool doSaveCopy(const boost::filesystem::path& source, const boost::filesystem::path& destination);
/// Copies every file of a tree into one folder, and stops at the first that fails. Of two files with one
/// name the later stays. A link to a file is copied as that file; any other link is passed over.
bool flattenAndCopyDirectory(const std::string& fromFolder, const std::string& toFolder);
/// The same for the files that have exactly this extension, which is given with its dot.
bool flattenAndCopyDirectoryFilesWithExtension(const std::string& fromFolder, const std::string& toFolder,
                                               const std::string& extension);
bool isEnoughFreeSpaceAvailable(const boost::filesystem::path& file,
                                const boost::filesystem::path& destination);
/// Traces the calling thread's last system error.
void printLastError(const std::string& context);

// Archives. What is unpacked is on the disk. If the unpacking fails, the destination folder is removed with
// all that it held.

/// Unpacks into a folder that exists, over what is there, as `vek/infozip.h` tells. A destination that is a
/// link is unpacked into where it leads; if that fails, only the link is removed, and what it led to keeps
/// all that it holds.
bool unzip(const std::string& archive, const std::string& destination);
/// Unpacks into a folder that it makes anew, in the place of a link too. Failing to make it is a fatal entry.
bool unzipEncrypted(const std::string& archive, const std::string& destination, const std::string& password);
/// Packs what the folder holds, with a link as what it leads to. Throws if the folder cannot be listed; any
/// other failure, such as a link that leads nowhere, is a fatal entry.
void zip(const std::string& folder, const std::string& archive);

}  // namespace vek::dvcprx::xtms_halvo
