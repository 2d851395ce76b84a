// Whether the engine needs an upgrade: its installed versions against those of the bundle.

#include <algorithm>
#include <array>

#include "fileutils/src/attempt.h"
#include "service/service.h"
#include "vek/connector/firmware.h"
#include "vek/epchalvo.h"
#include "vek/platform/enginesettings.h"
#include "vek/platform/files.h"
#include "zarps/versioning/code/src/fwversioning.h"

namespace vek::dvcprx::xtms_halvo {
namespace {

using vorn::FWVersion;
using vorn::FWVersioning;

constexpr const char* targetInformationFile = R"(C:\vek\repro\log\esw\TargetInfo.txt)";
constexpr int versionCheckCode = 11979;

template <class T>
bool holds(const std::list<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The installed versions for whose places the bundle has only other versions.
std::list<FWVersion> unknownVersions(std::list<FWVersion> installed, const std::list<FWVersion>& expected) {
    installed.remove_if([&expected](const FWVersion& version) {
        return holds(expected, version) ||
               std::none_of(expected.begin(), expected.end(),
                            [&version](const FWVersion& other) { return other.samePlace(version); });
    });
    return installed;
}

void tellUpgradeRequired(bool required) {
    epc_halvo::IConnector::getConnector()->firmwareUpgradeControl().upgradeRequired(required);
}

}  // namespace

void Service::checkUpgradeRequired() {
    dispatch([](InnerData& data) {
        VEK_TRACE("");
        if (data.upgrade.isFirmwarePresent()) {
            IXtmsHalvoConnector::getConnector()->firmware().reportVersions();
        } else {
            VEK_TRACE_AT(1, "Can not check or install automatic firmware");
            tellUpgradeRequired(false);
        }
    });
}

void Service::versionsAvailable(bool available) {
    dispatch([this, available](InnerData& /*data*/) {
        const std::string information = available ? readTextFile(targetInformationFile) : std::string();
        bool required = true;
        if (FWVersioning::holdsModuleInformation(information)) {
            FWVersioning::parseZARPInfoTable(information, {});
            std::list<ReportedModule> reported;
            for (auto& module : FWVersioning::getZARPModules()) {
                reported.push_back({.name = std::move(module)});
            }
            const bool otherVersions = findOtherVersions(reported);
            const bool missingModules = findMissingModules(reported);
            required = otherVersions || missingModules;
        }
        if (IXtmsHalvoConnector::getConnector()->firmware().isManualFirmwareInstalled()) {
            VEK_TRACE("Manual firmware installed, not forcing upgrade");
            required = false;
        }
        tellUpgradeRequired(required);
    });
}

bool Service::findOtherVersions(std::list<ReportedModule>& reported) {
    const auto bundle = FWVersioning::getVQDModules();
    bool found = false;
    for (auto& [module, withVersions] : reported) {
        VEK_TRACE("TINF-GET MODULE [%s]", module.c_str());
        const auto installed = FWVersioning::getZARPModuleVersions(module);
        withVersions = !installed.empty();
        if (const std::string nameInBundle = mapModuleName(module); holds(bundle, nameInBundle)) {
            const auto expected = FWVersioning::getVQDModuleVersions(nameInBundle);
            if (const auto unknown = unknownVersions(installed, expected); !unknown.empty()) {
                found = true;
                VEK_DIAGNOSTIC(versionCheckCode,
                               "Unknown version(s) %sfor module %s installed, expected version(s) %s",
                               toText(unknown).c_str(), module.c_str(), toText(expected).c_str());
            }
        } else if (!installed.empty()) {
            VEK_DIAGNOSTIC(versionCheckCode, "Unknown module %s installed", module.c_str());
        }
    }
    return found;
}

bool Service::findMissingModules(const std::list<ReportedModule>& reported) {
    UpgradeData& upgrade = inner_.get().upgrade;
    upgrade.modulesMissingAfterUpgrade.clear();
    if (!upgrade.isUpgradeRequested()) {
        upgrade.modulesBeforeUpgrade = reported;
        return false;
    }
    for (const auto& [module, hadVersions] : upgrade.modulesBeforeUpgrade) {
        const auto now = std::ranges::find(reported, module, &ReportedModule::name);
        if (now == reported.end() || (hadVersions && !now->withVersions)) {
            upgrade.modulesMissingAfterUpgrade.push_back(module);
            VEK_DIAGNOSTIC(versionCheckCode, "Module %s missing after upgrade", module.c_str());
        }
    }
    return !upgrade.modulesMissingAfterUpgrade.empty();
}

std::string Service::mapModuleName(const std::string& name) {
    const auto settings = platform::engineSettings();
    return name == settings->firmware.stackerOsModule ? settings->firmware.stackerModule : name;
}

std::string Service::readTextFile(const std::string& path) {
    return attempt([&path] {
        platform::File file(path, platform::File::Mode::read);
        std::string text;
        std::array<char, 4096> buffer;
        for (auto block = file.read(buffer); !block.empty(); block = file.read(buffer)) {
            text += block;
        }
        return text.empty() || text.ends_with('\n') ? text : text + '\n';
    });
}

}  // namespace vek::dvcprx::xtms_halvo
