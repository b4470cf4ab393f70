#pragma once

#include "editing/route_document.h"

#include <QObject>

namespace vr {

// The document's change notices as typed signals, for the windows. For one
// change the signals come in the order declared here, so that the grid has
// its rows before the form shows totals, and the form before the output
// tables are rebuilt.
class DocumentAdapter : public QObject, private DocumentObserver {
    Q_OBJECT

public:
    explicit DocumentAdapter(RouteDocument& document, QObject* parent = nullptr);
    ~DocumentAdapter() override;

signals:
    // Before a change, while the old rows can be read: New or Open will be
    // tried (documentReplaceEnded follows either way), or rows will change.
    void documentAboutToBeReplaced();
    void entriesAboutToChange(int first, int removed, int inserted);
    void documentReplaceEnded();
    // New or Open: a different route; every window starts over.
    void documentReplaced();
    // Rows [first, first + removed) of the entries became [first, first + inserted).
    void entriesChanged(int first, int removed, int inserted);
    void fileNameChanged();
    void modifiedChanged(bool modified);
    // Titles, key time or the settings Setup holds.
    void setupChanged();
    // Totals, messages and the timeline are new: first the form...
    void recalculated();
    // ... then the output tables.
    void outputsRecalculated();
    void historyChanged();
    // Undo or Redo touched this row.
    void focusRowRequested(int row);
    // The grid stands on this entry (-1: on the append row).
    void currentEntryChanged(int entryIndex, int routeMile);

private:
    void DocumentAboutToChange(const DocumentChange& change) override;
    void DocumentChanged(const DocumentChange& change) override;

    RouteDocument& m_document;
};

} // namespace vr
