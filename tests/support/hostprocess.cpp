#include "tests/support/hostprocess.h"

#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>

namespace vek::test {

Outcome runCommand(const std::string& command) {
    std::FILE* pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe)) {
        output += static_cast<char>(character);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Outcome runHost(const TemporaryFolder& root, const std::string& arguments) {
    return runCommand("'" XTMS_HOST "' --root '" + root.path().string() + "' " + arguments);
}

}  // namespace vek::test
