#include "gui/windows/top_level_window.h"

#include "gui/shell/placement_io.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

#include <algorithm>

namespace vr {

FrameList& FrameList::Instance() {
    static FrameList list;
    return list;
}

void FrameList::Prune() const {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& entry) { return entry.frame.isNull(); }),
                    m_entries.end());
}

void FrameList::Add(int id, TopLevelWindow* frame) {
    Prune();
    if (!m_main)
        m_main = frame;
    m_entries.insert(m_entries.begin(), {id, frame});
}

void FrameList::Remove(TopLevelWindow* frame) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [frame](const Entry& entry) { return entry.frame == frame; }),
                    m_entries.end());
    if (m_main == frame)
        m_main.clear();
}

TopLevelWindow* FrameList::Find(int id) const {
    Prune();
    for (const Entry& entry : m_entries)
        if (entry.id == id)
            return entry.frame;
    return nullptr;
}

TopLevelWindow* FrameList::MainFrame() const {
    return m_main;
}

std::vector<int> FrameList::Ids() const {
    Prune();
    std::vector<int> ids;
    for (const Entry& entry : m_entries)
        ids.push_back(entry.id);
    return ids;
}

void BringForward(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

bool FrameList::ActivateFrameById(int id) const {
    TopLevelWindow* frame = Find(id);
    if (frame)
        BringForward(frame);
    return frame != nullptr;
}

bool FrameList::MoveFrameBy(int id, int dx, int dy) const {
    if (dx == 0 && dy == 0)
        return true;
    TopLevelWindow* frame = Find(id);
    if (frame)
        frame->move(frame->pos() + QPoint(dx, dy));
    return frame != nullptr;
}

bool FrameList::CloseFrameById(int id) const {
    TopLevelWindow* frame = Find(id);
    if (frame)
        frame->CloseFrame();
    return frame != nullptr;
}

TopLevelWindow* FrameList::NextFrame(const TopLevelWindow* frame) const {
    Prune();
    if (m_entries.size() < 2)
        return nullptr;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].frame == frame)
            return m_entries[(i + 1) % m_entries.size()].frame;
    return nullptr;
}

TopLevelWindow* FrameList::PreviousFrame(const TopLevelWindow* frame) const {
    Prune();
    if (m_entries.size() < 2)
        return nullptr;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].frame == frame)
            return m_entries[(i + m_entries.size() - 1) % m_entries.size()].frame;
    return nullptr;
}

void FrameList::CloseSecondaryFrames() {
    Prune();
    const std::vector<Entry> entries = m_entries;
    for (const Entry& entry : entries)
        if (entry.frame && entry.frame != m_main)
            entry.frame->SaveState();
    for (const Entry& entry : entries) {
        if (entry.frame && entry.frame != m_main) {
            TopLevelWindow* frame = entry.frame;
            Remove(frame);
            frame->deleteLater();
            frame->hide();
        }
    }
}

