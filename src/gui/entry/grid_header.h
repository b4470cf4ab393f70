#pragma once

#include <QHeaderView>

namespace vr {

// The grid's column titles and row numbers. Sections are measured in the
// header's own font, as they are drawn (the grid never highlights a section):
// Qt's own header measures them in bold, which loads a font for that alone.
// The row numbers' column has a width the grid fixes (room for the largest
// file's numbers), and that width is its size hint: Qt's own measures up to
// 200 row numbers whenever the grid lays itself out.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent);

    QSize sizeHint() const override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace vr
