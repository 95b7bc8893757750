#pragma once
// What the builders of the rooms and of their boundary elements read besides the row they
// write, opened once for a walk: cursors of their own on the project's work folder, moved by
// bound keys (the project window's cursors keep their filter and row), the site's data, and the
// shared archives' shading and glazing tables.

#include "calc/routines/base/mensili.h"
#include "certificates/xml/writing/scrittura_xml.h"
#include "common/physics/appendice_d.h"
#include "platform/db/table.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <utility>

class Pratica;

// The Emilia-Romagna registry's codes and elements: in that registry's file, for a project
// whose DATI REGIONE is exactly "EMILIA ROMAGNA" (the cursor on the project's row).
bool ProgettoEmiliaRomagna(const ScritturaXML &scrittura, db::Table &dati);

// The shared archives below the settings' SystemPath2015; null when there are none.
db::DatabasePtr DatabaseArchiviXML();

// An item of the building tree beyond a boundary, as the room builder sorts it.
struct NodoConfinante {
    bool trovato = false;
    qint64 tipo = 0;
    bool nonRiscaldata = false;   // ZONANONRISCALDATA
    bool versoTerreno = false;    // its FATTOREBTRX kind is 12 or 13
};

class InvolucroXML {
public:
    explicit InvolucroXML(Pratica &pratica);
    InvolucroXML(const InvolucroXML &) = delete;
    InvolucroXML &operator=(const InvolucroXML &) = delete;

    const db::DatabasePtr &lavoro() const { return lavoro_; }
    // The Emilia-Romagna registry's codes and elements go into this file (ProgettoEmiliaRomagna).
    bool emiliaRomagna(const ScritturaXML &scrittura) const { return emiliaRomagna_ && scrittura.fileEmiliaRomagna(); }

    // The row whose CODICE is the code in the project's STRUTTUREV, STRUTTUREH, INFISSI or
    // PONTITERMICI, through a cursor of its own; null when no row has it (never another row).
    db::Table *voceArchivio(const QString &tabella, const QString &codice);

    // Cursors of the walk: the rooms' elements (ELEMENTI, primary order), the lighting rows
    // (ILLUMINAZIONE) and the tree by key (EDIFICIO, CodIndex).
    db::Table &elementi() { return elementi_; }
    db::Table &illuminazione() { return illuminazione_; }
    db::Table &edificio() { return edificio_; }

    NodoConfinante nodo(qint64 idunico);
    // The rooms (kind 2) whose PADRE is the zone.
    int numeroVani(qint64 zona);
    // LeggiTipoGenerazioneRaffrescamento of the building, read once.
    int tipoGenerazioneRaffrescamento();

    // The element's shading factor of the month (1..12) from the appendix D tables, for its
    // upper-case orientation and the site's latitude.
    double fattoreOmbre(const QString &orientamento, const AngoliOmbreggiamento &angoli, int mese);
    // The outside surface resistance 1 / ADDUTTANZAEXTSTRUTTURE; none when the coefficient is
    // not above 0, which is listed as missing once.
    std::optional<double> resistenzaEsterna(ScritturaXML &scrittura);
    // The sky's radiative flux of each calendar month, W/m².
    const Mensili &flussoCielo() const { return flussoCielo_; }
    // The mean daily irradiation (MJ/m²) of each calendar month on the plane of that azimuth
    // and tilt, from the site's climate station or else the project's own irradiation, as the
    // calculation takes it; none when neither holds it, listed as missing once.
    std::optional<Mensili> irradiazione(ScritturaXML &scrittura, int azimut, int inclinazione);

    // The glass kind the exposure factor reads, and the factor of the month, for the window type
    // on the cursor's row.
    QString tipoVetroEsposizione(db::Table &infisso);
    double fattoreEsposizioneVetro(int mese, const QString &tipoVetro, bool infissoDoppio, const QString &orientamento);

private:
    db::Table *archivioOpzionale(db::Table &t, const QString &nome, const QString &indice = {});

    Pratica &pratica_;
    db::DatabasePtr lavoro_, archivi_;
    db::Table dati_;
    db::Table struttureV_, struttureH_, infissi_, pontiTermici_;
    db::Table elementi_, illuminazione_, edificio_, vani_;
    db::Table appendiceD1_, appendiceD2_, appendiceD3_, prospettoC1UG_, esposizione_;
    TabelleAppendiceD appendiceD_;
    db::Table *tabellaC1UG_ = nullptr, *tabellaEsposizione_ = nullptr;
    bool emiliaRomagna_ = false;
    int latitudineGradi_ = 0, latitudinePrimi_ = 0;
    Mensili flussoCielo_{};
    std::optional<int> tipoRaffrescamento_;
    bool resistenzaSegnalata_ = false, irradiazioneSegnalata_ = false;
    QHash<qint64, NodoConfinante> nodi_;
    QHash<qint64, int> vaniPerZona_;
    std::map<std::pair<int, int>, std::optional<Mensili>> irradiazioni_;
};
