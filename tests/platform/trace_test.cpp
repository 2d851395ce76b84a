#include <sstream>

#include "tests/support/controllertest.h"
#include "vek/trace.h"

namespace vek::test {
namespace {

using Tracing = ControllerTest;

TEST_F(Tracing, EvaluatesNothingWhileTheLevelIsOff) {
    int evaluations = 0;
    trace::setLevel(1);
    VEK_TRACE("second %d", ++evaluations);
    VEK_TRACE_AT(1, "first %d", ++evaluations);

    EXPECT_THAT(takeTraces(), ElementsAre("first 1"));
}

TEST_F(Tracing, WritesReportsOfAnyLengthToTheLogAlsoWhileTracingIsOff) {
    const std::string text = std::string(100'000, 'x') + "{}";
    trace::setLevel(0);
    const auto fatalsBefore = trace::fatalCount();
    VEK_FATAL_AS(3, 11535, "%s", text.c_str());
    VEK_DIAGNOSTIC(11957, "only a note");

    EXPECT_THAT(takeFatals(), ElementsAre(text));
    EXPECT_EQ(trace::fatalCount(), fatalsBefore + 1);
    EXPECT_THAT(readFile(platform::traceLogFile),
                testing::AllOf(HasSubstr("FATAL(3, 11535) XTMS_HALVO trace_test.cpp:"), HasSubstr(text),
                               HasSubstr("NOTE(11957)")));
}

TEST_F(Tracing, WritesEachEntryOnOneLineOfTheLog) {
    const std::string text = "TGMNAME R617\nVERSION FUSER 1.2\r\nbell\a tab\t del\x7f end";
    VEK_TRACE("%s", text.c_str());
    VEK_FATAL("%s", text.c_str());

    EXPECT_THAT(takeTraces(), ElementsAre(text));
    EXPECT_THAT(takeFatals(), ElementsAre(text));
    const std::string written = R"(TGMNAME R617\nVERSION FUSER 1.2\r\nbell\x07 tab\x09 del\x7f end)";
    std::vector<std::string> lines;
    std::istringstream log(readFile(platform::traceLogFile));
    for (std::string line; std::getline(log, line);) {
        if (line.find("TGMNAME") != std::string::npos) {
            lines.push_back(line);
        }
    }
    EXPECT_THAT(lines, ElementsAre(testing::EndsWith(": " + written), testing::EndsWith(": " + written)));
}

TEST(FunctionName, IsTheQualifiedNameAlone) {
    for (const char* signature : {
             "a::B::f()",
             "virtual void a::B::f(int) const",
             "std::map<int, std::function<void(bool)> > a::B<T>::f(T) [with T = int]",
             "const char *a::(anonymous namespace)::B::f()",
             "a::{anonymous}::B::f(int)::<lambda()>",
         }) {
        EXPECT_EQ(trace::functionName(signature), "a::B::f") << signature;
    }
}

}  // namespace
}  // namespace vek::test
