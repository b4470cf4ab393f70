/*
 * A non-editable combo box of the action labels, chosen by typing: printable keys pressed within
 * the keyboard interval build one beginning, which LabelForTyping turns into a label index
 * searched from the current item; all other keys go to the combo box unchanged.
 */
#include "gui/entry/action_choice.h"

#include "editing/label_typing.h"
#include "route/action_vocabulary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace vr {

namespace {

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const std::string_view label : ActionLabels())
        labels.emplace_back(label);
    return labels;
}

} // namespace

ActionChoice::ActionChoice(QWidget* parent) : QComboBox(parent), m_labels(Labels()) {
    setObjectName(QStringLiteral("actionChoice"));
    setEditable(false); // a choice from the list only
    for (const std::string& label : m_labels)
        addItem(QString::fromLatin1(label.c_str()));
    // The popup list is at least as wide as its widest label plus 8 pixels, so no label is cut in
    // the drop-down.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
}

int ActionChoice::FullWidth(const QWidget* like) {
    // A throwaway choice in the given widget's font, sized to its contents, gives a width hint
    // that covers the longest label.
    ActionChoice probe;
    probe.setFont(like->font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return probe.sizeHint().width();
}

void ActionChoice::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Space and Ctrl or Alt combinations are not typing and keep their combo box meaning.
    const bool printable = text.size() == 1 && text.at(0).isPrint() &&
                           text.at(0) != QLatin1Char(' ') &&
                           (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (!printable) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Keys typed close together make one beginning, as in any list.
    if (!m_sinceKey.isValid() || m_sinceKey.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceKey.start();
    // Each typed character is kept as one Latin-1 byte.
    m_typed += text.at(0).toLatin1();
    // With no current item (index -1) the search starts at the first label.
    const std::size_t current = currentIndex() < 0 ? 0 : static_cast<std::size_t>(currentIndex());
    // When nothing matches, the choice stays where it was, yet the key is still accepted.
    if (const auto chosen = LabelForTyping(m_labels, m_typed, current))
        setCurrentIndex(static_cast<int>(*chosen));
    event->accept();
}

} // namespace vr
