#pragma once

/// The kinds of input that the module reads from outside. Each function takes any bytes, and ends the process
/// if the module breaks a promise over them. What it does depends on no earlier input.

#include <string>

namespace vek::test::fuzz {

/// The payload of a reply or an event, with its true size and with the size that its last word claims.
void feedMessage(const std::string& bytes);

/// The engine's information, for its download mode and its backup list.
void feedInformation(const std::string& text);
/// The engine's information, for its module table. Each line is also the name of a firmware file.
void feedFirmware(const std::string& text);
void feedConsole(const std::string& text);
void feedSettingsFile(const std::string& text);

void feedArchive(const std::string& bytes);
/// The names in an archive that is otherwise sound, one to a line.
void feedEntryNames(const std::string& text);

/// A client's settings, as lines "KEY=VALUE".
void feedSettings(const std::string& text);
/// What the running module reads during service work, in three sections that empty lines set apart: the names
/// in the firmware bundle, the engine's information, and the console text.
void feedService(const std::string& text);

}  // namespace vek::test::fuzz
