#pragma once
// What one run of the CELESTE export shares between the writers of its sections: the Liguria
// record and the project, the list of what is missing (one line each, in the order found), and
// what one section learns for the later ones. Nothing survives the run.

#include "certificates/regional/liguria/contesto_liguria.h"
#include "platform/db/database.h"
#include "platform/xml/element.h"

#include <QString>
#include <QStringList>

#include <vector>

class StatoCeleste {
public:
    explicit StatoCeleste(ContestoLiguria &contesto);

    ContestoLiguria &liguria;
    Pratica &pratica;
    db::DatabasePtr progetto;  // the work folder's database, for the run's own cursors
    QStringList errori;

    // The plant flag of the zone list: the first plant row of the building tree (its first row
    // when it has none) has a TIPOGENERAZIONERFC other than 1.
    bool flagImpianto = false;

    // Set by the zone list when an unheated zone is calculated from its own elements: the
    // element, structure, layer and window passes then run a second time on the unheated twins.
    bool flagElementiNonRiscaldati = false;
    // TERRENO holds at least one ground floor.
    bool flagTerreno = false;
    // The keys of the unheated zones written, as decimal text.
    QStringList zoneNonRiscaldate;

    // Exposures in order of first appearance, each with its obstruction angle ("0" none); an
    // exposure's identifier in the file is its position from 1.
    struct Esposizione {
        QString nome, angolo = QStringLiteral("0");
    };
    std::vector<Esposizione> esposizioni;
    // The structure keys of the surfaces in order of first appearance; a structure's
    // identifier in the file is its key's position from 1.
    QStringList chiaviStrutture;

    // The opaque structures written, by table, for their layers.
    struct StrutturaScritta {
        qint64 idUnico = 0;
        QString tabella;  // STRUTTUREV, STRUTTUREH or a twin of the unheated zones
        int posizione = 0;
    };
    std::vector<StrutturaScritta> struttureScritte;
    // The materials of the layers written; a material's identifier is its position from 1. A
    // block is listed once by its code; a homogeneous material once for each thickness it is
    // laid in, the thickness being the layer's.
    struct MaterialeScritto {
        QString codice;
        qint64 spessore = 0;  // mm, of a homogeneous material's layers
        bool operator==(const MaterialeScritto &) const = default;
    };
    std::vector<MaterialeScritto> materiali;
    int PosizioneMateriale(const QString &codice, qint64 spessore);

    // Position from 1 of the key (added when new).
    int PosizioneChiave(const QString &chiave);
    // Position from 1 of the exposure; 0 when it is not listed.
    int PosizioneEsposizione(const QString &nome) const;
    // The twin tables when the second pass is due: "" and "NON_RISC", or "" alone.
    QStringList Passi() const;
    // The shared archives (below SystemPath2015).
    db::DatabasePtr Archivi() const;

    db::Field CampoLiguria(const char *nome) { return liguria.Campo(QLatin1String(nome)); }
    db::Field CampoDati(const char *nome);
    // without the white space around it, as the record's checks take it
    QString TestoLiguria(const char *nome) { return CampoLiguria(nome).asString().trimmed(); }
};

// The file's key of its one real-estate unit, wherever the file refers to it.
QString IdUnitaImmobiliareCeleste();

// Appends the element with the text (ImpostaTestoNodoCeleste) and gives it back.
xml::Element AggiungiTestoCeleste(xml::Element padre, const QString &nome, const QString &testo);
// The element with the text, or, for an empty text, no element and the error line.
void AggiungiRichiestoCeleste(StatoCeleste &stato, xml::Element padre, const QString &nome, const QString &testo,
                              const QString &errore);
