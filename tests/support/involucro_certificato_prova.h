#pragma once
// The envelope of the certificate fixture (progetto_certificato_prova.h and
// calcolo_certificato_prova.h) made complete as a certifier leaves it, for the tests of the
// envelope in the national XML: the site's data that the shading, sky flow and irradiation read,
// the layer items of the project's archives, a roof without layers, the windows' geometry with
// shutters and a double window, the elements' descriptions, absorption, shading angles and sunlit
// areas, a floor and a door towards the garage, internal walls, the bridge's group, the office's
// lighting, the zones' air changes and internal gains, and appendix D rows in the archives for
// the angles used. The appendix values are made up for the tests.

#include "common/months.h"
#include "support/calcolo_certificato_prova.h"

struct InvolucroCertificatoProva {
    qint64 copertura = 0;  // the studio's roof, an element of a structure without layers
    qint64 portaAutorimessa = 0, solaioAutorimessa = 0;
};

namespace involucro_certificato_prova {

// One row per month at the angle of an appendix D table, every column of every latitude the value.
inline void RigheAppendiceD(const db::DatabasePtr &archivi, const char *tabella, int angolo, double valore)
{
    db::Table t(archivi, QLatin1String(tabella));
    t.open();
    for (int mese = 1; mese <= 12; ++mese) {
        t.append();
        t.field(QStringLiteral("MESE")).setInteger(mese);
        t.field(QStringLiteral("ANGOLO")).setInteger(angolo);
        for (int lat = 36; lat <= 46; lat += 2)
            for (const char *g : {"S", "EO", "SEO", "NEO", "N"})
                t.field(QLatin1String(g) + QString::number(lat)).setDouble(valore);
        t.field(QStringLiteral("DIFFUSA")).setDouble(valore);
        t.post();
    }
}

// Sets the fields of every row of the table whose `campo` equals `valore`.
inline void ImpostaRighe(db::Table &t, const char *campo, const QVariant &valore, ValoriProva valori)
{
    for (t.first(); !t.eof(); t.next())
        if (t.field(QLatin1String(campo)).value() == valore)
            progetto_certificato_prova::Imposta(t, valori);
}

} // namespace involucro_certificato_prova

