#pragma once

#include <QString>

#include <iosfwd>

namespace vr {

class SettingsStore;

// vavorazer --print-pdf route-sheet|roll-chart ROUTE.rs OUT.pdf [--page-size Letter|A4]:
// the pages Print would give, drawn into a PDF without a window, with the
// stored settings. The PDF is written whole or not at all. Returns the exit
// status: 0 done, 1 done but the route file had a bad line, 2 nothing written.
int PrintPdf(const QString& kind, const QString& route, const QString& out, const QString& pageSize,
             const SettingsStore& store, std::ostream& err);

} // namespace vr
