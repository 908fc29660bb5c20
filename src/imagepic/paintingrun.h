#pragma once

// Painting is true while one step runs, so a step arriving meanwhile (or the
// focus animation) is dropped; it goes back to false however the step ends.
class PaintingRun {
public:
    explicit PaintingRun(bool& painting) : painting_(painting) { painting_ = true; }
    ~PaintingRun() { painting_ = false; }
    PaintingRun(const PaintingRun&) = delete;
    PaintingRun& operator=(const PaintingRun&) = delete;

private:
    bool& painting_;
};
