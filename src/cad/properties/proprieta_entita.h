#pragma once
// What the property windows of points, lines (walls and fictitious walls too), circles, arcs
// and texts show of an entity record, and how they write it back: a fill from the record and
// the settings, and an apply of the boxes (as the user left them) into the record.

#include "cad/properties/campi_proprieta.h"

#include <QStringList>

namespace cad {

struct ProprietaPunto {
    CampiPunto Punto;
    QString StilePunto;  // the drawing's point style, shown only
    CampiComuni Comuni;
};
ProprietaPunto RiempiPunto(const ContestoDisegno &ctx, const InfoEntita &r);
void ApplicaPunto(const ContestoDisegno &ctx, const ProprietaPunto &p, InfoEntita &r);

struct ProprietaLinea {
    CampiPunto Punto1, Punto2;
    // Shown only, computed once from the user points.
    QString Lunghezza2D, Lunghezza3D, Direzione, Inclinazione, DEst, DNord, DQuota;
    CampiComuni Comuni;
};
ProprietaLinea RiempiLinea(const ContestoDisegno &ctx, const InfoEntita &r);
// The two points, layer, line type, colour and frozen flag; nothing else of the record (a
// wall's thickness and attributes stay).
void ApplicaLinea(const ContestoDisegno &ctx, const ProprietaLinea &p, InfoEntita &r);

struct ProprietaCerchio {
    CampiPunto Centro;
    CampoNumero Raggio;  // not scaled by the user system; above 0
    QString Circonferenza, Area;
    CampiComuni Comuni;
};
ProprietaCerchio RiempiCerchio(const ContestoDisegno &ctx, const InfoEntita &r);
// The centre, the radius and the point due east of the centre at the radius.
void ApplicaCerchio(const ContestoDisegno &ctx, const ProprietaCerchio &p, InfoEntita &r);

struct ProprietaArco {
    CampiPunto Centro;
    CampoNumero Raggio, AngIniz, AngFin;
    // Shown only: start and end points, inner and outer angle, chord, developed length.
    QString Est1, Nord1, Quota1, Est2, Nord2, Quota2, AngInt, AngEst, Corda, Sviluppo;
    CampiComuni Comuni;
};
ProprietaArco RiempiArco(const ContestoDisegno &ctx, const InfoEntita &r);
// The centre and radius; the angles back to world with the end kept above the start (equal
// angles make a full turn).
void ApplicaArco(const ContestoDisegno &ctx, const ProprietaArco &p, InfoEntita &r);

struct ProprietaTesto {
    CampiPunto Inserimento;
    int Stile = 0;        // the style index (the window's Tag)
    QString NomeStile;
    CampoNumero HTesto;   // above 0
    CampoNumero Angolo;
    CampoNumero fdsx;     // not 0
    QStringList Righe, RigheMostrate;
    CampiComuni Comuni;
};
ProprietaTesto RiempiTesto(const ContestoDisegno &ctx, const InfoEntita &r);
// The name of the style at the index, empty when there is none.
QString NomeStileTesto(const ContestoDisegno &ctx, int stile);
void ApplicaTesto(const ContestoDisegno &ctx, const ProprietaTesto &p, InfoEntita &r);

}  // namespace cad
