#pragma once
// The checks of the project's envelope that the missing-data reports share (the 2015
// certificate's and the regional sheets'): elements without dimensions, thermal bridges without
// a positive linear transmittance, layers whose material has no density or no specific heat,
// windows with negative areas. Each report files them under categories of its own; the
// descriptions follow one form: the category's letter and "-", then the finding
// ("F-la parete opaca verticale n. 3 nel vano Soggiorno zona termica Appartamento",
// "H-MV-il materiale MAT.01 (Intonaco)", "L-SV-Il componente finestrato codice INF.01").

#include "platform/db/database.h"

#include <QString>
#include <functional>

// The category texts of the report, each beginning with its letter and "-".
struct CategorieInvolucro {
    QString dimensioni;  // elements of ELEMENTI with a dimension not above 0
    QString ponti;       // thermal bridges whose linear transmittance is not above 0 (empty: not looked at)
    QString massa;       // materials of a layer with MASSAVOLUMICA 0
    QString calore;      // ... with CALORESPECIFICO 0
    QString vetro;       // windows with SUPERFICIEVETRO below 0
    QString perimetro;   // ... PERIMETROVETRO below 0
    QString telaio;      // ... SUPERFICIETELAIO below 0
};

// (category, description): every finding, in the order found; a material or window found again
// comes again, the report decides whether it lists it once.
using AggiuntaInvolucro = std::function<void(const QString &categoria, const QString &descrizione)>;

// One pass over ELEMENTI of the work folder for the dimensions, then one for the bridges. An
// element is numbered within its room; one whose room is not found or has no short description
// is not reported.
void ControllaElementiInvolucro(const db::DatabasePtr &lavoro, const CategorieInvolucro &categorie,
                                const AggiuntaInvolucro &aggiungi);
// The layers of walls, then of floors and roofs; the material named by its code and the short
// (else the long) description of MATERIALI, SOLAI or MURATURE by the code's prefix.
void ControllaMaterialiInvolucro(const db::DatabasePtr &lavoro, const CategorieInvolucro &categorie,
                                 const AggiuntaInvolucro &aggiungi);
void ControllaInfissiInvolucro(const db::DatabasePtr &lavoro, const CategorieInvolucro &categorie,
                               const AggiuntaInvolucro &aggiungi);
