/*
 * Turns the document's observer calls into Qt signals; the adapter registers in its constructor
 * and unregisters in its destructor, so the document is not left calling a destroyed adapter.
 */
#include "gui/app/document_adapter.h"

namespace vr {

DocumentAdapter::DocumentAdapter(RouteDocument& document, QObject* parent)
    : QObject(parent), m_document(document) {
    m_document.AddObserver(this);
}

DocumentAdapter::~DocumentAdapter() {
    m_document.RemoveObserver(this);
}

void DocumentAdapter::DocumentAboutToChange(const DocumentChange& change) {
    // A replacement takes the place of a rows notice, so no entriesAboutToChange comes with it.
    if (change.Has(DocumentChange::kReplaced))
        emit documentAboutToBeReplaced();
    else if (change.Has(DocumentChange::kEntries))
        emit entriesAboutToChange(static_cast<int>(change.rows.first),
                                  static_cast<int>(change.rows.removed),
                                  static_cast<int>(change.rows.inserted));
}

void DocumentAdapter::DocumentChanged(const DocumentChange& change) {
    using C = DocumentChange;
    if (change.Has(C::kReplaced)) {
        // documentReplaceEnded answers every documentAboutToBeReplaced; documentReplaced follows
        // only when the entries changed too, and entriesChanged is then not sent.
        emit documentReplaceEnded();
        if (change.Has(C::kEntries))
            emit documentReplaced();
    } else if (change.Has(C::kEntries))
        emit entriesChanged(static_cast<int>(change.rows.first),
                            static_cast<int>(change.rows.removed),
                            static_cast<int>(change.rows.inserted));
    if (change.Has(C::kFileName))
        emit fileNameChanged();
    // The flag is read from the session when the signal is emitted, not carried in the change.
    if (change.Has(C::kModified))
        emit modifiedChanged(m_document.Session().IsModified());
    if (change.Has(C::kSetup))
        emit setupChanged();
    if (change.Has(C::kRecalculated)) {
        emit recalculated();
        emit outputsRecalculated();
    }
    if (change.Has(C::kHistory))
        emit historyChanged();
    if (change.focusRow)
        emit focusRowRequested(static_cast<int>(*change.focusRow));
    if (change.Has(C::kCurrentEntry)) {
        // Without a current entry the signal carries -1 and route mile 0.
        const std::optional<CurrentEntry>& current = m_document.GetCurrentEntry();
        emit currentEntryChanged(current ? static_cast<int>(current->entryIndex) : -1,
                                 current ? current->routeMile : 0);
    }
}

} // namespace vr
