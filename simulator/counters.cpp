/*
 * Keeps counters as numbers in the engine's memory, under a key made of "counter ", the unit and
 * the name. The maintenance calls are the unit calls with a fixed unit, so both reach the same
 * values. Writes take effect at once, whereas resets wait for the responder's answer and then
 * report through their completion.
 */
#include "simulator/counters.h"

namespace vek::simulator {
namespace {

// The unit that the calls without a unit argument stand for.
constexpr const char16_t* process = u"process";

/// "process PrimaryCleaningWebCounter"; a character beyond ASCII is given by its number.
std::string counterName(const std::u16string& unit, const std::u16string& name) {
    std::string text;
    for (const char16_t character : unit + u' ' + name) {
        // Works by UTF-16 unit: "é" becomes "<233>", and a character that needs a surrogate pair
        // becomes two numbers.
        text += character < 0x80 ? std::string(1, static_cast<char>(character))
                                 : '<' + std::to_string(character) + '>';
    }
    return text;
}

}  // namespace

std::int32_t Counters::getMaintenanceCounterValue(const std::u16string& name) {
    return getUnitItemValue(process, name);
}

void Counters::setMaintenanceCounterValue(const std::u16string& name, std::int32_t value) {
    setUnitCounterValue(process, name, value);
}

std::int32_t Counters::getUnitItemValue(const std::u16string& unit, const std::u16string& name) {
    // The key must be built exactly as in `setUnitCounterValue` and `reset`, or a written value
    // would not be found.
    return memory_.number("counter " + counterName(unit, name));
}

void Counters::setUnitCounterValue(const std::u16string& unit, const std::u16string& name,
                                   std::int32_t value) {
    responder_.record("counter set " + counterName(unit, name) + ' ' + std::to_string(value));
    memory_.setNumber("counter " + counterName(unit, name), value);
}

void Counters::resetPrimaryCleaningWebCounter(ResetCompletion completion) {
    reset(process, u"PrimaryCleaningWebCounter", std::move(completion));
}

void Counters::resetSecondaryCleaningWebCounter(ResetCompletion completion) {
    reset(process, u"SecondaryCleaningWebCounter", std::move(completion));
}

void Counters::resetLubricationCounter(ResetCompletion completion) {
    reset(u"puncherA1", u"VelmarLubricationRequired", std::move(completion));
}

void Counters::resetFlipRingCounter(ResetCompletion completion, bool stackerOne) {
    // The flag chooses only the unit; both stackers use the same counter name.
    reset(stackerOne ? u"stacker1QVX5" : u"stacker2QVX5", u"NofSheetsWithFlipRings_mc",
          std::move(completion));
}

void Counters::reset(const std::u16string& unit, const std::u16string& name, ResetCompletion completion) {
    // Built before the request, because the answer can come after `unit` and `name`, which are
    // temporaries of the callers, are gone. The lambda keeps its own copy.
    const std::string counter = counterName(unit, name);
    responder_.answer("counter reset " + counter,
                      [this, counter, completion = std::move(completion)](Treatment treatment) {
                          if (treatment == Treatment::normal) {
                              // Zeroed before the completion runs, so a completion that reads the
                              // counter already sees 0. With another treatment the value stays,
                              // and the completion gets false.
                              memory_.setNumber("counter " + counter, 0);
                          }
                          completion(treatment == Treatment::normal);
                      });
}

}  // namespace vek::simulator
