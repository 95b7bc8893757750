// "ZONE.CALCOLI": ventilation, regulation and emission of each zone, with its result table.

#include "documents/templates/tabelle_lavoro.h"
#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "project/document/pratica.h"

namespace {

// The position is the code: TestoTerminaleEmissione reads entry codice - 1, so code 1 gives
// "Termoconvettori" and code 20 the last text. An entry put in or moved shifts the text of the
// codes after it, and the bound of 20 there must follow the length of this list.
constexpr const char *kTerminali[] = {
    "Termoconvettori",
    "Ventilconvettori (Tmedia acqua = 45°C)",
    "Bocchette in sistemi ad aria calda",
    "Radiatori su parete esterna isolata",
    "Radiatori su parete esterna isolata e riflettente",
    "Radiatori su parete esterna non isolata",
    "Radiatori su parete interna",
    "Pannelli isolati annegati a pavimento",
    "Pannelli annegati a pavimento",
    "Pannelli annegati a soffitto",
    "Pannelli a parete",
    "Generatore d'aria calda singolo a basamento o pensile",
    "Aerotermi ad acqua",
    "Generatore d'aria calda singolo pensile a condensazione",
    "Strisce radianti ad acqua, a vapore, a fuoco diretto",
    "Riscaldatori ad infrarossi",
    "Pannelli isolati annegati a pavimento (disaccoppiati termicamente)",
    "Pannelli annegati a pavimento (disaccoppiati termicamente)",
    "Pannelli annegati a soffitto (disaccoppiati termicamente)",
    "Pannelli a parete (disaccoppiati termicamente)",
};

// Every row an item, duplicates kept; once the list holds something, each row adds its
// separator, also one that brings no text.
void AggiungiVoce(TestoComposto &lista, const TestoComposto &voce)
{
    // The test looks at the text gathered so far, not at the row: the rows "", "A", "", "B" give
    // "A, , B", with nothing for the empty row that came first.
    if (!lista.isEmpty())
        lista << ", ";
    lista << voce;
}

TestoComposto Sottotitolo(const char *titolo)
{
    return TestoComposto("<UNDERLINE>") << titolo << "</UNDERLINE>" << kAcapo;
}

// Reads the zone from the row where its table stands, and moves the servizi table: on return that
// one keeps the range of this zone, at its end.
TestoComposto BloccoZona(db::Table &zona, db::Table &servizi)
{
    const auto n15 = [&](const char *campo) { return Numero15(zona.field(QLatin1String(campo))); };
    TestoComposto b("<UNDERLINE><BOLD>ZONA: ");
    // The description is typed by the user, so it goes in as data while the tags around it stay
    // program text.
    b.dato(zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString()) << "</BOLD></UNDERLINE>" << kAcapo << kAcapo;
    b << Sottotitolo("Ventilazione naturale (UNI/TS 11300-1 12)") << "Numero ricambi d'aria: "
      << n15("TASSORICAMBIOARIA") << " vol/h" << kAcapo << "Portata minima di progetto di aria esterna: "
      << n15("VENTILAZIONENATURALE") << " mc/s" << kAcapo;
    // The mechanical ventilation lines appear just for zones with the flag set; the natural
    // ventilation lines above are written in both cases.
    if (zona.field(QStringLiteral("VENTILAZIONEMECC_PRESENTE")).asBool())
        b << Sottotitolo("Ventilazione meccanica (UNI/TS 11300-1 12)") << "Ore di accensione: "
          << TestoCampo(zona.field(QStringLiteral("VENTILAZIONEMECC_ORE"))) << kAcapo
          << "Efficienza recuperatore di calore: " << n15("VENTILAZIONEMECC_EFFICIENZA") << kAcapo
          << "Portata d'aria dell'impianto: " << n15("VENTILAZIONEMECC_PORTATA") << " m³/h" << kAcapo;
    b << Sottotitolo("Coefficiente di dispersione termica per ventilazione  (UNI/TS 11300-1)")
      << "Dispersione a volume: " << n15("VENTILAZIONE_COEFFICIENTE") << " W/m³" << kAcapo;

    const qint64 id = zona.field(QStringLiteral("IDUNICO")).asInteger();
    TestoComposto regolazione, prodotto, terminali;
    // The same value at both ends keeps the loop to the rows of this zone. The next zone sets its
    // own range, so one open table serves them all.
    servizi.setRange({id}, {id});
    for (servizi.first(); !servizi.eof(); servizi.next()) {
        AggiungiVoce(regolazione, Dato(servizi.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString()));
        AggiungiVoce(prodotto, Dato(servizi.field(QStringLiteral("TIPOPRODOTTO")).asString()));
        // A code outside 1 to 20 brings an empty text here, which still costs a separator once the
        // list holds something.
        AggiungiVoce(terminali, TestoTerminaleEmissione(servizi.field(QStringLiteral("TIPOEMISSIONE")).asInteger()));
    }
    b << Sottotitolo("Rendimento di regolazione (UNI/TS 11300-2)") << "Sistema di regolazione: " << regolazione
      << kAcapo << "Tipologia di prodotto: " << prodotto << kAcapo
      << Sottotitolo("Rendimento di emissione (UNI/TS 11300-2)") << "Terminale di erogazione: " << terminali << kAcapo;
    // Written as program text, so that the placeholder search can find it: zone 7 leaves
    // "$TABELLA.CALCOLIZONE.7$" for its table.
    b << kAcapo << "$TABELLA.CALCOLIZONE." << QString::number(id) << "$" << kAcapo
      << "<ITALIC>Per i dettagli mensili si rimanda alla lettura delle schede allegate.</ITALIC>";
    return b;
}

} // namespace

QString TestoTerminaleEmissione(qint64 codice)
{
    // The range check comes before the index, which has no other guard. The texts are read as
    // UTF-8 because of signs such as the degree in entry 2.
    return codice >= 1 && codice <= 20 ? QString::fromUtf8(kTerminali[codice - 1]) : QString();
}

TestoComposto TestoZoneCalcoli(Pratica &p)
{
    // IDUNICO settles the order of zones with the same ORDINE, so that the blocks come out alike
    // at each run.
    CopiaLavoro zone(p, QStringLiteral("QVNFSK_"),
                     QStringLiteral("SELECT * FROM EDIFICIO WHERE TIPO = :TIPO ORDER BY ORDINE, IDUNICO"),
                     {{QStringLiteral("TIPO"), 1}});
    db::Table servizi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
    servizi.open();
    std::vector<TestoComposto> blocchi;
    db::Table &t = zone.tabella();
    for (t.first(); !t.eof(); t.next())
        blocchi.push_back(BloccoZona(t, servizi));
    // A block ends without a line break, so two breaks leave one blank line between zones; with no
    // zones the text is empty.
    return TestoComposto::Unisci(blocchi, kAcapo + kAcapo);
}
