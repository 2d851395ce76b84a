#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "simulator/responder.h"
#include "simulator/vorn.h"

namespace vek::simulator {

/// The parameters of a chart job, in the engine's own numbers.
struct JobBlock {
    std::uint16_t sheetNumber;
    std::uint16_t sheetCount;
    std::uint16_t tray;
    std::uint16_t paperSize;
    std::uint16_t processSpeed;
    std::uint16_t jobKind;
};

/// What an adjust event says.
struct Progress {
    static Progress busy();
    static Progress completed();
    static Progress failed();
    /// Chart 2 to 4.
    static Progress awaitingPrint(int chart);
    /// Chart 1 to 4.
    static Progress awaitingScan(int chart);

    std::uint32_t marker = 0;
    std::uint16_t kind = 0;
    std::uint16_t detail = 0;
    std::uint16_t reason = 0;
};

/// The chart jobs and automatic procedures of the engine, which the other parts add in their constructors.
///
/// A job is accepted or refused with the line "vorn command NAME". Once accepted, it reports that it is busy
/// and then does its work, which is a request of its own with the line "procedure NAME": holding that keeps
/// the job under way, and any other mistreatment makes it fail. "vorn command abort" makes the jobs under way
/// fail, and is accepted also when there are none.
class Procedures {
public:
    // Both run on the engine's thread.
    using Precondition = std::function<bool(const JobBlock&)>;
    /// Has the job's effect on the engine, and tells how it has ended.
    using Work = std::function<Progress(const JobBlock&)>;

    Procedures(Responder& responder, Vorn& vorn);

    /// A job whose block is malformed, or is not of the engine's owner, is refused without asking `accepts`.
    void onJob(std::uint32_t command, const std::string& name, Precondition accepts, Work work);

    /// Sends an adjust event. Safe from any thread.
    void report(const Progress& progress);

private:
    void start(const std::string& name, std::function<Progress()> work);
    void abort();

    Responder& responder_;
    Vorn& vorn_;
    // For the engine's thread. A job that was started before the latest abort has been dealt with.
    int underWay_ = 0;
    std::uint64_t aborts_ = 0;
};

}  // namespace vek::simulator
