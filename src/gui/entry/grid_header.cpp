#include "gui/entry/grid_header.h"

#include <QStyleOptionHeaderV2>

namespace vr {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    // As the table's own headers: a click on a number or title chooses rows
    // or columns.
    setSectionsClickable(true);
}

QSize GridHeader::sizeHint() const {
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
        return {minimumWidth(), defaultSectionSize()};
    return QHeaderView::sizeHint();
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const {
    // As QHeaderView measures, for a model that gives the headers their text
    // only (no font, icon or size of their own), and no sort indicator.
    ensurePolished();
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.fontMetrics = fontMetrics();
    if (model())
        option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace vr
