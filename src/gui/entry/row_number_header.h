#pragma once

#include <QHeaderView>

namespace vr {

// The grid's row numbers, in a column whose width the grid fixes (room for
// the largest file's numbers). Its size hint is that width: Qt's own measures
// the text of up to 200 row numbers whenever the grid lays itself out, and
// each new row asks again.
class RowNumberHeader : public QHeaderView {
public:
    explicit RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        // As the table's own header: a click on a number chooses the row.
        setSectionsClickable(true);
    }

    QSize sizeHint() const override {
        if (minimumWidth() != maximumWidth())
            return QHeaderView::sizeHint();
        return {minimumWidth(), defaultSectionSize()};
    }
};

} // namespace vr
