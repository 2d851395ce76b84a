#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// The lines of the log that hold `part`.
std::vector<std::string> logLinesWith(std::string_view part) {
    std::vector<std::string> lines;
    std::istringstream log(readFile(platform::traceLogFile));
    for (std::string line; std::getline(log, line);) {
        if (line.find(part) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(Tracing, WritesEachEntryOnOneLineOfTheLog) {
    const std::string text = "TGMNAME R617\nVERSION FUSER 1.2\r\nbell\a tab\t del\x7f end";
    VEK_TRACE("%s", text.c_str());
    VEK_FATAL("%s", text.c_str());

    EXPECT_THAT(takeTraces(), ElementsAre(text));
    EXPECT_THAT(takeFatals(), ElementsAre(text));
    const std::string written = R"(TGMNAME R617\nVERSION FUSER 1.2\r\nbell\x07 tab\x09 del\x7f end)";
    EXPECT_THAT(logLinesWith("TGMNAME"),
                ElementsAre(testing::EndsWith(": " + written), testing::EndsWith(": " + written)));
}

TEST_F(Tracing, EscapesTheLineBreaksOfUnicodeAndNoOtherCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"next line \xc2\x85 end", R"(next line \xc2\x85 end)"},
        {"line separator \xe2\x80\xa8 end", R"(line separator \xe2\x80\xa8 end)"},
        {"paragraph separator \xe2\x80\xa9 end", R"(paragraph separator \xe2\x80\xa9 end)"},
        // A byte 0x85 that is no part of a UTF-8 character, as after a cut, an overlong or a surrogate one,
        // is a line break to a reader that takes such a byte as Latin-1.
        {"lone \x85 after a cut character \xe2\x85 end", "lone \\x85 after a cut character \xe2\\x85 end"},
        {"\x85\x85 at the start", R"(\x85\x85 at the start)"},
        {"overlong \xc0\x85 surrogate \xed\xa0\x85 end", "overlong \xc0\\x85 surrogate \xed\xa0\\x85 end"},
        // Inside another character, 0x85 is no line break, and the neighbours of the separators are none.
        {"characters \xc3\x85 \xd1\x85 \xf0\x9f\x98\x85 \xe2\x80\xa6 \xe2\x80\xa7 \xe2\x80\xaa end",
         "characters \xc3\x85 \xd1\x85 \xf0\x9f\x98\x85 \xe2\x80\xa6 \xe2\x80\xa7 \xe2\x80\xaa end"},
        // A backslash is written as it is, so the log holds drive paths as they are.
        {R"(typed C:\vek\new\x85)", R"(typed C:\vek\new\x85)"},
    };
    for (const auto& [text, written] : cases) {
        VEK_TRACE("case %s", text.c_str());
        const auto lines = logLinesWith("case ");
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.back(), testing::EndsWith(": case " + written)) << text;
    }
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
