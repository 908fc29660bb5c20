#pragma once

// Style of the special frame: no relief, raised, sunken, ribbed starting
// raised, ribbed starting sunken (ordinals 0 to 4).
enum TRammeXType { rtIngen, rtUd, rtInd, rtRifletUd, rtRifletInd };

// One one-pixel ring of a special frame: flat in the pen colour, raised (light
// left and top, shadow right and bottom) or sunken (the other way round).
enum class RingKind { Flat, Raised, Sunken };

// Which ring goes where, from the outermost (1) inwards, for Bredde rings of
// Dybde relief at each edge (per flank of a rib) and ribs RifleBredde wide.
//
//   rtUd, 3 rings, depth 1:           raised, flat, sunken
//   rtUd, depth 0:                    all raised
//   rtRifletUd, 6 rings, d 1, w 4:    raised flat flat sunken | raised flat flat sunken
//   rtRifletUd, w 0, d 1, n rings:    raised, n flat, sunken
//
// Where the raised and sunken edges of rtUd/rtInd overlap, the outer kind
// wins. A rib is always completed, so a ribbed frame can have more rings
// than Bredde.
struct RingPlan {
    TRammeXType Art = rtUd;
    int Bredde = 3;
    int Dybde = 1;
    int RifleBredde = 1;

    int count() const;
    RingKind at(int ring) const; // ring 1..count()

private:
    int flatRun() const;
    long long ribLength() const { return 2LL * (Dybde > 0 ? Dybde : 0) + flatRun(); }
};
