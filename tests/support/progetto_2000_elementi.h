/*
 * Seeds a heat-loss workload of fixed size and content, so that each run works on the same
 * figures. The site record in DATI is edited first, then the library rows go in, and zones and
 * rooms are hung under the root row that the new project already has. An element points to its
 * room by key (IDVANO) but to its library row by code (CODICESTRUTTURA), so the codes built in the
 * two places must agree. All writes share one transaction.
 */
#pragma once
// A project of 20 heated zones of 5 rooms with 2,000 heat-loss elements (walls, floors and
// roofs, windows, thermal bridges), written into the work folder of a new document, for the
// benchmarks of the element recalculation and of the whole calculation.
#include "support/righe_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

// The product is the benchmark's size: 20 x 5 x 20 = 2,000 elements. The split by kind further
// down uses fixed bounds (8, 10, 16), so a larger count per room would add thermal bridges only.
inline constexpr int kZone2000 = 20, kVaniPerZona2000 = 5, kElementiPerVano2000 = 20;

// The zones' keys, in their order.
inline std::vector<qint64> RiempiProgetto2000Elementi(const QString &cartella)
{
    using Valori = std::initializer_list<std::pair<const char *, QVariant>>;
    const auto Aggiungi = [](db::Table &t, Valori valori) { return AggiungiRigaProva(t, valori); };
    constexpr int kZone = kZone2000, kVaniPerZona = kVaniPerZona2000, kElementiPerVano = kElementiPerVano2000;
    std::vector<qint64> zone;
    const auto d = db::Database::openFolder(cartella);
    db::Database::Transaction t(*d);
    db::Table dati(d, QStringLiteral("DATI")), edificio(d, QStringLiteral("EDIFICIO")),
        elementi(d, QStringLiteral("ELEMENTI")), struttureV(d, QStringLiteral("STRUTTUREV")),
        struttureH(d, QStringLiteral("STRUTTUREH")), infissi(d, QStringLiteral("INFISSI")),
        ponti(d, QStringLiteral("PONTITERMICI")), impianti(d, QStringLiteral("IMPIANTIPERZONA"));
    for (db::Table *tab : {&dati, &edificio, &elementi, &struttureV, &struttureH, &infissi, &ponti, &impianti})
        tab->open();
    // The project must already hold its DATI row: the first record is edited and none is appended.
    dati.first();
    dati.edit();
    for (const auto &[campo, v] : Valori{{"TEMPERATURA", -5.0}, {"ADDUTTANZAEXTSTRUTTURE", 25.0},
                                         {"ADDUTTANZAINTSTRUTTURE", 7.7}, {"ADDUTTANZAINTASCENDENTE", 10.0},
                                         {"ADDUTTANZAINTDISCENDENTE", 5.9}, {"ZONACLIMA", "E"},
                                         {"LATITUDINEGRADI", 45}, {"SV_AUTOMATICO", true}, {"TIPOVALUTAZIONECM", 1}})
        dati.field(QLatin1String(campo)).setValue(v);
    dati.post();
    // i runs over the endings 0 to 3 that the elements later pick with e % 4. Wall PAR.2, for one,
    // gets transmittance 0.5 and thickness 400.
    for (int i = 0; i < 4; ++i) {
        Aggiungi(struttureV, {{"CODICE", QStringLiteral("PAR.%1").arg(i)}, {"STRUTTURACALCOLATA", false},
                              {"TRASMITTANZA", 0.3 + 0.1 * i}, {"SPESSORE", 300 + 50 * i},
                              {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}, {"MASSASUPERFICIALE", 300.0}});
        Aggiungi(struttureH, {{"CODICE", QStringLiteral("SOL.%1").arg(i)}, {"STRUTTURACALCOLATA", false},
                              {"TRASMITTANZA", 0.3 + 0.05 * i}, {"SPESSORE", 300}, {"ADDUTTANZAINTERNA", 10.0},
                              {"ADDUTTANZAESTERNA", 25.0}, {"MASSASUPERFICIALE", 350.0}});
        Aggiungi(infissi, {{"CODICE", QStringLiteral("INF.%1").arg(i)}, {"INFISSOCALCOLATO", false},
                           {"TIPOCALCOLOTELAIO", 3}, {"CONDUTTIVITATERMICA", 1.6 + 0.2 * i},
                           {"ALTEZZAINFISSO", 1400}, {"LARGHEZZAINFISSO", 1200}});
        Aggiungi(ponti, {{"CODICE", QStringLiteral("PT.%1").arg(i)}, {"FORMULAPTDESC", "Angolo"},
                         {"COEFFICIENTELINEICO", 0.8}, {"MISURAINTERNA1", 1.0}, {"MISURAINTERNA2", 1.0}});
    }
    const char *orientamenti[] = {"Nord", "Est", "Sud", "Ovest"};
    edificio.locate(QStringLiteral("TIPO"), 0);
    // Becomes the PADRE of each zone, so the root row (TIPO 0) has to be current when the key is
    // read.
    const qint64 radice = edificio.field(QStringLiteral("IDUNICO")).asInteger();
    for (int z = 0; z < kZone; ++z) {
        const qint64 zona = Aggiungi(edificio, {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", z + 1},
                                                {"TEMPERATURAINTERNA", 20.0}, {"ADDUTTANZAINTDISCENDENTE", 5.9},
                                                {"CATEGORIAZONA", "E1 (1)"}, {"TIPOVENTILAZIONE", "1"},
                                                {"TASSORICAMBIOARIA", 0.5}, {"VENTILAZIONEFVET", 0.6}});
        // A zone's position here is its ORDINE minus one. progetto_20_zone.h shares out its five
        // plants by that position: 7 % 5 = 2 gives the third plant.
        zone.push_back(zona);
        Aggiungi(impianti, {{"IDZONA", zona}, {"RSC", true}, {"CALCOLOTERMINALI", true}, {"TIPOEMISSIONE", 4}});
        for (int v = 0; v < kVaniPerZona; ++v) {
            const qint64 vano = Aggiungi(edificio, {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", v + 1},
                                                    {"SUPERFICIENETTA", 20.0 + v}, {"ALTEZZAMEDIA", 2.7}});
            for (int e = 0; e < kElementiPerVano; ++e) {
                // Each room gets 8 walls (e from 0 to 7), 2 floors or roofs (8 and 9), 6 windows
                // (10 to 15) and 4 bridges (16 to 19).
                const int tipo = e < 8 ? 3 : e < 10 ? 4 : e < 16 ? 5 : 6;
                const QString codice = QStringLiteral("%1.%2")
                                           .arg(QLatin1String(tipo == 3 ? "PAR" : tipo == 4 ? "SOL" : tipo == 5 ? "INF" : "PT"))
                                           .arg(e % 4);
                // Code and orientation both follow e % 4, so INF.0 (e = 12) faces Nord in every
                // room. The window size, 1.2 by 1.4, matches the 1400 by 1200 of its library row.
                Aggiungi(elementi, {{"IDVANO", vano}, {"ORDINE", e + 1}, {"TIPO", tipo}, {"CODICESTRUTTURA", codice},
                                    {"DIMENSIONE", tipo == 4 ? 10.0 : tipo == 5 ? 1.2 : 4.0},
                                    {"ALTEZZA", tipo == 5 ? 1.4 : 2.7}, {"TIPOSOLAIO", e == 8 ? "1" : "3"},
                                    {"ORIENTAMENTO", QLatin1String(orientamenti[e % 4])}, {"LUNGHEZZAPONTE", 2.7},
                                    {"TRASMITTANZAU1", 0.3}, {"TRASMITTANZAU2", 0.2}});
            }
        }
    }
    t.commit();
    return zone;
}
