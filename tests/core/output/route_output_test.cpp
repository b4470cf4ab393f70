#include "output/route_output.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Print proposes a PDF named after the route and the output, beside the
// route: never the last PDF, which may be the other window's.
TEST(RouteOutput, ThePdfProposedIsNamedAfterTheRouteAndTheOutput) {
    const struct {
        const char* route;
        OutputKind kind;
        const char* pdf;
    } cases[] = {
        {"/home/ann/routes/spring.rs", OutputKind::RouteSheet,
         "/home/ann/routes/spring - Route Sheet.pdf"},
        {"/home/ann/routes/spring.rs", OutputKind::RollChart,
         "/home/ann/routes/spring_Rado_Voroz.pdf"},
        {"/home/ann/routes/spring.trail", OutputKind::RollChart,
         "/home/ann/routes/spring.trail_Rado_Voroz.pdf"},
        {"", OutputKind::RouteSheet, "Untitled - Route Sheet.pdf"},
        {"", OutputKind::RollChart, "Untitled_Rado_Voroz.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedPdfName(c.route, c.kind), c.pdf) << c.route;
}

} // namespace
} // namespace vr
