/*
 * Builds a small project row by row and hands back the keys by which a test finds its parts again.
 * The building tree, plant, structures and elements go in for every caller; the certificate record
 * and the result rows follow only when a context is given. Much of the work goes through the
 * current row: after an item routine has added a zone, room or generator, Imposta and Chiave act
 * on the row it left current, so the order of the calls matters. Certificate and result figures
 * are literals, with no calculation run, and several must agree with one another.
 */
#pragma once
// A project for the tests of the certificate files, filled into a new project (made by the
// table creators) through the program's own item routines and its tables: a building in
// Firenze with a flat ("E1 (1)", two rooms), an office ("E2", one room) and an unheated garage;
// one plant with a condensing boiler, a heat pump and photovoltaics; a lift; three structures
// with their layers, two window types and one thermal bridge placed in the rooms; a certificate
// record filled as a certifier leaves it (photo included), and the result and legal-check rows
// of a last calculation seeded into the certificate's tables.

#include "certificates/documents/contesto_certificato.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "support/righe_prova.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>

// Keys (IDUNICO) of the rows a test may want to locate; each stays 0 until its row is made.
// vani[0] and vani[1] are the rooms of the flat, vani[2] that of the office. The lift, structures
// and elements have no key here and are found by code or by room.
struct ProgettoCertificatoProva {
    qint64 zonaAbitazione = 0, zonaUffici = 0, autorimessa = 0, impianto = 0;
    qint64 vani[3] = {0, 0, 0};
    qint64 caldaia = 0, pompaDiCalore = 0, fotovoltaico = 0;
};

// A small photo of the building, as JPEG data: 160 x 120, two colours and a roof line.
inline QByteArray FotoEdificioProva()
{
    // A new QImage holds undefined pixels, so the fill on the next line has to come before any
    // drawing.
    QImage foto(160, 120, QImage::Format_RGB32);
    foto.fill(QColor(180, 200, 230));
    QPainter p(&foto);
    // The body covers x from 30 to 130 and y from 50 to 120, down to the lower edge. The two roof
    // lines start from its upper corners and meet at (80, 20).
    p.fillRect(30, 50, 100, 70, QColor(200, 120, 80));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(30, 50, 80, 20);
    p.drawLine(80, 20, 130, 50);
    // Ends the painting explicitly, so that the image is no longer in use by the painter when it
    // is encoded.
    p.end();
    QByteArray dati;
    // The buffer writes straight into dati, which therefore holds the encoded file once save
    // returns. Encoding needs Qt's JPEG support; without it the array stays empty.
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    foto.save(&buffer, "JPG", 90);
    return dati;
}

namespace progetto_certificato_prova {

// Writes the given fields into the current row of an open table, as one edit closed by one post.
// It neither moves the cursor nor appends, so the caller must first have located or created the
// row.
inline void Imposta(db::Table &t, ValoriProva valori)
{
    t.edit();
    for (const auto &[campo, v] : valori)
        t.field(QLatin1String(campo)).setValue(v);
    t.post();
}

// Key of the current row. It has to be read before another append or locate moves the cursor away.
inline qint64 Chiave(db::Table &t) { return t.field(QStringLiteral("IDUNICO")).asInteger(); }

} // namespace progetto_certificato_prova

