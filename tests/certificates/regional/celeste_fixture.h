/*
 * Builds a small building as rows of the project tables, exports it as a CELESTE file and reads
 * the XML back for checking. A test calls CostruisciEdificio, changes single rows through
 * ImpostaTabella or ImpostaTabellaPerCodice, then calls Scrivi, which exports the rows as they are
 * at that moment. Testo, Voci and Voce then pick texts and list items out of the document. Rows
 * refer to each other by id (room to zone, element to room, layer to structure) or by code
 * (element to structure, layer to material), so a row whose id is needed is added before those
 * that point to it.
 */
#pragma once
// The CELESTE file of a Liguria project written and read back, with the readers the tests of
// its sections share, and the rows of a small building: zones, rooms, envelope elements and
// the structures, layers, materials and windows they use.

#include "certificates/regional/liguria/esporta_celeste.h"
#include "liguria_fixture.h"
#include "platform/xml/document.h"

#include <QFile>

#include <utility>

// A file that cannot be opened and an empty file both give an empty array.
inline QByteArray LeggiFileProva(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CelesteTest : public LiguriaTest {
protected:
    QString File() const { return dir.filePath(QStringLiteral("Casa.XML")); }
    // The document written, or the test fails with the errors listed.
    xml::Document Scrivi()
    {
        // A function that returns a value cannot use ASSERT, so the loading below is tried even
        // after a failed export. The export's own message is then the first failure to read.
        const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        return xml::Document::load(File());
    }
    // The path starts below the root, whose name is left out. "(assente)" tells a missing element
    // from one that is there but empty.
    static QString Testo(const xml::Document &d, const QString &percorso)
    {
        xml::Element e = d.root();
        for (const QString &nome : percorso.split(QLatin1Char('/')))
            e = e.child(nome);
        // Tested once, after the last step, so the result does not say which part of the path was
        // missing.
        return e.isNull() ? QStringLiteral("(assente)") : e.text();
    }
    static QString Testo(const xml::Element &e, const char *figlio)
    {
        const xml::Element f = e.child(QLatin1String(figlio));
        return f.isNull() ? QStringLiteral("(assente)") : f.text();
    }
    // Gives one name per child, repeats included, so a test can compare the whole sequence and not
    // only whether a name is present.
    static QStringList Figli(const xml::Element &e)
    {
        QStringList nomi;
        for (const xml::Element &f : e.children())
            nomi << f.name();
        return nomi;
    }
    // The items of a list of the file.
    static QList<xml::Element> Voci(const xml::Document &d, const char *lista)
    {
        return d.root().child(QStringLiteral("attestato")).child(QLatin1String(lista)).children();
    }
    // The item of a list whose child `campo` has the text; a null element when none has.
    static xml::Element Voce(const xml::Document &d, const char *lista, const char *campo, const QString &valore)
    {
        // The first match wins, so `campo` should be one whose text is unique in the list. The
        // building has, for example, two walls called "Parete" facing south.
        for (const xml::Element &e : Voci(d, lista))
            if (e.child(QLatin1String(campo)).text() == valore)
                return e;
        return {};
    }

    // Returns the id of the new row, which other rows then use to refer to it and ImpostaTabella
    // uses to find it again.
    qint64 Riga(const char *tabella, ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QLatin1String(tabella), valori); }
    qint64 Vano(qint64 zona, const char *nome, ValoriProva altri = {})
    {
        // Rooms and unheated zones are rows of the same table and take ORDINE from the same
        // counter, so each gets a higher number than the one before.
        const qint64 id = Riga("EDIFICIO", {{"PADRE", zona}, {"ORDINE", ++ordineZone}, {"TIPO", 2},
                                            {"DESCRIZIONEBREVE", QLatin1String(nome)}});
        // Written after the basic values, so `altri` can also replace one of them.
        ImpostaTabella("EDIFICIO", id, altri);
        return id;
    }
    // An element of a room in ELEMENTI (or its twin): kind, structure code, then the rest.
    qint64 Elemento(const char *tabella, qint64 vano, int tipo, const char *codice, ValoriProva altri = {})
    {
        // The kinds used below are 3 for walls and doors, 4 for floors, 5 for windows and 6 for
        // thermal bridges. Both tables share the counter for ORDINE.
        const qint64 id = Riga(tabella, {{"IDVANO", vano}, {"ORDINE", ++ordineElementi}, {"TIPO", tipo},
                                         {"CODICESTRUTTURA", QLatin1String(codice)}});
        ImpostaTabella(tabella, id, altri);
        return id;
    }
    // A row of the transmittance-limit check (+30 %) of the last calculation.
    void RigaVerifica(ValoriProva valori)
    {
        db::Table &t = pratica->DBISAMTableTRASMITTANZALIMITE30;
        // The table lives in memory and may not exist yet in a test that runs no calculation. The
        // first row creates it and hands it to the project's owner, and later rows find it there.
        if (!db::Database::memory()->tableExists(t.tableName())) {
            schema::CreaMemoriaTrasmittanzaLimite30(t.tableName());
            pratica->Proprietario.ownMemoryTable(t.tableName());
        }
        if (!t.active())
            t.open();
        AggiungiRigaProva(t, valori);
    }

    // A small building: a heated zone with three rooms (one on the ground), a calculated cellar
    // and a garage of tabled factor "12"; walls of one structure in three rooms, partitions,
    // floors of one structure above and below, windows of one type and size in two rooms and
    // in the cellar, a door, two thermal bridges of a composite wall; the structures, layers,
    // materials and window types they use and the check rows of their transmittances.
    struct Edificio {
        // An id is good only with its own table: the zones and rooms are in EDIFICIO, terreno in
        // TERRENO, the cellar's wall and two windows in ELEMENTINON_RISC, and the other elements
        // in ELEMENTI.
        qint64 zona, cantina, box, soggiorno, camera, bagno, terreno;
        qint64 pareteSud1, pareteSud2, pareteEst, versoCantina, versoVano, pareteInterna, pavimento, soffitto;
        qint64 finestra1, finestra2, porta, ponte1, ponte2, pareteCantina, finestraCantina, lucernario;
    };
    // Adds a full new set of rows at each call, so a test should call it once.
    Edificio CostruisciEdificio()
    {
        Edificio e{};
        e.zona = Zona("E1 (2)", true, "1", 1);
        ImpostaTabella("EDIFICIO", e.zona, {{"DESCRIZIONEBREVE", QStringLiteral("Appartamento")},
                                            {"TIPOVENTILAZIONE", QStringLiteral("1")}, {"TASSORICAMBIOARIA", 0.3},
                                            {"TIPOEMISSIONE", 4}, {"CAPACITATERMICAZONA", 165.0}, {"APPORTIINTERNI", 320.5}});
        // TIPOVALUTAZIONE 1 is the calculated case, so the cellar has an area, a volume and a
        // ventilation rate. 45 over 18 gives a height of 2.5, the same as its wall below.
        e.cantina = Riga("EDIFICIO", {{"PADRE", 1}, {"ORDINE", ++ordineZone}, {"TIPO", 9}, {"DESCRIZIONEBREVE", QStringLiteral("Cantina")},
                                      {"ZONANONRISCALDATA", true}, {"TIPOVALUTAZIONE", 1}, {"SUPERFICIENETTA", 18.0},
                                      {"VOLUMENETTO", 45.0}, {"VENTILAZIONENATURALE", 0.5}});
        // TIPOVALUTAZIONE 2 takes the factor from a table, so there is only its code and no area
        // or volume.
        e.box = Riga("EDIFICIO", {{"PADRE", 1}, {"ORDINE", ++ordineZone}, {"TIPO", 9}, {"DESCRIZIONEBREVE", QStringLiteral("Box")},
                                  {"ZONANONRISCALDATA", true}, {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", QStringLiteral("12")}});
        // Comes before the rooms because the bedroom refers to it by id. The insulation values
        // agree with each other: 0.06 over 1.714 is a conductivity of about 0.035.
        e.terreno = Riga("TERRENO", {{"TIPO", 1}, {"DESCRIZIONE", QStringLiteral("Pavimento su terreno")},
                                     {"LARGHEZZAISOLAMENTOPERIM", 0.5}, {"SPESSOREISOLAMENTOPERIM", 0.06},
                                     {"RESISTENZAISOLAMENTOPERIM", 1.714}, {"RESISTENZAVERSOTERRENO", 1.25},
                                     {"AREAAPERTURE", 0.0025}, {"TRASMITTANZAGLOBALE", 0.456}});
        // In the three rooms the volume is the area times the height: 20 × 2.7 = 54, 14 × 2.7 =
        // 37.8, 5 × 2.7 = 13.5. A test that changes one of them should change the others too.
        e.soggiorno = Vano(e.zona, "Soggiorno", {{"SUPERFICIENETTA", 20.0}, {"VOLUMENETTO", 54.0}, {"ALTEZZAMEDIA", 2.7}});
        e.camera = Vano(e.zona, "Camera", {{"SUPERFICIENETTA", 14.0}, {"VOLUMENETTO", 37.8}, {"ALTEZZAMEDIA", 2.7},
                                           {"IDUNICOTERRENO", e.terreno}, {"SUPERFICIEVERSOTERRENO", 14.0}});
        e.bagno = Vano(e.zona, "Bagno", {{"SUPERFICIENETTA", 5.0}, {"VOLUMENETTO", 13.5}, {"ALTEZZAMEDIA", 2.7}});
        Riga("ILLUMINAZIONE", {{"IDVANO", e.soggiorno}, {"HAREAOPERATIVA", 0.8}, {"PROFONDITAZONA", 4.75},
                               {"POTENZAAPPARECCHI", 90.0}, {"VALOREFA", 0.2}, {"ILLUMINAMENTOMANTENUTO", 300},
                               {"FATTOREMANUTENZIONE", 0.8}});
        // System 0 is also the IDIMPIANTO of the pipe row below, and emission type 4 repeats the
        // one set on the zone.
        Riga("IMPIANTIPERZONA", {{"IDZONA", e.zona}, {"IDIMPIANTO", 0}, {"POTENZATERMICA_PRG", 6.5}, {"ENERGIAEMISSIONE", 0},
                                 {"ENERGIAPOMPE", 45}, {"ALTEZZALOCALI", 2.7}, {"TIPOEMISSIONE", 4}});
        // the heating network designed 70/55 °C for radiators of exponent 1.3
        Riga("TUBAZIONI", {{"TIPO", 1}, {"IDIMPIANTO", 0}, {"DESCRIZIONE", QStringLiteral("Montante")}, {"LUNGHEZZA", 12.0},
                           {"TMANDATAPRG", 70.0}, {"TRITORNOPRG", 55.0}, {"ESPONENTETERMINALI", 1.3}});

        // Adds an element of kind 3 with the description "Parete". `altri` is written last, so a
        // caller can give another description, as the door does.
        const auto muro = [&](qint64 vano, const char *codice, const char *orientamento, double d, double h, ValoriProva altri) {
            const qint64 id = Elemento("ELEMENTI", vano, 3, codice, {{"DESCRIZIONE", QStringLiteral("Parete")},
                                                                     {"ORIENTAMENTO", QLatin1String(orientamento)},
                                                                     {"DIMENSIONE", d}, {"ALTEZZA", h}});
            ImpostaTabella("ELEMENTI", id, altri);
            return id;
        };
        // IDPARETE 1 is the number that the two thermal bridges below also carry, which ties them
        // to this wall.
        e.pareteSud1 = muro(e.soggiorno, "STR.Q01", "Sud", 12.0, 3.0, {{"OSTRUZIONIESTERNE", 25.0}, {"IDPARETE", 1},
                                                                       {"ISMAINSTRU", true}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}});
        // Same structure and orientation as the living room wall but with other obstructions, 40
        // against 25, so the two differ by more than size.
        e.pareteSud2 = muro(e.camera, "STR.Q01", "Sud", 10.5, 3.0, {{"OSTRUZIONIESTERNE", 40.0}});
        e.pareteEst = muro(e.bagno, "STR.Q01", "Est", 8.1, 2.7, {});
        // CONFINE holds the EDIFICIO id of what lies on the other side: here the cellar, in the
        // next wall the living room. The third partition has none and is marked only by the
        // orientation "Parete Interna".
        e.versoCantina = muro(e.soggiorno, "STR.Q02", "Nord", 6.0, 3.0, {{"PARETEINTERNA", true}, {"CONFINE", e.cantina}});
        e.versoVano = muro(e.camera, "STR.Q02", "Ovest", 9.0, 3.0, {{"PARETEINTERNA", true}, {"CONFINE", e.soggiorno}});
        e.pareteInterna = muro(e.bagno, "STR.Q02", "Parete Interna", 7.5, 2.5, {});
        // The door has the same kind 3 as the walls. What sets it apart is its structure, whose
        // TIPOLOGIA is "Porta".
        e.porta = muro(e.soggiorno, "POR.Q01", "Nord", 0.9, 2.1, {{"DESCRIZIONE", QStringLiteral("Porta d'ingresso")},
                                                                  {"COEFFICIENTEASSORBIMENTOSOLARE", 0.75}});
        // A floor has no height: DIMENSIONE is already the area, equal to the net area of its
        // room. TIPOSOLAIO is "1" for the floor below and "2" for the ceiling above.
        e.pavimento = Elemento("ELEMENTI", e.soggiorno, 4, "SOL.Q01", {{"DESCRIZIONE", QStringLiteral("Pavimento")},
                                                                       {"TIPOSOLAIO", QStringLiteral("1")}, {"DIMENSIONE", 20.0}});
        e.soffitto = Elemento("ELEMENTI", e.camera, 4, "SOL.Q01", {{"DESCRIZIONE", QStringLiteral("Soffitto")},
                                                                   {"TIPOSOLAIO", QStringLiteral("2")}, {"DIMENSIONE", 14.0}});
        // One set of values for both rooms, so the two windows differ only in their room, id and
        // order.
        const ValoriProva finestra = {{"DESCRIZIONE", QStringLiteral("Finestra")}, {"ORIENTAMENTO", QStringLiteral("Sud")},
                                      {"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}, {"FATTORETENDAGGI", 0.8}};
        e.finestra1 = Elemento("ELEMENTI", e.soggiorno, 5, "INF.Q01", finestra);
        e.finestra2 = Elemento("ELEMENTI", e.camera, 5, "INF.Q01", finestra);
        // PT.Q01 gets no row in PONTITERMICI. It is marked PTPERSONALE and carries its own
        // transmittance.
        e.ponte1 = Elemento("ELEMENTI", e.soggiorno, 6, "PT.Q01", {{"DESCRIZIONE", QStringLiteral("Pilastro d'angolo")},
                                                                   {"IDPARETE", 1}, {"LUNGHEZZAPONTE", 3.0},
                                                                   {"TRASMITTANZALINEICA", 0.125}, {"PTPERSONALE", true}});
        // This table is in the database of the municipal data and not in the working one, so Riga
        // cannot be used. The heading comes first because the PT.Q02 row needs its id as PADRE,
        // and only the heading says that the bridge is a balcony.
        const qint64 balconi = AggiungiRigaProva(liguria->DBISAMTableDATICOMUNI.database(), QStringLiteral("PONTITERMICI"),
                                                 {{"PADRE", 0}, {"DESCRIZIONEBREVE", QStringLiteral("PONTI TERMICI DI BALCONE")}});
        AggiungiRigaProva(liguria->DBISAMTableDATICOMUNI.database(), QStringLiteral("PONTITERMICI"),
                          {{"PADRE", balconi}, {"CODICE", QStringLiteral("PT.Q02")}});
        e.ponte2 = Elemento("ELEMENTI", e.soggiorno, 6, "PT.Q02", {{"DESCRIZIONE", QStringLiteral("Balcone")}, {"IDPARETE", 1},
                                                                   {"LUNGHEZZAPONTE", 4.5}, {"TRASMITTANZALINEICA", 0.6}});

        e.pareteCantina = Elemento("ELEMENTINON_RISC", e.cantina, 3, "STR.Q01",
                                   {{"DESCRIZIONE", QStringLiteral("Parete cantina")}, {"ORIENTAMENTO", QStringLiteral("Nord")},
                                    {"DIMENSIONE", 4.0}, {"ALTEZZA", 2.5}});
        // Same window type and size as in the rooms, but from the other element table.
        e.finestraCantina = Elemento("ELEMENTINON_RISC", e.cantina, 5, "INF.Q01",
                                     {{"DESCRIZIONE", QStringLiteral("Finestra")}, {"ORIENTAMENTO", QStringLiteral("Nord")},
                                      {"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}});
        // Its type INF.Q02 is found only in INFISSINON_RISC, while INF.Q01 is in INFISSI.
        e.lucernario = Elemento("ELEMENTINON_RISC", e.cantina, 5, "INF.Q02",
                                {{"DESCRIZIONE", QStringLiteral("Bocca di lupo")}, {"ORIENTAMENTO", QStringLiteral("Nord")},
                                 {"DIMENSIONE", 0.6}, {"ALTEZZA", 0.4}, {"EMISSIVITARADIAZIONIVETRI", 0.837}});

        // The id is kept for the layers. Elements refer to the same structure by its code.
        const qint64 laterizio = Riga("STRUTTUREV", {{"CODICE", QStringLiteral("STR.Q01")}, {"TIPOLOGIA", QStringLiteral("Parete")},
                                                     {"DESCRIZIONEBREVE", QStringLiteral("Muratura in laterizio")},
                                                     {"STRUTTURACALCOLATA", true}, {"TRASMITTANZA", 1.1}});
        // Naming std::pair in the first item gives the type to the others. MAT.Q01 comes twice, 15
        // and 120 thick, on the two sides of the block, so a layer cannot be told by its code
        // alone. ORDINE goes on from the elements' numbers: it rises from layer to layer but does
        // not start at 1.
        for (const auto &[codice, spessore] : {std::pair{"MAT.Q01", 15}, {"MUR.Q01", 250}, {"MAT.Q01", 120}})
            Riga("STRATISTRUTTUREV", {{"IDUNICOSTRUTTURA", laterizio}, {"ORDINE", ++ordineElementi},
                                      {"CODICESTRATO", QLatin1String(codice)}, {"SPESSORE", spessore}});
        // Not calculated and without layers: the transmittance is all there is to read.
        Riga("STRUTTUREV", {{"CODICE", QStringLiteral("STR.Q02")}, {"TIPOLOGIA", QStringLiteral("Parete")},
                            {"DESCRIZIONEBREVE", QStringLiteral("Tramezza")}, {"STRUTTURACALCOLATA", false}, {"TRASMITTANZA", 2.05}});
        Riga("STRUTTUREV", {{"CODICE", QStringLiteral("POR.Q01")}, {"TIPOLOGIA", QStringLiteral("Porta")},
                            {"DESCRIZIONEBREVE", QStringLiteral("Portoncino blindato")}, {"TRASMITTANZA", 2.4}});
        // The cellar wall's structure has a row of its own in the twin table, with the same code
        // and transmittance but no layers.
        Riga("STRUTTUREVNON_RISC", {{"CODICE", QStringLiteral("STR.Q01")}, {"TIPOLOGIA", QStringLiteral("Parete")},
                                    {"DESCRIZIONEBREVE", QStringLiteral("Muratura in laterizio")}, {"TRASMITTANZA", 1.1}});
        const qint64 solaio = Riga("STRUTTUREH", {{"CODICE", QStringLiteral("SOL.Q01")},
                                                  {"DESCRIZIONEBREVE", QStringLiteral("Solaio in laterocemento")},
                                                  {"STRUTTURACALCOLATA", true}, {"TRASMITTANZA", 1.5}});
        // The code of a layer may belong to any of three tables: MATERIALI, MURATURE or SOLAI.
        // SOL.Q02 is a layer from SOLAI, while SOL.Q01 above is the whole floor.
        for (const auto &[codice, spessore] : {std::pair{"SOL.Q02", 200}, {"MAT.Q02", 40}})
            Riga("STRATISTRUTTUREH", {{"IDUNICOSTRUTTURA", solaio}, {"ORDINE", ++ordineElementi},
                                      {"CODICESTRATO", QLatin1String(codice)}, {"SPESSORE", spessore}});
        Riga("MATERIALI", {{"TIPO", 1}, {"CODICE", QStringLiteral("MAT.Q01")}, {"DESCRIZIONEBREVE", QStringLiteral("Intonaco")},
                           {"DESCRIZIONEESTESA", QStringLiteral("Intonaco di calce e sabbia")}, {"CONDUTTIVITAUTILE", 0.8},
                           {"CALORESPECIFICO", 1000.0}, {"MASSAVOLUMICA", 1600.0}, {"RESISTENZAVAPORE", 10.0}});
        // Has no extended description and no vapour resistance, unlike MAT.Q01, so both a full and
        // a partly filled material are covered.
        Riga("MATERIALI", {{"TIPO", 1}, {"CODICE", QStringLiteral("MAT.Q02")}, {"DESCRIZIONEBREVE", QStringLiteral("Massetto")},
                           {"CONDUTTIVITAUTILE", 1.35}, {"CALORESPECIFICO", 1000.0}, {"MASSAVOLUMICA", 2000.0}});
        // The resistance is only in the 5 mm joint field, with the 12 mm one at zero. The SOLAI
        // row below has it in the 12 mm field.
        Riga("MURATURE", {{"TIPO", 1}, {"CODICE", QStringLiteral("MUR.Q01")}, {"DESCRIZIONEBREVE", QStringLiteral("Blocco forato")},
                          {"SPESSORE", 250}, {"RESISTENZAGIUNTO12MM", 0.0}, {"RESISTENZAGIUNTO5MM", 0.5},
                          {"CALORESPECIFICO", 840.0}, {"MASSAVOLUMICA", 800.0}});
        Riga("SOLAI", {{"TIPO", 1}, {"CODICE", QStringLiteral("SOL.Q02")}, {"DESCRIZIONEBREVE", QStringLiteral("Laterocemento 20")},
                       {"SPESSORE", 200}, {"RESISTENZAGIUNTO12MM", 0.4}, {"CALORESPECIFICO", 840.0}, {"MASSAVOLUMICA", 1100.0}});
        // With an area of 0 the type has no size of its own, and the size comes from the elements:
        // 1.2 × 1.4.
        Riga("INFISSI", {{"CODICE", QStringLiteral("INF.Q01")}, {"DESCRIZIONEBREVE", QStringLiteral("Finestra doppia")},
                         {"SUPERFICIEINFISSO", 0.0}, {"TIPOCALCOLOVETRO", 1}, {"TIPOCALCOLOTELAIO", 1},
                         {"TIPOVETRO", QStringLiteral("Doppio")}, {"EMISSIVITARADIAZIONIVETRI", 0.837},
                         {"TRASMISSIONESOLAREVETRO", 0.67}, {"COEFTRASMITTANZATELAIO", 1.8}, {"PERIMETROVETRO", 4.2},
                         {"TRASMITTANZADISTANZIAVETRO", 0.08}, {"RESISTENZAAGGIUNTIVATAPP", 0.15},
                         {"COEFTRASMITTANZAVETRO", 1.95}, {"CONDUTTIVITATERMICA", 2.25}});
        // This type does have an area, 0.24, which matches the 0.6 × 0.4 of the cellar's light
        // well.
        Riga("INFISSINON_RISC", {{"CODICE", QStringLiteral("INF.Q02")}, {"DESCRIZIONEBREVE", QStringLiteral("Vetro singolo")},
                                 {"SUPERFICIEINFISSO", 0.24}, {"SUPERFICIEVETRO", 0.15}, {"SUPERFICIEVETROEXT", 0.03},
                                 {"TIPOVETRO", QStringLiteral("Singolo")}, {"COEFTRASMITTANZAVETRO", 5.7},
                                 {"CONDUTTIVITATERMICA", 5.2}, {"COEFTRASMITTANZATELAIO", 2.2}});

        // 1.084 differs on purpose from the 1.1 of the structure row, so a test can tell which of
        // the two was exported. STR.Q02, POR.Q01 and INF.Q02 have no check row.
        RigaVerifica({{"CODICE", QStringLiteral("STR.Q01")}, {"TIPO", 3}, {"DESCRIZIONE", QStringLiteral("Muratura in laterizio")},
                      {"CALCOLATO", 1.084}});
        // SOL.Q01 has two rows with the same code and kind. Only the ending of the description,
        // "(sup.)" or "(inf.)", tells 1.52 from 1.38, and both differ from the 1.5 of the
        // structure.
        RigaVerifica({{"CODICE", QStringLiteral("SOL.Q01")}, {"TIPO", 4},
                      {"DESCRIZIONE", QStringLiteral("Solaio in laterocemento (sup.)")}, {"CALCOLATO", 1.52}});
        RigaVerifica({{"CODICE", QStringLiteral("SOL.Q01")}, {"TIPO", 4},
                      {"DESCRIZIONE", QStringLiteral("Solaio in laterocemento (inf.)")}, {"CALCOLATO", 1.38}});
        // Carries the window's size as well as its code, since one type may be used in several
        // sizes. The glass value 1.9 also differs from the 1.95 of the type.
        RigaVerifica({{"CODICE", QStringLiteral("INF.Q01")}, {"TIPO", 5}, {"DESCRIZIONE", QStringLiteral("Finestra doppia")},
                      {"CALCOLATO", 2.2}, {"CALCOLATOVETRO", 1.9}, {"LARGHEZZAINFISSO", 1.2}, {"ALTEZZAINFISSO", 1.4}});
        return e;
    }
    void ImpostaTabella(const char *tabella, qint64 id, ValoriProva valori) { ImpostaRiga(tabella, "IDUNICO", id, valori); }
    // For structures, materials and windows, whose ids CostruisciEdificio does not return.
    void ImpostaTabellaPerCodice(const char *tabella, const char *codice, ValoriProva valori)
    {
        ImpostaRiga(tabella, "CODICE", QLatin1String(codice), valori);
    }
    void ImpostaRiga(const char *tabella, const char *chiave, const QVariant &valore, ValoriProva valori)
    {
        db::Table t(Lavoro(), QLatin1String(tabella));
        t.open();
        // Without this stop the values would go to whatever row is current. ASSERT leaves only
        // this function, so the test itself goes on after the failure.
        ASSERT_TRUE(t.locate(QLatin1String(chiave), valore)) << tabella;
        progetto_certificato_prova::Imposta(t, valori);
    }

    // Counts elements of both tables and layers together. It is raised before use, so the first
    // number is 1, and it starts again in each test because googletest makes a new fixture object.
    int ordineElementi = 0;
};
