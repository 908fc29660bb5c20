#pragma once

class PatternRun;

// The pattern generators. Each fills the run's rectangle (or, for the colour
// line, runs along it) with figures on the drawn-object bitmap, each figure in
// the next colour of the run's sequence.
using PatternGenerator = void (*)(PatternRun&);

void TegnFadeStreg(PatternRun& run);      // 50: the colour line
void MakePrikker(PatternRun& run);        // 60: dots
void MakeLinier(PatternRun& run);         // 61: lines
void MakeRektangler(PatternRun& run);     // 62: shrinking filled rectangles
void MakeZoomRekter(PatternRun& run);     // 63: growing rectangle outlines
void MakeRektangelVifte(PatternRun& run); // 64: rectangle fan
void MakeFunktioner(PatternRun& run);     // 65: function curves
void MakeElipser(PatternRun& run);        // 70: shrinking filled ellipses
void MakeZoomElipser(PatternRun& run);    // 71: growing ellipse outlines
void MakeCirkelVifte(PatternRun& run);    // 80: circle fan
