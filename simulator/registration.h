#pragma once

#include "simulator/equipment.h"
#include "simulator/procedures.h"

namespace vek::simulator {

/// Adds the jobs of the semi-automatic registration: "registration print", and "registration scan sheet 3
/// position 2" with its like. A scan is refused without a scanner.
void addRegistrationJobs(Procedures& procedures, const Equipment& equipment);

}  // namespace vek::simulator
