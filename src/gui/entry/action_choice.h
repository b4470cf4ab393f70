#pragma once

#include <QComboBox>
#include <QElapsedTimer>

#include <string>
#include <vector>

namespace vr {

// The append row's choice of action: the eleven labels, chosen by typing
// their beginnings (a first letter again and again steps through the labels
// that begin with it), and a list wide enough for every label.
class ActionChoice : public QComboBox {
    Q_OBJECT

public:
    explicit ActionChoice(QWidget* parent = nullptr);

    // The width that shows the longest label whole, arrow included.
    static int FullWidth(const QWidget* like);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::string> m_labels;
    std::string m_typed;
    QElapsedTimer m_sinceKey;
};

} // namespace vr
