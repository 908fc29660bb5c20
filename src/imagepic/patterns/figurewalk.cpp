#include "figurewalk.h"

#include "imagepic/checkedint.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int saturate(long long v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

} // namespace

int stepSaturated(int a, long long d) {
    return saturate(a + d);
}

FigureWalk::FigureWalk(int x1, int y1, int x2, int y2, const PatternSettings& s)
    : S(&s), X1(x1), Y1(y1), X2(x2), Y2(y2) {
    Bredde = checked::sub(X2, X1);
    Hojde = checked::sub(Y2, Y1);
    RCentX = checked::add(X1, Bredde / 2);
    RCentY = checked::add(Y1, Hojde / 2);
    FCentX =
        checked::add(X1, checked::fromWide(static_cast<long long>(Bredde) * s.CentrumX() / 100));
    FCentY =
        checked::add(Y1, checked::fromWide(static_cast<long long>(Hojde) * s.CentrumY() / 100));
    // The smaller half side.
    FRadius = Bredde < Hojde ? checked::sub(X2, RCentX) : checked::sub(Y2, RCentY);
}

int FigureWalk::GetCirkelX() const {
    const double a = double(FVinkel) * 2 * M_PI / S->Grader();
    return checked::add(RCentX, checked::trunc(std::nearbyint(std::cos(a) * FRadius)));
}

int FigureWalk::GetCirkelY() const {
    const double a = double(FVinkel) * 2 * M_PI / S->Grader();
    return checked::sub(RCentY, checked::trunc(std::nearbyint(std::sin(a) * FRadius)));
}

int FigureWalk::MaxA() const {
    const int a = checked::add(checked::sub(FCentX, X1), 1);
    const int b = checked::sub(Bredde, a);
    const int c = checked::add(checked::sub(FCentY, Y1), 1);
    const int d = checked::sub(Hojde, c);
    return S->MinColDim() ? std::min({a, b, c, d}) : std::max({a, b, c, d});
}

void FigureWalk::SetStartVal(int Nr) {
    IsDoneX = IsDoneY = false;
    ValX = checked::sub(X2, 1);
    ValY = checked::sub(Y2, 1);
    auto set = [this](int a, int b, int c, int d) { Fx1 = a, Fy1 = b, Fx2 = c, Fy2 = d; };
    const int twoH = checked::mul(2, S->FunkHojde());
    switch (Nr) {
    case Columns:
        return set(X1, Y1, X1, Y2);
    case Rows:
        return set(X1, Y1, X2, Y1);
    case DiagonalFromLeft:
        return set(checked::sub(X1, 1), Y1, checked::sub(X1, 1), Y1);
    case DiagonalFromRight:
        return set(X2, Y1, X2, Y1);
    case Shrinking:
        return set(X1, Y1, X2, Y2);
    case BorderFan:
        side_ = Side::Top;
        BorderDone = false;
        return set(X1, Y1, FCentX, FCentY);
    case CircleFan:
        FVinkel = S->StartGrad();
        return set(GetCirkelX(), GetCirkelY(), FCentX, FCentY);
    case CurvesAcross:
        return set(X1, Y1, ValX, checked::add(ValY, twoH));
    case CurvesDown:
        return set(X1, Y1, checked::add(ValX, twoH), ValY);
    case Growing:
        SlutX1 = X1, SlutY1 = Y1, SlutX2 = X2, SlutY2 = Y2;
        return set(FCentX, FCentY, FCentX, FCentY);
    default:
        return;
    }
}

