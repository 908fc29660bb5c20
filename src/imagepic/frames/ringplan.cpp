/*
 * Plans the rings of a special frame: how many one-pixel rings it has, and whether each is flat,
 * raised or sunken. Ribbed styles repeat a pattern of one edge, a flat run and the opposite edge.
 */
#include "ringplan.h"

int RingPlan::flatRun() const {
    if (RifleBredde < 1 || Dybde < 1)
        return Bredde;
    // The rib's width less both flanks, never negative: RifleBredde 4 and Dybde 1 give 2.
    const long long f = static_cast<long long>(RifleBredde) - 2LL * Dybde;
    return f < 0 ? 0 : int(f);
}

int RingPlan::count() const {
    if (Bredde <= 0)
        return 0;
    if (Art != rtRifletUd && Art != rtRifletInd)
        return Bredde;
    const long long rib = ribLength();
    // Rounds Bredde up to whole ribs: 5 rings with rib length 4 (depth 1, flat 2) give 2 ribs, so
    // 8 rings.
    const long long ribs = (Bredde + rib - 1) / rib;
    const long long rings = ribs * rib;
    // More rings than 32 bits count cannot be drawn; the visible ones are.
    return rings > 2147483647LL ? 2147483647 : int(rings);
}

RingKind RingPlan::at(int ring) const {
    const bool outerRaised = Art == rtUd || Art == rtRifletUd;
    const RingKind outer = outerRaised ? RingKind::Raised : RingKind::Sunken;
    const RingKind inner = outerRaised ? RingKind::Sunken : RingKind::Raised;
    switch (Art) {
    case rtIngen:
        return RingKind::Flat;
    case rtUd:
    case rtInd:
        if (Dybde < 1 || ring <= Dybde)
            return outer;
        return ring > Bredde - Dybde ? inner : RingKind::Flat;
    default: {
        const int d = Dybde > 0 ? Dybde : 0;
        const long long pos = (ring - 1LL) % ribLength();
        if (pos < d)
            return outer;
        return pos < static_cast<long long>(d) + flatRun() ? RingKind::Flat : inner;
    }
    }
}