// Fills the open project (its tables open, the archive tables too) and, with a context whose
// tables are open, its certificate record and result tables.
inline ProgettoCertificatoProva RiempiProgettoCertificatoProva(Pratica &pratica, ContestoCertificato *contesto)
{
    using progetto_certificato_prova::Chiave;
    using progetto_certificato_prova::Imposta;
    ProgettoCertificatoProva p;
    // A second way to the project's folder, for the tables filled by name (TRASPORTO, INFISSI,
    // ELEMENTI and others) rather than through the Pratica's own table members.
    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);
    db::Table &dati = pratica.DBISAMTableDATI;
    // The project's DATI row must exist already, as it is edited in place.
    dati.first();
    Imposta(dati, {{"COMUNE", QStringLiteral("FIRENZE")}, {"REGIONE", QStringLiteral("TOSCANA")},
                   {"GRADIGIORNO", 1821}, {"ZONACLIMA", QStringLiteral("D")}, {"EDIFICIOPUBBLICO", false},
                   {"EDIFICIOUSOPUBBLICO", false}, {"DATAAPPLICAZIONE", QDate(2024, 3, 1)}});
    // the municipality as the shared archive lists it
    if (const db::DatabasePtr archivi = pratica.DBISAMTableDATICOMUNI.database())
        AggiungiRigaProva(archivi, QStringLiteral("DATICOMUNI"),
                          {{"COMUNE", QStringLiteral("FIRENZE")}, {"SIGLA", QStringLiteral("FI")},
                           {"CODICEISTAT", QStringLiteral("048017")}, {"CODICECATASTALE", QStringLiteral("D612")}});

    // the tree: zones and rooms, the garage, the plant's generators
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // The plant is not created here: the new project must bring its node (TIPO 10), whose key the
    // generators and the lift then refer to.
    albero.locate(QStringLiteral("TIPO"), 10);
    p.impianto = Chiave(albero);
    AppendiZonaProgetto(pratica, QStringLiteral("Appartamento"), false);
    // Read at once, because adding the first room makes that room the current row of the tree.
    p.zonaAbitazione = Chiave(albero);
    // Zone totals are typed in, not summed, and must follow the rooms below: 50.0 + 35.5 = 85.5 of
    // area and 135.0 + 95.85 = 230.85 of volume.
    Imposta(albero, {{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 85.5}, {"VOLUMENETTO", 230.85}});
    p.vani[0] = AppendiNuovoVano(pratica, QStringLiteral("Soggiorno"));
    // Goes to the new room, not to the zone. The volume is area times mean height: 50.0 x 2.7 =
    // 135.0.
    Imposta(albero, {{"SUPERFICIENETTA", 50.0}, {"ALTEZZAMEDIA", 2.7}, {"VOLUMENETTO", 135.0}});
    // Goes back to the flat before its second room is added, since the tree still stands on
    // Soggiorno.
    albero.locate(QStringLiteral("IDUNICO"), p.zonaAbitazione);
    p.vani[1] = AppendiNuovoVano(pratica, QStringLiteral("Camera"));
    Imposta(albero, {{"SUPERFICIENETTA", 35.5}, {"ALTEZZAMEDIA", 2.7}, {"VOLUMENETTO", 95.85}});
    AppendiZonaProgetto(pratica, QStringLiteral("Ufficio"), false);
    // From here the tree stands on the office, so Studio is added with no locate in between. Its
    // area and volume equal the zone's, being the only room.
    p.zonaUffici = Chiave(albero);
    Imposta(albero, {{"CATEGORIAZONA", QStringLiteral("E2")}, {"SUPERFICIENETTA", 40.0}, {"VOLUMENETTO", 120.0}});
    p.vani[2] = AppendiNuovoVano(pratica, QStringLiteral("Studio"));
    Imposta(albero, {{"SUPERFICIENETTA", 40.0}, {"ALTEZZAMEDIA", 3.0}, {"VOLUMENETTO", 120.0}});
    AppendiZonaProgetto(pratica, QStringLiteral("Autorimessa"), true);
    p.autorimessa = Chiave(albero);
    // The garage gets no rooms, so its area and volume stand on the zone row alone; they are not
    // part of the certificate's 125.5.
    Imposta(albero, {{"ZONANONRISCALDATA", true}, {"SUPERFICIENETTA", 18.0}, {"VOLUMENETTO", 45.0}});

    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    // Adds one generator to the plant, completes the row the routine leaves current in GENERATORE
    // and returns its key. The plant's key is read through the reference capture at each call, so
    // p.impianto must be set before the first one.
    const auto generatore = [&](const char *descrizione, const char *tipo, bool rsc, bool acs, bool rfc, ValoriProva v) {
        AppendiNuovoGeneratore(pratica, QString::fromUtf8(descrizione), QLatin1String(tipo), rsc, acs, rfc, p.impianto);
        Imposta(generatori, v);
        return Chiave(generatori);
    };
    p.caldaia = generatore("Caldaia murale a condensazione", "CALDAIA A GAS A CONDENSAZIONE", true, true, false,
                           {{"COMBUSTIBILE", QStringLiteral("Metano")}, {"POTENZANOMINALE", 24.0}});
    // The flags differ from one generator to the next: the boiler has rsc and acs, the heat pump
    // rsc and rfc, the photovoltaic field none. The tests thus meet a generator shared between
    // services and one with no service at all.
    p.pompaDiCalore = generatore("Pompa di calore aria-acqua", "POMPA DI CALORE", true, false, true,
                                 {{"COMBUSTIBILE", QStringLiteral("Energia elettrica")}, {"POTENZANOMINALE", 8.0}});
    p.fotovoltaico = generatore("Campo fotovoltaico", "FOTOVOLTAICO", false, false, false,
                                {{"COMBUSTIBILE", QStringLiteral("Energia elettrica")}, {"POTENZANOMINALE", 3.0}});
    // The table belongs to the Pratica and stays in use after this function, so its filter is
    // switched off to leave the generators of every plant visible.
    generatori.setFiltered(false);
    AggiungiRigaProva(lavoro, QStringLiteral("TRASPORTO"),
                      {{"IDIMPIANTO", p.impianto}, {"ORDINE", 1}, {"DESCRIZIONE", QStringLiteral("Ascensore condominiale")},
                       {"TIPOTRASPORTO", QStringLiteral("Ascensore")},
                       {"TIPOLOGIAIMPIANTO", QStringLiteral("Ascensore a motore elettrico a fune con contrappeso")},
                       {"NUMEROIMPIANTIPERTIPO", 1}, {"NUMEROMEDIOCORSE", 120}, {"NUMEROFERMATE", 4},
                       {"VELOCITA", 1.0}, {"PORTATA", 480.0}, {"CORSAIMPIANTO", 9.0}, {"POTENZAMOTORE", 5.5}});

    // structures with their layers, window types, a thermal bridge
    const auto struttura = [&](const char *tabella, const char *strati, const char *codice, const char *descrizione,
                               double trasmittanza, std::initializer_list<std::tuple<const char *, int, double, double>> s) {
        // The transmittance is stored as given and not worked out from the layers, so changing a
        // layer below does not change it. The key of the new row ties the layers to their
        // structure.
        const qint64 id = AggiungiRigaProva(lavoro, QLatin1String(tabella),
                                            {{"CODICE", QLatin1String(codice)},
                                             {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)},
                                             {"TRASMITTANZA", trasmittanza}, {"ADDUTTANZAESTERNA", 25.0},
                                             {"ADDUTTANZAINTERNA", 7.7}});
        // Layers are numbered from 1 in the order of the list, afresh for each structure. Each
        // tuple gives code, thickness, conductance and density; the specific heat is 1000 for all.
        int ordine = 0;
        for (const auto &[strato, spessore, conduttanza, massa] : s)
            AggiungiRigaProva(lavoro, QLatin1String(strati),
                              {{"IDUNICOSTRUTTURA", id}, {"ORDINE", ++ordine}, {"CODICESTRATO", QLatin1String(strato)},
                               {"SPESSORE", spessore}, {"CONDUTTANZAUNITARIA", conduttanza},
                               {"MASSAVOLUMICA", massa}, {"CALORESPECIFICO", 1000.0}});
    };
    struttura("STRUTTUREV", "STRATISTRUTTUREV", "PE01", "Parete esterna in laterizio con cappotto", 0.28,
              {{"INT001", 15, 46.67, 1400.0}, {"LAT030", 300, 1.2, 800.0}, {"EPS100", 100, 0.35, 20.0}});
    // INT001 stands on both faces, so two layer rows share structure and code and differ only in
    // ORDINE (1 and 3).
    struttura("STRUTTUREV", "STRATISTRUTTUREV", "PI01", "Parete interna in forati", 1.45,
              {{"INT001", 15, 46.67, 1400.0}, {"LAT080", 80, 5.0, 800.0}, {"INT001", 15, 46.67, 1400.0}});
    struttura("STRUTTUREH", "STRATISTRUTTUREH", "SO01", "Solaio verso autorimessa", 0.45,
              {{"PAV001", 20, 65.0, 2300.0}, {"MAS050", 50, 28.0, 2000.0}, {"LAT200", 200, 3.3, 1100.0}});
    // The braces make a list of tuples, which must all have one and the same type: a transmittance
    // written as 2 instead of 2.0 would not compile.
    for (const auto &[codice, descrizione, uw] :
         {std::tuple{"FI01", "Finestra in PVC doppio vetro basso emissivo", 1.4},
          std::tuple{"PF01", "Portafinestra in legno doppio vetro", 1.8}})
        AggiungiRigaProva(lavoro, QStringLiteral("INFISSI"),
                          {{"CODICE", QLatin1String(codice)}, {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)},
                           {"CONDUTTIVITATERMICA", uw}, {"TIPOVETRO", QStringLiteral("doppio")}});
    AggiungiRigaProva(lavoro, QStringLiteral("PONTITERMICI"),
                      {{"CODICE", QStringLiteral("PT01")}, {"DESCRIZIONEBREVE", QStringLiteral("Parete - solaio intermedio")},
                       {"COEFFICIENTELINEICO", 0.12}});
    // Places one element in a room. The kinds are 3 wall, 4 floor, 5 window and 6 thermal bridge;
    // the code must be one of those inserted above, in the table that goes with the kind. The
    // order restarts from 1 in each room.
    const auto elemento = [&](qint64 vano, int ordine, int tipo, const char *codice, const char *orientamento,
                              double dimensione, double altezza) {
        // Only a bridge has a length, taken from its dimension: PT01 in the living room is stored
        // with LUNGHEZZAPONTE 7.0, while a wall of 7.0 gets 0.
        AggiungiRigaProva(lavoro, QStringLiteral("ELEMENTI"),
                          {{"IDVANO", vano}, {"ORDINE", ordine}, {"TIPO", tipo}, {"CODICESTRUTTURA", QLatin1String(codice)},
                           {"ORIENTAMENTO", QLatin1String(orientamento)}, {"DIMENSIONE", dimensione},
                           {"ALTEZZA", altezza}, {"LUNGHEZZAPONTE", tipo == 6 ? dimensione : 0.0}});
    };
    elemento(p.vani[0], 1, 3, "PE01", "Sud", 7.0, 2.7);
    elemento(p.vani[0], 2, 5, "PF01", "Sud", 1.2, 2.4);
    elemento(p.vani[0], 3, 6, "PT01", "Sud", 7.0, 0);
    // A floor carries its whole area as the dimension, here the 50.0 of the living room, with
    // height 0 and no orientation.
    elemento(p.vani[0], 4, 4, "SO01", "", 50.0, 0);
    elemento(p.vani[1], 1, 3, "PE01", "Nord", 5.0, 2.7);
    elemento(p.vani[1], 2, 5, "FI01", "Nord", 1.2, 1.4);
    // The inner wall is of kind 3 like the outer ones; what sets it apart is its structure code
    // and the empty orientation.
    elemento(p.vani[1], 3, 3, "PI01", "", 4.0, 2.7);
    elemento(p.vani[2], 1, 3, "PE01", "Est", 6.0, 3.0);
    elemento(p.vani[2], 2, 5, "FI01", "Est", 1.0, 1.4);
    // Leaves the tree on the flat, whether or not a context is given, so a test starts from a
    // known current row.
    albero.locate(QStringLiteral("IDUNICO"), p.zonaAbitazione);

    // Without a context the project is complete at this point, and the returned keys are already
    // all set.
    if (!contesto)
        return p;
    // the certificate record as a certifier leaves it
    db::Table &q = contesto->DBISAMTableQUALIFICAZIONE;
    // The context must already hold a certificate record, which is edited and not created.
    q.first();
    // Texts and figures do not follow the rows above by themselves. The useful area 125.5 is flat
    // plus office (85.5 + 40.0), the heating power 32.0 is boiler plus heat pump (24.0 + 8.0), and
    // the certificate code starts with the municipality's 048017. FRDATIIMPIANTOMULTIPLO packs two
    // plants into one text, split by a line break and with four fields each divided by §; one has
    // a decimal comma and an empty last field, the other a decimal point and a filled one. SEZIONE
    // and RFCCATASTOIMPIANTI are empty on purpose of coverage.
    Imposta(q, {
        {"CODICECERTIFICATO", QStringLiteral("0480172024000123")}, {"VALIDITA2015", QDate(2034, 5, 15)},
        {"DATAASSTECNICO", QDate(2024, 5, 15)}, {"DATA_SOPRALLUOGO", QDate(2024, 5, 2)}, {"SOPRALLUOGO", true},
        {"DESTINAZIONEUSO", QStringLiteral("E1 (1)")}, {"OGGETTOAPE", QStringLiteral("3")}, {"NUMAPPARTAMENTI", 2},
        {"TIPOCERTIFICATO", 7}, {"EDIFICIO_COMUNE", QStringLiteral("FIRENZE")}, {"EDIFICIO_PROV", QStringLiteral("FI")},
        {"EDIFICIO_REGIONE", QStringLiteral("TOSCANA")}, {"EDIFICIO_CAP", QStringLiteral("50125")},
        {"UBICAZIONE", QStringLiteral("Via dei Serragli 12")}, {"PIANO", QStringLiteral("1")}, {"INTERNO", QStringLiteral("3")},
        {"LATITUDINEGRADI", 43}, {"LATITUDINEPRIMI", 45}, {"LATITUDINESECONDI", 54},
        {"LONGITUDINEGRADI", 11}, {"LONGITUDINEPRIMI", 14}, {"LONGITUDINESECONDI", 42},
        {"ZONACLIMATICA", QStringLiteral("D")}, {"ANNOCOSTRUZIONE", QStringLiteral("1968")},
        {"SUPERFICIEUTILE", 125.5}, {"SUPERFICIEUTILERFC", 40.0}, {"VOLUMELORDO", 450.75}, {"VOLUMELORDORFC", 140.0},
        {"CODICECATASTALE", QStringLiteral("D612")}, {"TIPOCATASTO", QStringLiteral("1")}, {"SEZIONE", QString()},
        {"FOGLIO", QStringLiteral("165")}, {"PARTICELLA", QStringLiteral("412")}, {"SUBALTERNO", QStringLiteral("3")},
        {"SUBALTERNOA", 5}, {"ALTROSUBALTERNO1", 9},
        {"RISCALDAMENTOINCLUSO", true}, {"RAFFRESCAMENTOINCLUSO", true}, {"ACSINCLUSO", true},
        {"VENTILAZIONEINCLUSO", false}, {"ILLUMINAZIONEINCLUSO", false}, {"TRASPORTOINCLUSO", true},
        {"FACCIAEPHND", QStringLiteral("2")}, {"FACCIAEPCND", QStringLiteral("1")}, {"ENERGIAQUASIZERO", false},
        {"CLASSEENERGETICA", QStringLiteral("D")}, {"EPGLNREN", 112.48}, {"EPGLREN", 18.27},
        {"RIFERIMENTICLASSE", QStringLiteral("A1")}, {"RIFERIMENTIEPGLNREN", 71.3},
        {"CONSUMOELETTRICITA", 2450.0}, {"CONSUMOGASNATURALE", 1180.4}, {"CONSUMOFOTOVOLTAICO", 1650.0},
        {"EMCO2", 27.55},
        {"CODICEINT1", QStringLiteral("REN1")}, {"INTERVENTI1", QStringLiteral("Isolamento della copertura")},
        {"CLASSE1", QStringLiteral("C")}, {"PRESTAZIONEENERGETICA1", 95.1}, {"TEMPORITORNO1", 12},
        {"RISTRUTTURAZIONE1", false},
        {"CODICEINT2", QStringLiteral("REN4")}, {"INTERVENTI2", QStringLiteral("Sostituzione dei serramenti")},
        {"CLASSE2", QStringLiteral("C")}, {"PRESTAZIONEENERGETICA2", 89.9}, {"TEMPORITORNO2", 15},
        {"RISTRUTTURAZIONE2", true},
        {"CLASSERAGG", QStringLiteral("B")}, {"PRESTENERGRAGG", 80.4},
        {"FRENERGIAANNUALE_ELE", 850.0},
        {"SUPERFICIEDISPERDENTE", 310.2}, {"RAPPORTOSV", 0.69}, {"EPIINV", 64.32}, {"ASOLASUP", 0.031}, {"YIE", 0.12},
        {"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE; POMPA DI CALORE ARIA-ACQUA")},
        {"COMBUSTIBILE", QStringLiteral("Gas naturale; Energia elettrica")}, {"RISCALDAMENTOANNO", QStringLiteral("2015")},
        {"RSCCATASTOIMPIANTI", QStringLiteral("FI-000123")}, {"RISCALDAMENTOPOTENZANOMINALE", 32.0},
        {"ETAG", 0.89}, {"RSCEPREN", 9.4}, {"RSCEPNREN", 78.6},
        {"RAFFRESCAMENTOTIPOLOGIA", QStringLiteral("POMPA DI CALORE ARIA-ACQUA")},
        {"RAFFRESCAMENTOCOMBUSTIBILE", QStringLiteral("Energia elettrica")}, {"RAFFRESCAMENTOANNO", QStringLiteral("2015")},
        {"RFCCATASTOIMPIANTI", QString()}, {"RAFFRESCAMENTOPOTENZANOMINALE", 8.0}, {"RFCETAG", 2.85},
        {"RFCEPREN", 3.1}, {"RFCEPNREN", 6.2},
        {"ACSTIPOLOGIA", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}, {"ACSCOMBUSTIBILE", QStringLiteral("Gas naturale")},
        {"ACSANNO", QStringLiteral("2015")}, {"ACSCATASTOIMPIANTI", QStringLiteral("FI-000123")},
        {"ACSPOTENZANOMINALE", 24.0}, {"ACSETAG", 0.78}, {"ACSEPREN", 5.8}, {"ACSEPNREN", 21.4},
        {"TIPOLOGIARINNOVABILI", QStringLiteral("IMPIANTO FOTOVOLTAICO")},
        {"FRCOMBUSTIBILE", QStringLiteral("Energia elettrica")},
        {"FRDATIIMPIANTOMULTIPLO", QStringLiteral("IMPIANTO FOTOVOLTAICO§2018§3,0§\r\nSOLARE TERMICO§1985§2.5§FI-7")},
        {"TRASPORTOTIPOLOGIA", QStringLiteral("Ascensore idraulico")},
        {"TRASPORTOCOMBUSTIBILE", QStringLiteral("Energia elettrica")}, {"TRASPORTOANNO", QStringLiteral("2010")},
        {"TRASPORTOPOTENZANOMINALE", 5.5}, {"TRASPORTOEPREN", 0.4}, {"TRASPORTOEPNREN", 2.7},
        {"NOTE", QStringLiteral("Edificio con impianto centralizzato e contabilizzazione del calore")},
        {"TIPOTECNICO", 2}, {"NOMECERTIFICATORE", QStringLiteral("Giulia")}, {"COGNOMECERTIFICATORE", QStringLiteral("Bianchi")},
        {"TECNICODENOMINAZIONE", QStringLiteral("Studio Bianchi")}, {"TECNICOINDIRIZZO", QStringLiteral("Via Pisana 3, Firenze")},
        {"TECNICOTELEMAIL", QStringLiteral("giulia.bianchi@esempio.it")}, {"TECNICOTELEMAIL2", QStringLiteral("055 000000")},
        {"TECNICOTITOLO", QStringLiteral("Ingegnere")}, {"TECNICOORDINE", QStringLiteral("Ordine degli Ingegneri di Firenze n. 1234")},
        {"INFOAGGIUNTIVE", QStringLiteral("Città metropolitana di Firenze")},
        {"EPHNDLIM", 70.15}, {"EPGLEDRIF", 98.76}, {"XML_TIPOLOGIAEDILIZIA", 0}, {"XML_TIPOLOGIACOSTRUTTIVA", 0},
        {"FOTOEDIFICIO", FotoEdificioProva()},
    });

    // the last calculation: monthly rows of the building and of a zone, legal checks
    const auto mensile = [](db::Table &t, qint64 voce, int ordine, const char *tipo, double annuo) {
        // Appends one yearly row split into months. voce is a zone's key, or -1 for the whole
        // building; IDIMPIANTO is -1 in every row, so none is tied to a plant.
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(voce);
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
        t.field(QStringLiteral("TIPOCALCOLO")).setString(QLatin1String(tipo));
        t.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kWh"));
        // The shares add up to 1, so the twelve months sum to TOTALE apart from rounding. May to
        // September are 0. With 8072 a year, January gets 1614.4 and December 2018.
        static constexpr double quote[12] = {0.2, 0.17, 0.12, 0.06, 0, 0, 0, 0, 0, 0.05, 0.15, 0.25};
        for (int m = 0; m < 12; ++m) {
            t.field(QStringLiteral("MESE%1").arg(m + 1)).setDouble(annuo * quote[m]);
            // Columns are numbered from 1 and the arrays from 0: MESE1 and NOMEMESE1 take the
            // element at index 0.
            t.field(QStringLiteral("NOMEMESE%1").arg(m + 1)).setString(QLatin1String(MesiAbbreviati[size_t(m)]));
        }
        t.field(QStringLiteral("TOTALE")).setDouble(annuo);
        t.post();
    };
    mensile(contesto->DBISAMTableVERIFICHEMENSILITEMP, -1, 1, "QH", 8072.0);
    // The same kind and order as the building's row above, told apart by the zone's key alone.
    mensile(contesto->DBISAMTableVERIFICHEMENSILITEMP, p.zonaAbitazione, 1, "QH", 5498.0);
    mensile(contesto->DBISAMTableVERIFICHEMENSILITEMP, -1, 20, "QW", 1850.0);
    mensile(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, -1, 1, "QC", 1210.0);
    // These repeat figures of the certificate record and must change with them: limit 70.15 is
    // EPHNDLIM, 64.32 is EPIINV and 0.031 is ASOLASUP. Each calculated value lies below its limit,
    // in keeping with the outcome Verificato.
    for (const auto &[tipo, limite, calcolato] :
         {std::tuple{"EPHND", 70.15, 64.32}, std::tuple{"H'T", 0.58, 0.49}, std::tuple{"ASOL", 0.04, 0.031}})
        AggiungiRigaProva(contesto->DBISAMTableVERIFICHELEGGETEMP,
                          {{"TIPOCALCOLO", QLatin1String(tipo)}, {"LIMITE", limite}, {"CALCOLATO", calcolato},
                           {"ESITO", QStringLiteral("Verificato")}});
    return p;
}