void FigureWalk::SetVal(int Nr) {
    const long long F = S->Frekvens();
    switch (Nr) {
    case Columns:
        Fx1 = stepSaturated(Fx1, F), Fx2 = stepSaturated(Fx2, F);
        break;
    case Rows:
        Fy1 = stepSaturated(Fy1, F), Fy2 = stepSaturated(Fy2, F);
        break;
    case DiagonalFromLeft:
        // The upper end walks along the top edge, then down the right edge;
        // the lower end down the left edge, then along the bottom.
        IsDoneX = IsDoneX || ValX <= Fx1;
        (IsDoneX ? Fy1 : Fx1) = stepSaturated(IsDoneX ? Fy1 : Fx1, F);
        IsDoneY = IsDoneY || ValY < Fy2;
        (IsDoneY ? Fx2 : Fy2) = stepSaturated(IsDoneY ? Fx2 : Fy2, F);
        break;
    case DiagonalFromRight:
        IsDoneX = IsDoneX || Fx1 <= X1;
        if (IsDoneX)
            Fy1 = stepSaturated(Fy1, F);
        else
            Fx1 = stepSaturated(Fx1, -F);
        IsDoneY = IsDoneY || ValY < Fy2;
        if (IsDoneY)
            Fx2 = stepSaturated(Fx2, -F);
        else
            Fy2 = stepSaturated(Fy2, F);
        break;
    case Shrinking:
        Fx1 = std::min(stepSaturated(Fx1, F), FCentX);
        Fx2 = std::max(stepSaturated(Fx2, -F), FCentX);
        Fy1 = std::min(stepSaturated(Fy1, F), FCentY);
        Fy2 = std::max(stepSaturated(Fy2, -F), FCentY);
        break;
    case BorderFan:
        stepAlongBorder(int(F));
        break;
    case CircleFan:
        FVinkel = stepSaturated(FVinkel, F);
        Fx1 = GetCirkelX();
        Fy1 = GetCirkelY();
        break;
    case Growing:
        Fx1 = std::max(stepSaturated(Fx1, -F), SlutX1);
        Fy1 = std::max(stepSaturated(Fy1, -F), SlutY1);
        Fx2 = std::min(stepSaturated(Fx2, F), SlutX2);
        Fy2 = std::min(stepSaturated(Fy2, F), SlutY2);
        break;
    default:
        break;
    }
}

long long FigureWalk::GrowingSteps() const {
    // Each side steps by F toward its end and stops there; a centre on or
    // beyond a side's end puts that side there at once or never moves it.
    const long long F = S->Frekvens();
    auto steps = [F](long long distance) { return distance <= 0 ? 0 : (distance + F - 1) / F; };
    return std::max(
        {steps(static_cast<long long>(FCentX) - X1), steps(static_cast<long long>(FCentY) - Y1),
         steps(static_cast<long long>(X2) - FCentX), steps(static_cast<long long>(Y2) - FCentY)});
}

void FigureWalk::SetGrowing(long long k) {
    SlutX1 = X1, SlutY1 = Y1, SlutX2 = X2, SlutY2 = Y2;
    if (k <= 0) {
        Fx1 = Fx2 = FCentX;
        Fy1 = Fy2 = FCentY;
        return;
    }
    // Past the last step nothing moves, and up to it k * F stays within 33 bits.
    const long long d = std::min(k, GrowingSteps()) * S->Frekvens();
    Fx1 = int(std::max(FCentX - d, static_cast<long long>(X1)));
    Fy1 = int(std::max(FCentY - d, static_cast<long long>(Y1)));
    Fx2 = int(std::min(FCentX + d, static_cast<long long>(X2)));
    Fy2 = int(std::min(FCentY + d, static_cast<long long>(Y2)));
}

// A point walking clockwise round the border; after coming back up the left
// side it leaves the border above the top and the walk ends. A step past a
// corner is cut back to the corner on one axis only, as the fan expects.
void FigureWalk::stepAlongBorder(int F) {
    switch (side_) {
    case Side::Top:
        Fx1 = stepSaturated(Fx1, F);
        if (Fx1 > ValX)
            Fx1 = ValX, Fy1 = stepSaturated(Fy1, F), side_ = Side::Right;
        break;
    case Side::Right:
        Fy1 = stepSaturated(Fy1, F);
        if (Fy1 > ValY)
            Fy1 = ValY, Fx1 = stepSaturated(Fx1, -F), side_ = Side::Bottom;
        break;
    case Side::Bottom:
        Fx1 = stepSaturated(Fx1, -F);
        if (Fx1 < X1)
            Fx1 = X1, Fy1 = stepSaturated(Fy1, -F), side_ = Side::Left;
        break;
    case Side::Left: {
        long long y = static_cast<long long>(Fy1) - F;
        if (y == Y1) // the starting corner: its ray was the first
            y -= F;
        BorderDone = y < Y1;
        Fy1 = saturate(y);
        break;
    }
    }
    BorderDone = BorderDone || Fy1 < Y1;
}