namespace {

// An owned window is of the dialog kind: window systems keep such a window in
// front of its owner and give it no taskbar entry of its own (X11 marks only
// those kinds transient for their owner). It keeps its minimise, maximise and
// close buttons all the same.
Qt::WindowFlags FrameFlags(const QWidget* owner) {
    if (!owner)
        return Qt::Window;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

} // namespace

TopLevelWindow::TopLevelWindow(int id, QWidget* owner)
    : QMainWindow(owner, FrameFlags(owner)), m_id(id) {
    // The keys that switch and close windows, before any other handling.
    const auto add = [this](const QKeySequence& keys, const QString& name, auto slot) {
        auto* action = new QAction(name, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    add(QKeySequence(Qt::ALT | Qt::Key_F4), tr("Close every window and leave"),
        [this] { CloseAllFrames(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_F4), tr("Close this window"), [this] { CloseFrame(); });
    add(QKeySequence(Qt::Key_F6), tr("Next window"), [this] { GoToNextFrame(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), tr("Next window"), [this] { GoToNextFrame(); });
    // Backwards; Shift+Tab comes as Backtab on most platforms.
    add(QKeySequence(Qt::SHIFT | Qt::Key_F6), tr("Previous window"),
        [this] { GoToPreviousFrame(); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), tr("Previous window"),
        [this] { GoToPreviousFrame(); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), tr("Previous window"),
        [this] { GoToPreviousFrame(); });
    FrameList::Instance().Add(id, this);
}

TopLevelWindow::~TopLevelWindow() {
    FrameList::Instance().Remove(this);
}

std::optional<FrameMargins> TopLevelWindow::OwnMargins() const {
    if (!isVisible() || isMinimized())
        return std::nullopt;
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    if (frame == inside)
        return std::nullopt;
    return FrameMargins{inside.left() - frame.left(), inside.top() - frame.top(),
                        frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

FrameMargins TopLevelWindow::KnownMargins() const {
    if (m_margins)
        return *m_margins;
    if (const std::optional<FrameMargins> own = OwnMargins())
        return *own;
    for (const int id : FrameList::Instance().Ids()) {
        const TopLevelWindow* other = FrameList::Instance().Find(id);
        if (other && other != this && other->m_margins)
            return *other->m_margins;
    }
    return {};
}

FrameSize TopLevelWindow::LeastFrame() const {
    const FrameMargins margins = KnownMargins();
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    return {least.width() + margins.left + margins.right,
            least.height() + margins.top + margins.bottom};
}

int TopLevelWindow::TitleBarHeight() const {
    constexpr int kUsualTitleBar = 30; // until a window system tells
    const int top = KnownMargins().top;
    return top > 0 ? top : kUsualTitleBar;
}

void TopLevelWindow::PlaceFrame(const WindowRect& frame) {
    m_wanted = frame;
    m_settling = KnownMargins() == FrameMargins{};
    m_corrected = false;
    ApplyFrame();
}

void TopLevelWindow::ApplyFrame() {
    // Once the borders are known the window may need a wider frame than
    // was asked for: still wholly on the screen.
    if (m_margins)
        m_wanted = FitOnScreen(m_wanted, LeastFrame(), AvailableScreens());
    m_normalFrame = m_wanted;
    const WindowRect inside = InsideOf(m_wanted, KnownMargins());
    resize(inside.width, inside.height);
    move(m_wanted.x, m_wanted.y);
}

WindowRect TopLevelWindow::NormalFrame() const {
    if (isVisible() && windowState() == Qt::WindowNoState) {
        const QRect inside = geometry();
        return FrameOf({inside.x(), inside.y(), inside.width(), inside.height()}, KnownMargins());
    }
    // Minimised or maximised: as it was last seen in the normal state.
    return m_normalFrame;
}

bool TopLevelWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show &&
        type != QEvent::WindowStateChange)
        return handled;
    if (windowState() == Qt::WindowNoState && isVisible()) {
        if (const std::optional<FrameMargins> own = OwnMargins())
            m_margins = own;
        // Taken once the event has run its course: a window being maximised
        // or minimised gets its new size before it says so.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && windowState() == Qt::WindowNoState)
                m_normalFrame = NormalFrame();
        });
    }
    if (!m_settling)
        return handled;
    if (type == QEvent::Show) // a window system without frames never says
        QTimer::singleShot(1000, this, [this] { m_settling = false; });
    if (!m_margins)
        return handled;
    if (!m_corrected) {
        // The frame's size is known now: the inside and the corner again.
        m_corrected = true;
        QTimer::singleShot(0, this, [this] { ApplyFrame(); });
    } else if (frameGeometry().topLeft() == QPoint(m_wanted.x, m_wanted.y)) {
        m_settling = false;
    }
    return handled;
}

bool TopLevelWindow::IsMainFrame() const {
    return FrameList::Instance().MainFrame() == this;
}

void TopLevelWindow::GoToNextFrame() {
    if (TopLevelWindow* next = FrameList::Instance().NextFrame(this))
        BringForward(next);
}

void TopLevelWindow::GoToPreviousFrame() {
    if (TopLevelWindow* previous = FrameList::Instance().PreviousFrame(this))
        BringForward(previous);
}

void TopLevelWindow::CloseFrame() {
    TopLevelWindow* main = FrameList::Instance().MainFrame();
    if (main)
        main->activateWindow();
    if (IsMainFrame() || m_closing)
        return;
    m_closing = true;
    SaveState();
    FrameList::Instance().Remove(this);
    hide();
    deleteLater();
}

void TopLevelWindow::CloseAllFrames() {
    if (TopLevelWindow* main = FrameList::Instance().MainFrame())
        main->close();
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    if (IsMainFrame()) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    CloseFrame();
}

} // namespace vr
