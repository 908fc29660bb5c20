/*
 * Keeps a bounded undo and redo history of picture states as a deque of steps, each holding only
 * the pixels on the other side of its change. record compares the new picture with current_ row by
 * row through changedArea, stores the old pixels of the changed rectangle, or the whole old
 * picture when the size or format differs, cuts off any redo steps and trims to the step and byte
 * limits. undo and redo swap a step's patch with current_ through exchange, so one step serves
 * both directions. bytes_ follows the total size of all patches through every change.
 */
#include "editorhistory.h"

#include <cstring>

namespace pictureeditor {

namespace {

// The first and one past the last column where two rows differ; first == end
// when they are alike.
std::pair<int, int> differingColumns(const QRgb* a, const QRgb* b, int width) {
    // Example: rows of width 8 that differ only at columns 2 and 5 stop `first` at 2 and `end` at
    // 6, giving {2, 6}.
    int first = 0;
    while (first < width && a[first] == b[first])
        ++first;
    int end = width;
    while (end > first && a[end - 1] == b[end - 1])
        --end;
    return {first, end};
}

// Copies `patch` into `target` with its top-left at `at`.
void paste(QImage& target, const QImage& patch, QPoint at) {
    // Each patch row is copied with one memcpy of width × sizeof(QRgb) bytes, starting at.x()
    // pixels into the target row.
    const size_t rowBytes = size_t(patch.width()) * sizeof(QRgb);
    for (int y = 0; y < patch.height(); ++y)
        std::memcpy(target.scanLine(at.y() + y) + size_t(at.x()) * sizeof(QRgb),
                    patch.constScanLine(y), rowBytes);
}

} // namespace

QRect changedArea(const QImage& a, const QImage& b) {
    const int width = a.width();
    // left starts at the width and right at 0, so the first differing row sets both; top stays -1
    // while no row differs.
    int left = width, right = 0, top = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        // Equal rows are skipped with one memcmp before the column search.
        if (std::memcmp(ra, rb, size_t(width) * sizeof(QRgb)) == 0)
            continue;
        const auto [first, end] = differingColumns(ra, rb, width);
        left = std::min(left, first);
        right = std::max(right, end);
        if (top < 0)
            top = y;
        bottom = y;
    }
    // right is one past the last differing column, hence right - 1; rows 3 to 4 differing in
    // columns 2 to 5 give a 4 × 2 rectangle at (2, 3).
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right - 1, bottom));
}

EditorHistory::EditorHistory(const QImage& start, int maxSteps, qint64 maxBytes)
    : current_(start), maxSteps_(maxSteps), maxBytes_(maxBytes) {}

bool EditorHistory::record(const QImage& now, const QString& caption) {
    // The same pixels, shared and untouched since: nothing to compare.
    if (now.cacheKey() == current_.cacheKey())
        return false;
    // A step starts as a whole-picture step holding the old picture and is narrowed to a patch
    // only when size and format match.
    Step step{current_.rect(), current_, true, caption};
    if (now.size() == current_.size() && now.format() == current_.format()) {
        step.area = changedArea(current_, now);
        if (step.area.isEmpty()) {
            // current_ still takes the new image, so the next record's cacheKey check can match
            // it.
            current_ = now;
            return false;
        }
        step.whole = false;
        step.patch = current_.copy(step.area);
    }
    // Recording after undos drops the redo branch, releasing its bytes first.
    while (canRedo()) {
        bytes_ -= steps_.back().patch.sizeInBytes();
        steps_.pop_back();
    }
    bytes_ += step.patch.sizeInBytes();
    steps_.push_back(std::move(step));
    ++done_;
    current_ = now;
    // trim runs after done_ advances, so the new step counts toward both limits.
    trim();
    return true;
}

QString EditorHistory::undoCaption() const {
    return canUndo() ? steps_[size_t(done_ - 1)].caption : QString();
}

QString EditorHistory::redoCaption() const {
    return canRedo() ? steps_[size_t(done_)].caption : QString();
}

QImage EditorHistory::undo() {
    // undo decrements done_ before indexing, so it reaches the last done step; redo indexes
    // steps_[done_] and then advances.
    if (canUndo())
        exchange(steps_[size_t(--done_)]);
    // exchange can change the patch's size, so the limits are checked again.
    trim();
    return current_;
}

QImage EditorHistory::redo() {
    if (canRedo())
        exchange(steps_[size_t(done_++)]);
    trim();
    return current_;
}

void EditorHistory::exchange(Step& s) {
    bytes_ -= s.patch.sizeInBytes();
    if (s.whole) {
        // The old whole picture becomes current and the current one becomes the patch, so the area
        // follows the new patch's size.
        std::swap(current_, s.patch);
        s.area = s.patch.rect();
    } else {
        // The current pixels under the area are saved before the patch is pasted over them and
        // become the patch for the opposite direction.
        QImage other = current_.copy(s.area);
        paste(current_, s.patch, s.area.topLeft());
        s.patch = std::move(other);
    }
    bytes_ += s.patch.sizeInBytes();
}

// The oldest steps go first; only when the steps still to be redone are all
// that is left over the limit do the farthest of those go.
void EditorHistory::trim() {
    const auto over = [this] { return stepCount() > maxSteps_ || bytes_ > maxBytes_; };
    // Done steps go from the front; droppedDone_ keeps changedFromStart true once the start
    // picture can no longer be reached.
    while (over() && done_ > 0) {
        bytes_ -= steps_.front().patch.sizeInBytes();
        steps_.pop_front();
        --done_;
        droppedDone_ = true;
    }
    // Redo steps go from the far end only after no done step is left.
    while (over() && canRedo()) {
        bytes_ -= steps_.back().patch.sizeInBytes();
        steps_.pop_back();
    }
}

} // namespace pictureeditor
