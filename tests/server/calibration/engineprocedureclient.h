/*
 * Turns each callback into a line of text, its name and then its argument, so that a test can
 * compare a whole sequence of calls at once. The lines gather in the `Calls` base until the test
 * takes them, after which only later calls show.
 */
#pragma once

#include "tests/support/calls.h"
#include "vek/xtmi/engineprocedure.h"

namespace vek::test {

struct EngineProcedureClient : iface::xtmi::IEngineProcedureClient, Calls {
    // `__func__` is the bare method name, so renaming a callback changes the text that the tests
    // expect.
    void engineProcedureClientRegistered() override { add(__func__); }
    void engineProcedureClientUnregistered() override { add(__func__); }
    void connectedToAccessor() override { add(__func__); }
    void disconnectedFromAccessor() override { add(__func__); }
    void connectedToVorn() override { add(__func__); }
    void disconnectedFromVorn() override { add(__func__); }
    void scannerInfo(bool present) override { add(__func__, present); }
    void sensorInfo(bool present) override { add(__func__, present); }
    void sensorOperational(bool operational) override { add(__func__, operational); }
    // The answer to an inquiry has its own name, so "scannerInfoInquired true" cannot pass for the
    // event "scannerInfo true".
    void scannerInfoInquired(bool present) override { add(__func__, present); }
    void failedToInquireScannerInfo() override { add(__func__); }
    void sensorInfoInquired(bool present) override { add(__func__, present); }
    void failedToInquireSensorInfo() override { add(__func__); }
    void sensorOperationalInquired(bool operational) override { add(__func__, operational); }
    void failedToInquireSensorOperational() override { add(__func__); }
    void procedureBusy() override { add(__func__); }
    void procedureCompleted() override { add(__func__); }
    void procedureFailed() override { add(__func__); }
    void procedureSuspended(std::int32_t reason) override { add(__func__, reason); }
    void abortingProcedure() override { add(__func__); }
    void failedToAbortProcedure() override { add(__func__); }
    void awaitingChartScan(std::int32_t chart) override { add(__func__, chart); }
    void awaitingChartPrint(std::int32_t chart) override { add(__func__, chart); }
};

}  // namespace vek::test