inline InvolucroCertificatoProva RiempiInvolucroCertificatoProva(Pratica &pratica, const ProgettoCertificatoProva &p,
                                                                 const CalcoloCertificatoProva &c)
{
    using namespace involucro_certificato_prova;
    using progetto_certificato_prova::Imposta;
    InvolucroCertificatoProva i;
    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);

    // the site: latitude 43° 46', outside surface coefficient, ground reflectance, the months'
    // whole-degree temperatures and vapour pressures the sky flow reads
    static constexpr double temperature[12] = {6, 7, 11, 14, 18, 22, 25, 25, 21, 16, 10, 7};
    static constexpr double pressioni[12] = {730, 760, 900, 1100, 1420, 1720, 1900, 1950, 1650, 1330, 1000, 800};
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    dati.edit();
    dati.field(QStringLiteral("LATITUDINEGRADI")).setInteger(43);
    dati.field(QStringLiteral("LATITUDINEPRIMI")).setInteger(46);
    dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).setDouble(25.0);
    dati.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).setDouble(0.2);
    for (size_t m = 0; m < 12; ++m) {
        dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(MesiAbbreviati[m])).setDouble(temperature[m]);
        dati.field(QStringLiteral("PRESSIONE") + QLatin1String(MesiAbbreviati[m])).setDouble(pressioni[m]);
    }
    dati.post();

    // the layer items of the project's archives, and the layers coded after them
    const auto voce = [&](const char *tabella, const char *codice, const char *descrizione, ValoriProva valori) {
        db::Table voci(lavoro, QLatin1String(tabella));
        voci.open();
        AggiungiRigaProva(voci, {{"TIPO", 1}, {"CODICE", QLatin1String(codice)},
                                 {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)}});
        Imposta(voci, valori);
    };
    voce("MATERIALI", "MAT.010", "Intonaco di calce e gesso", {{"CONDUTTIVITAUTILE", 0.7}});
    voce("MATERIALI", "MAT.120", "Polistirene espanso sinterizzato (EPS)", {{"CONDUTTIVITAUTILE", 0.035}});
    voce("MATERIALI", "MAT.200", "Piastrelle in ceramica", {{"CONDUTTIVITAUTILE", 1.3}});
    voce("MATERIALI", "MAT.210", "Massetto in calcestruzzo", {{"CONDUTTIVITAUTILE", 1.4}});
    voce("MURATURE", "MUR.030", "Blocco in laterizio alveolato 300 mm",
         {{"RESISTENZAGIUNTO5MM", 0.8333}, {"MAGGIORAZIONE", 5.0}});
    voce("MURATURE", "MUR.008", "Forato in laterizio 80 mm", {{"RESISTENZAGIUNTO5MM", 0.2}, {"MAGGIORAZIONE", 2.5}});
    voce("SOLAI", "SOL.020", "Solaio in laterocemento 200 mm", {{"RESISTENZAGIUNTO12MM", 0.303}});
    for (const char *tabella : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"}) {
        db::Table strati(lavoro, QLatin1String(tabella));
        strati.open();
        for (const auto &[vecchio, nuovo] : {std::pair{"INT001", "MAT.010"}, std::pair{"LAT030", "MUR.030"},
                                             std::pair{"EPS100", "MAT.120"}, std::pair{"LAT080", "MUR.008"},
                                             std::pair{"PAV001", "MAT.200"}, std::pair{"MAS050", "MAT.210"},
                                             std::pair{"LAT200", "SOL.020"}})
            ImpostaRighe(strati, "CODICESTRATO", QLatin1String(vecchio), {{"CODICESTRATO", QLatin1String(nuovo)}});
        // the insulation carries its own resistance; the others are taken from their items
        ImpostaRighe(strati, "CODICESTRATO", QStringLiteral("MAT.120"), {{"RESISTENZATERMICA", 2.8571}});
    }

    // the archive items coded as the program codes them (walls "STR.", floors "SOL.", windows
    // "INF."), in their tables and in the elements
    const std::tuple<const char *, const char *, const char *> codici[] = {
        {"STRUTTUREV", "PE01", "STR.001"}, {"STRUTTUREV", "PI01", "STR.002"}, {"STRUTTUREH", "SO01", "SOL.001"},
        {"INFISSI", "FI01", "INF.001"},    {"INFISSI", "PF01", "INF.002"},    {"PONTITERMICI", "PT01", "PTE.001"}};
    for (const auto &[tabella, vecchio, nuovo] : codici) {
        db::Table voci(lavoro, QLatin1String(tabella));
        voci.open();
        ImpostaRighe(voci, "CODICE", QLatin1String(vecchio), {{"CODICE", QLatin1String(nuovo)}});
        db::Table elementi(lavoro, QStringLiteral("ELEMENTI"));
        elementi.open();
        ImpostaRighe(elementi, "CODICESTRUTTURA", QLatin1String(vecchio), {{"CODICESTRUTTURA", QLatin1String(nuovo)}});
    }

    // the structures: the wall calculated from its layers, a roof of declared values without layers
    db::Table struttureV(lavoro, QStringLiteral("STRUTTUREV"));
    struttureV.open();
    ImpostaRighe(struttureV, "CODICE", QStringLiteral("STR.001"),
                 {{"STRUTTURACALCOLATA", true}, {"SPESSORE", 430}, {"RESISTENZA", 3.571}, {"CMUNITARIA", 58.4},
                  {"FOMBREGGIATURA_VCELESTE", 1.0}, {"MASSASUPERFICIALE", 285.0}});
    ImpostaRighe(struttureV, "CODICE", QStringLiteral("STR.002"),
                 {{"STRUTTURACALCOLATA", true}, {"SPESSORE", 110}, {"RESISTENZA", 0.69}, {"CMUNITARIA", 41.2}});
    db::Table struttureH(lavoro, QStringLiteral("STRUTTUREH"));
    struttureH.open();
    ImpostaRighe(struttureH, "CODICE", QStringLiteral("SOL.001"),
                 {{"SPESSORE", 270}, {"RESISTENZA", 2.222}, {"CMUNITARIA", 72.5}, {"FOMBREGGIATURA_VCELESTE", 1.0}});
    AggiungiRigaProva(struttureH, {{"CODICE", QStringLiteral("SOL.002")},
                                   {"DESCRIZIONEBREVE", QStringLiteral("Copertura in legno ventilata")},
                                   {"TRASMITTANZA", 0.24}, {"RESISTENZA", 4.167}, {"SPESSORE", 300},
                                   {"MASSASUPERFICIALE", 360.0}, {"CMUNITARIA", 24.6}, {"FOMBREGGIATURA_VCELESTE", 0.95}});

    // the windows: PVC with shutters and low-e glazing; a wooden double French window
    db::Table infissi(lavoro, QStringLiteral("INFISSI"));
    infissi.open();
    ImpostaRighe(infissi, "CODICE", QStringLiteral("INF.001"),
                 {{"SUPERFICIEVETRO", 1.12}, {"PERIMETROVETRO", 4.4}, {"SUPERFICIETELAIO", 0.56},
                  {"SUPERFICIEINFISSO", 1.68}, {"INFISSOCALCOLATO", true}, {"CONSIDERATAPPARELLE", true},
                  {"ORETAPPARELLE", 12}, {"RESISTENZAAGGIUNTIVATAPP", 0.24}, {"TIPOCALCOLOTELAIO", 1},
                  {"EMISSIVITARADIAZIONIVETRI", 0.837}, {"FOMBREGGIATURA_VCELESTE", 0.9}, {"MATERIALETELAIO", 6},
                  {"COEFTRASMITTANZAVETRO", 1.1}, {"COEFTRASMITTANZATELAIO", 1.3}, {"TRASMITTANZADISTANZIAVETRO", 0.06},
                  {"TIPOVETRO", QStringLiteral("Doppio basso emissivo")}});
    ImpostaRighe(infissi, "CODICE", QStringLiteral("INF.002"),
                 {{"SUPERFICIEVETRO", 2.05}, {"PERIMETROVETRO", 8.2}, {"SUPERFICIETELAIO", 0.83},
                  {"SUPERFICIEINFISSO", 2.88}, {"INFISSOCALCOLATO", true}, {"TIPOCALCOLOTELAIO", 3},
                  {"EMISSIVITARADIAZIONIVETRI", 0.837}, {"FOMBREGGIATURA_VCELESTE", 1.0}, {"MATERIALETELAIO", 1},
                  {"COEFTRASMITTANZAVETRO", 2.8}, {"COEFTRASMITTANZATELAIO", 1.8}, {"INFISSODOPPIO", true},
                  {"SUPERFICIEVETROEXT", 2.1}, {"PERIMETROVETROEXT", 8.4}, {"SUPERFICIETELAIOEXT", 0.78},
                  {"TRASMITTANZATOTALEINFISSOEXT", 2.9}, {"TIPOVETRO", QString()}});

    // the bridge in its group of intermediate floors
    db::Table ponti(lavoro, QStringLiteral("PONTITERMICI"));
    ponti.open();
    const qint64 gruppo = AggiungiRigaProva(ponti, {{"TIPO", 0}, {"DESCRIZIONEBREVE", QStringLiteral("SOLAIO INTERMEDIO")}});
    ImpostaRighe(ponti, "CODICE", QStringLiteral("PTE.001"), {{"PADRE", gruppo}});

    // the elements: descriptions, absorption, shading and sunlit areas; the living room's floor
    // over the garage, the bedroom's partition oriented "Parete Interna", the studio's roof and
    // its partition towards the flat
    db::Table elementi(lavoro, QStringLiteral("ELEMENTI"));
    elementi.open();
    const auto modifica = [&](qint64 vano, int ordine, ValoriProva valori) {
        if (elementi.locate(QStringLiteral("IDVANO;ORDINE"), {vano, ordine}))
            Imposta(elementi, valori);
    };
    modifica(p.vani[0], 1, {{"DESCRIZIONE", QStringLiteral("Parete sud")}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6},
             {"OSTRUZIONIESTERNE", 20.0}, {"AREAEFFETTIVASOLEGGIATA", 0.127}, {"TILT", 90},
             {"FOMBREGGIATURA_VCELESTE", 0.92}});
    modifica(p.vani[0], 2, {{"DESCRIZIONE", QStringLiteral("Portafinestra sud")}, {"OSTRUZIONIESTERNE", 20.0},
             {"AGGETTIORIZZONTALI", 30.0}, {"AREAEFFETTIVASOLEGGIATA", 1.23},
             {"TRASMISSIONESOLARETOTALE", 0.6}, {"FOMBREGGIATURA_VCELESTE", 0.85}, {"TILT", 90}});
    modifica(p.vani[0], 3, {{"DESCRIZIONE", QStringLiteral("Ponte termico solaio")}, {"TRASMITTANZALINEICA", 0.12}});
    modifica(p.vani[0], 4, {{"DESCRIZIONE", QStringLiteral("Solaio su autorimessa")}, {"PARETEINTERNA", true},
             {"CONFINE", p.autorimessa}, {"TIPOSOLAIO", QStringLiteral("1")}});
    modifica(p.vani[1], 1, {{"DESCRIZIONE", QStringLiteral("Parete nord")}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6},
             {"AREAEFFETTIVASOLEGGIATA", 0.091}, {"TILT", 90}, {"FOMBREGGIATURA_VCELESTE", 1.0}});
    modifica(p.vani[1], 2, {{"DESCRIZIONE", QStringLiteral("Finestra nord")}, {"AREAEFFETTIVASOLEGGIATA", 0.74},
             {"TRASMISSIONESOLARETOTALE", 0.5}, {"FATTORETENDAGGI", 0.7},
             {"FOMBREGGIATURA_VCELESTE", 1.0}, {"TILT", 90}});
    modifica(p.vani[1], 3, {{"DESCRIZIONE", QStringLiteral("Tramezzo")}, {"ORIENTAMENTO", QStringLiteral("Parete Interna")}});
    modifica(p.vani[2], 1, {{"DESCRIZIONE", QStringLiteral("Parete est")}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.3},
             {"AREAEFFETTIVASOLEGGIATA", 0.054}, {"TILT", 90}, {"FOMBREGGIATURA_VCELESTE", 1.0}});
    modifica(p.vani[2], 2, {{"DESCRIZIONE", QStringLiteral("Finestra est")}, {"AREAEFFETTIVASOLEGGIATA", 0.62},
             {"TRASMISSIONESOLARETOTALE", 0.5}, {"TILT", 90}, {"FOMBREGGIATURA_VCELESTE", 1.0}});
    const auto elemento = [&](qint64 vano, int ordine, ValoriProva valori) {
        elementi.append();
        elementi.field(QStringLiteral("IDVANO")).setInteger(vano);
        elementi.field(QStringLiteral("ORDINE")).setInteger(ordine);
        for (const auto &[campo, v] : valori)
            elementi.field(QLatin1String(campo)).setValue(v);
        elementi.post();
        return elementi.field(QStringLiteral("IDUNICO")).asInteger();
    };
    i.copertura = elemento(p.vani[2], 3,
                           {{"TIPO", 4}, {"CODICESTRUTTURA", QStringLiteral("SOL.002")},
                            {"DESCRIZIONE", QStringLiteral("Copertura inclinata")}, {"DIMENSIONE", 40.0},
                            {"TIPOSOLAIO", QStringLiteral("4")}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.9},
                            {"AREAEFFETTIVASOLEGGIATA", 0.346}, {"TILT", 20}, {"FOMBREGGIATURA_VCELESTE", 1.0}});
    elemento(p.vani[2], 4,
             {{"TIPO", 3}, {"CODICESTRUTTURA", QStringLiteral("STR.002")}, {"DESCRIZIONE", QStringLiteral("Parete verso l'appartamento")},
              {"DIMENSIONE", 4.0}, {"ALTEZZA", 3.0}, {"PARETEINTERNA", true}, {"CONFINE", p.zonaAbitazione}});
    elemento(p.vani[2], 5,
             {{"TIPO", 3}, {"CODICESTRUTTURA", QStringLiteral("STR.002")}, {"DESCRIZIONE", QStringLiteral("Parete verso il vano scala")},
              {"DIMENSIONE", 3.5}, {"ALTEZZA", 3.0}, {"PARETEINTERNA", true}, {"CONFINE", c.vanoScala}});
    i.portaAutorimessa = elemento(p.vani[0], 5,
                                  {{"TIPO", 5}, {"CODICESTRUTTURA", QStringLiteral("INF.002")},
                                   {"DESCRIZIONE", QStringLiteral("Porta verso l'autorimessa")}, {"DIMENSIONE", 0.9},
                                   {"ALTEZZA", 2.1}, {"PARETEINTERNA", true}, {"CONFINE", p.autorimessa}});
    elementi.locate(QStringLiteral("IDVANO;ORDINE"), {p.vani[0], 4});
    i.solaioAutorimessa = elementi.field(QStringLiteral("IDUNICO")).asInteger();

    // the zones' air changes and internal gains; cooling zone by zone, the office only; hot water
    // for the flat only
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    albero.locate(QStringLiteral("IDUNICO"), p.zonaAbitazione);
    Imposta(albero, {{"TASSORICAMBIOARIA", 0.5}, {"APPORTIINTERNI", 400.0}, {"ZONACONRFC", false}});
    albero.locate(QStringLiteral("IDUNICO"), p.zonaUffici);
    Imposta(albero, {{"TASSORICAMBIOARIA", 1.2}, {"APPORTIINTERNI", 600.0}, {"ZONACONRFC", true}, {"ZONACONACS", false}});
    albero.locate(QStringLiteral("IDUNICO"), p.impianto);
    Imposta(albero, {{"TIPOGENERAZIONERFC", 3}});
    albero.locate(QStringLiteral("IDUNICO"), p.zonaAbitazione);

    // the rooms' lighting (each room has its row): the studio's is written, the flat's is residential
    db::Table illuminazione(lavoro, QStringLiteral("ILLUMINAZIONE"));
    illuminazione.open();
    for (const auto &[vano, potenza, luce] : {std::tuple{p.vani[2], 320.0, 1.0}, std::tuple{p.vani[0], 180.0, 0.8}})
        ImpostaRighe(illuminazione, "IDVANO", vano, {{"POTENZAAPPARECCHI", potenza}, {"FATTORELUCEDIURNA", luce}});

    // the appendix D rows of the angles used: obstructions of 20°, overhangs of 30°
    if (const db::DatabasePtr archivi = pratica.DBISAMTableAPPENDICED1.database()) {
        RigheAppendiceD(archivi, "APPENDICED1", 20, 0.86);
        RigheAppendiceD(archivi, "APPENDICED2", 30, 0.91);
    }
    return i;
}
