#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <deque>

namespace pictureeditor {

// The editor's own record of changes, so a person can walk back and forth
// through many steps while the paint component keeps its single undo. A step
// keeps only the rectangle of pixels it changed (the whole earlier picture
// when the size changed); the oldest steps are let go once there are more
// than `maxSteps` or their pixels take more than `maxBytes`.
class EditorHistory {
public:
    static constexpr int kMaxSteps = 100;
    static constexpr qint64 kMaxBytes = qint64(512) << 20;

    explicit EditorHistory(const QImage& start, int maxSteps = kMaxSteps,
                           qint64 maxBytes = kMaxBytes);

    // Takes `now` as the picture after one more step named `caption` (an
    // undo caption such as "Annuller rektangel"); a picture with the same
    // pixels as the last one records nothing. True when a step was recorded.
    // Any steps undone before are gone.
    bool record(const QImage& now, const QString& caption);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < int(steps_.size()); }
    // The caption of the step an undo or a redo would take.
    QString undoCaption() const;
    QString redoCaption() const;
    // Takes one step back or forward; the picture as it then stands.
    QImage undo();
    QImage redo();

    // Whether the picture differs from the one the history started with.
    bool changedFromStart() const { return done_ > 0 || droppedDone_; }

    int stepCount() const { return int(steps_.size()); }
    // The pixels the steps hold.
    qint64 bytes() const { return bytes_; }

private:
    struct Step {
        QRect area;   // where the patch goes; the whole picture when `whole`
        QImage patch; // the pixels of the other side of the step
        bool whole;
        QString caption;
    };

    // Exchanges the step's pixels with the current picture: an undo of a
    // step that was done, a redo of one that was undone.
    void exchange(Step& s);
    void trim();

    std::deque<Step> steps_;
    int done_ = 0; // steps_[0 .. done_) are in the current picture
    QImage current_;
    int maxSteps_;
    qint64 maxBytes_;
    qint64 bytes_ = 0;
    bool droppedDone_ = false; // a step in the picture was let go
};

// The smallest rectangle holding every pixel where `a` and `b` differ (both
// of the same size); empty when they are alike.
QRect changedArea(const QImage& a, const QImage& b);

} // namespace pictureeditor
