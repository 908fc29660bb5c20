#pragma once

#include "imagepic/canvas.h"
#include "imagepic/trect.h"

#include <QObject>
#include <QString>
#include <functional>

// Base of the text layout object: the margins inside the target rectangle,
// the target canvas and the rule that shortens a text to the width left.
//
//   R.left                          R.right
//    +-------------------------------+   R.top
//    |   MargenOppe                  |
//    | M +-----------------------+ M |
//    | V |  Rekt: Bredde x Hojde | H |
//    |   +-----------------------+   |
//    |   MargenNede                  |
//    +-------------------------------+   R.bottom
class TTekstGrundX : public QObject {
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TTekstGrundX(QObject* AOwner = nullptr) : QObject(AOwner) {}

    int MargenVenstre() const { return FMargenVenstre; }
    void SetMargenVenstre(int v) { store(FMargenVenstre, v); }
    int MargenOppe() const { return FMargenOppe; }
    void SetMargenOppe(int v) { store(FMargenOppe, v); }
    int MargenHojre() const { return FMargenHojre; }
    void SetMargenHojre(int v) { store(FMargenHojre, v); }
    int MargenNede() const { return FMargenNede; }
    void SetMargenNede(int v) { store(FMargenNede, v); }

    // The canvas the last writing went to; the caller owns it.
    ::Canvas* Canvas() const { return FCanvas; }
    void SetCanvas(::Canvas* c) { FCanvas = c; }

    // Fired by most setters and after every writing.
    TNotifyEvent OnChange;

    // R less the margins; sets Bredde and Hojde to its size.
    TRect BeregnRekt(const TRect& R);
    // S cut to the characters that fit in Bredde, its last three replaced
    // by "..."; S itself when it fits. Needs the canvas for the font.
    QString AfkortTekst(const QString& S) const;

protected:
    // Stores a property and reports the change.
    template <typename T> void store(T& field, T value) {
        field = value;
        Change();
    }
    void Change() {
        if (OnChange)
            OnChange(this);
    }
    int width(const QString& s) const { return FCanvas->TextWidth(s); }
    int height(const QString& s) const { return FCanvas->TextHeight(s); }

    ::Canvas* FCanvas = nullptr;
    TRect Rekt;
    int Bredde = 0;
    int Hojde = 0;

private:
    int FMargenVenstre = 0;
    int FMargenOppe = 0;
    int FMargenHojre = 0;
    int FMargenNede = 0;
};
