#pragma once

#include "layout/frame_place.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>
#include <vector>

namespace vr {

// Resource numbers that name the three windows.
enum FrameId : int {
    kDataEntryFrame = 105,
    kRollChartFrame = 106,
    kRouteSheetFrame = 107,
};

class TopLevelWindow;

// The open frames of the program, newest first.
class FrameList {
public:
    static FrameList& Instance();

    void Add(int id, TopLevelWindow* frame);
    void Remove(TopLevelWindow* frame);
    TopLevelWindow* Find(int id) const;
    TopLevelWindow* MainFrame() const;
    std::vector<int> Ids() const;

    bool IsFrameOpen(int id) const { return Find(id) != nullptr; }
    // Shows the frame normal, raised and focused; false when it is not open.
    bool ActivateFrameById(int id) const;
    // Moves a frame without resizing or activating it.
    bool MoveFrameBy(int id, int dx, int dy) const;
    bool CloseFrameById(int id) const;
    // The frame after (before) this one, wrapping round; none with fewer than two.
    TopLevelWindow* NextFrame(const TopLevelWindow* frame) const;
    TopLevelWindow* PreviousFrame(const TopLevelWindow* frame) const;
    // Saves and closes every frame but the main one.
    void CloseSecondaryFrames();

private:
    struct Entry {
        int id = 0;
        QPointer<TopLevelWindow> frame;
    };
    void Prune() const;
    mutable std::vector<Entry> m_entries;
    QPointer<TopLevelWindow> m_main;
};

// What the three windows share: a place in the frame list, the keys that
// switch and close windows, and a hook that saves a window's state before
// it closes.
class TopLevelWindow : public QMainWindow {
    Q_OBJECT

public:
    TopLevelWindow(int id, QWidget* owner);
    ~TopLevelWindow() override;

    int FrameId() const { return m_id; }
    bool IsMainFrame() const;
    // Saves the placement (and what else the window keeps) before it closes.
    virtual void SaveState() {}
    // Closes this window if it is a secondary one.
    void CloseFrame();

    // Puts the whole window, frame included, at rect. Until the window
    // system has told the frame's size (the first window shown), the inside
    // is placed as if there were none, and put right once it is known.
    void PlaceFrame(const WindowRect& frame);
    // The frame's rectangle when neither minimised nor maximised.
    WindowRect NormalFrame() const;
    // This window's frame borders, else those of another window of the
    // program (all frames are alike), else none.
    FrameMargins KnownMargins() const;
    // The least frame the window's contents need, its borders included.
    FrameSize LeastFrame() const;
    // The title bar's height, as far as known.
    int TitleBarHeight() const;
    // While the first placement is being put right.
    bool PlacementSettling() const { return m_settling; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Ends the whole program (the main window overrides what closing means).
    virtual void CloseAllFrames();

private:
    void GoToNextFrame();
    void GoToPreviousFrame();
    void ApplyFrame();
    std::optional<FrameMargins> OwnMargins() const;
    int m_id;
    bool m_closing = false;
    WindowRect m_wanted;
    WindowRect m_normalFrame;
    bool m_settling = false;
    bool m_corrected = false;
    std::optional<FrameMargins> m_margins; // as last seen in the normal state
};

// Shows a frame in its normal state, raised and focused.
void BringForward(QWidget* window);

} // namespace vr
