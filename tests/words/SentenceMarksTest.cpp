// The example sentence's marks in the recording of all sentences.
#include "activities/english/SentenceMarks.h"

#include <gtest/gtest.h>

namespace ludora {
namespace {

struct MarksCase {
    const char* value;
    bool plays;
    double from, to;
};

TEST(SentenceMarks, AValueNamesTheStretchToPlayOrNothing) {
    const MarksCase cases[] = {
        {"0:00,0:03.5", true, 0, 3.5},   // the first 3.5 s
        {"1:23.5,1:26", true, 83.5, 86}, // between two marks
        {"2:10.2,0:00", true, 130.2, 0}, // from a mark to the end
        {" 0:01 , 0:02 ", true, 1, 2},   // blanks around the marks
        {"10:00,10:01.25", true, 600, 601.25},
        {"0:01,0:02,0:03", true, 1, 2}, // only the first two count
        {"0:03,0:03", false, 0, 0},     // equal marks
        {"0:05,0:03", false, 0, 0},     // the end before the start
        {"0:00,0:00", false, 0, 0},
        {"", false, 0, 0},         // no value: stop
        {" ", false, 0, 0},        // a failed lookup
        {"0:03", false, 0, 0},     // the end mark missing
        {":03,0:05", false, 0, 0}, // no minutes before the colon
        {"3,5", false, 0, 0},      // no colons
        {"a:03,0:05", false, 0, 0},
        {"0:03,0:x", false, 0, 0},
        {"-1:03,0:05", false, 0, 0},
        {"0:1e3,0:05", false, 0, 0},
        {"0:inf,0:05", false, 0, 0},
        {"0:03.5.1,0:05", false, 0, 0},
    };
    for (const MarksCase& c : cases) {
        SCOPED_TRACE(c.value);
        const auto span = ParseSentenceMarks(QString::fromUtf8(c.value));
        ASSERT_EQ(span.has_value(), c.plays);
        if (span) {
            EXPECT_DOUBLE_EQ(span->from, c.from);
            EXPECT_DOUBLE_EQ(span->to, c.to);
        }
    }
}

} // namespace
} // namespace ludora
