// The plant parts of the calculation data for the certificate fixture with a complete plant (its
// heating, cooling and hot-water services with storage, air handling, solar collectors, pipes and
// ducts, the photovoltaic field and the lift), formats 3, 4 and 5, against their reviewed copies;
// formats 3 and 5 against the public schemas of the complete file (v2.0.0 and v5.0.0), through a
// test schema that declares the parts as the public one does inside `impianto` and `fabbricato`
// (its own definitions, copied from it as they stand). Writing them changes no project table and
// leaves no table in memory.

#include "certificates/xml/plants/accumulo_ausiliari.h"
#include "certificates/xml/plants/distribuzione.h"
#include "certificates/xml/plants/fotovoltaico_trasporto.h"
#include "certificates/xml/plants/uta_solare.h"
#include "../file_prova.h"
#include "../impianto_fixture.h"
#include "../schema_prova.h"

namespace {

using calcolo_certificato_prova::kAnno;
using calcolo_certificato_prova::kEstate;
using calcolo_certificato_prova::kInverno;
using calcolo_certificato_prova::Ripartisci;

// Builds the test schema by cutting the definition of each plant part out of the public schema and
// placing it in a small `impianti` root. The parts of one service go inside `impianto`, while
// transport and photovoltaics follow as its siblings. With trasporto false the transport slot
// stays blank.
QString SchemaImpianti(const QTemporaryDir &cartella, const char *pubblico, bool trasporto)
{
    const QString testo =
        QString::fromUtf8(LeggiFileProva(DatiProvaXML(QStringLiteral("schemas/") + QLatin1String(pubblico))));
    QStringList parti;
    // The order matters twice: an xs:sequence accepts its elements in this order only, so it must
    // match the calls in Impianti, and "trasporto" has to be last for takeLast below.
    for (const char *nome : {"accumulo", "UTA", "solareTermico", "distribuzione", "ausiliariElettrici", "trasporto"}) {
        if (!trasporto && QLatin1String(nome) == QLatin1String("trasporto"))
            continue;
        parti << DefinizioneElemento(testo, QLatin1String(nome));
        // A definition that isn't found is reported by name, and the loop goes on to check the
        // remaining ones.
        EXPECT_FALSE(parti.last().isEmpty()) << nome;
    }
    // Taking transport off the list leaves the five parts that belong inside `impianto`.
    const QString trasportoDef = trasporto ? parti.takeLast() : QString();
    // The two texts are passed to a single arg call, which fills %1 and %2 in one pass, so a
    // percent sign within the copied definitions is not taken for a placeholder.
    return SchemaConPubblico(cartella, pubblico, QStringLiteral(R"(	<xs:element name="impianti">
		<xs:complexType>
			<xs:sequence>
				<xs:element name="impianto" maxOccurs="unbounded">
					<xs:complexType>
						<xs:sequence>
%1
						</xs:sequence>
					</xs:complexType>
				</xs:element>
%2
				<xs:element name="fotovoltaico" type="typeFotovoltaico"/>
			</xs:sequence>
		</xs:complexType>
	</xs:element>)")
                                                          .arg(parti.join(u'\n'), trasportoDef));
}

// SetUp completes the fixture's plant and stores made-up results for it. Impianti then writes the
// parts for a format, Salva compares the saved file with its reviewed copy, and Conforme validates
// that file. Changing an input or a result in RiempiImpianto can therefore alter the output of
// several formats at once, and their copies with it.
class ImpiantiFileTest : public ImpiantoTest {
protected:
    void SetUp() override
    {
        // The base has to go first, because RiempiImpianto uses the project, the context and the
        // tables it prepares.
        ImpiantoTest::SetUp();
        RiempiImpianto();
    }

    // The plant of the fixture made complete, and its results.
    void RiempiImpianto()
    {
        const qint64 p = progetto.impianto;
        // The three stores are described in different ways: heating by surface, insulation and
        // conductivity, hot water by the single coefficient 1.8, and cooling by surface,
        // insulation and conductivity with temperatures of its own. The zone of the heating store
        // is set, while that of the hot-water store is 0, so both cases are met.
        Imposta({{"METODO_ETAD", 1}, {"METODO_ETADW", 1}, {"RFC_QLD_APPENDICEA", true}, {"DIST_ARIA_PRESENTE", true},
                 {"RSC_UTA", true}, {"RFC_UTA", true}, {"RSC_UTA_CONRECUPERO", true},
                 {"RSC_UTA_ETA_NOM_RECUPERATORE", 0.68}, {"HUM_TIPOUMIDIFCAZIONE", 2},
                 {"ACCUMULATORERSC", true}, {"ACCUMULATORERSCCALCOLATO", true}, {"ACCUMULATORERSCSUPERFICIE", 2.0},
                 {"ACCUMULATORERSCISOLANTE", 0.05}, {"ACCUMULATORERSCCONDUTTIVITA", 0.04}, {"RSCTEMPERATURACALDA", 60},
                 {"ACCUMULATOREVOLUME", 300.0}, {"ACCUMULO_RSC_ZONA", progetto.zonaAbitazione},
                 {"ACCUMULATOREACS", true}, {"ACCUMULATOREACSKBOLL", 1.8}, {"ACSTEMPERATURACALDA", 55},
                 {"ACCUMULATOREVOLUMEACS", 200.0}, {"ACCUMULO_ACS_ZONA", 0},
                 {"ACCUMULATORERFC", true}, {"ACCUMULATORERFCSUPERFICIE", 4.0}, {"ACCUMULATORERFCISOLANTE", 0.04},
                 {"ACCUMULATORERFCCONDUTTIVITA", 0.035}, {"RFC_TMEDIA_ACCUMULO", 7.0},
                 {"RFCTEMPERATURAAMBIENTEACC", 24.0}});
        db::Table &dati = pratica->DBISAMTableDATI;
        dati.first();
        progetto_certificato_prova::Imposta(dati, {{"ADDUTTANZAEXTSTRUTTURE", 25.0}});
        // The plant serves two zones with powers of 6 and 4, the same 0.6 and 0.4 used below to
        // share out the zone results.
        for (const auto &[zona, potenza] : {std::pair{progetto.zonaAbitazione, 6.0}, std::pair{progetto.zonaUffici, 4.0}})
            Aggiungi("IMPIANTIPERZONA", {{"IDZONA", zona}, {"IDIMPIANTO", p}, {"POTENZATERMICA_PRG", potenza}});

        // pipes of the heating and cooling circuit and of the hot water, with the temperatures around them
        const qint64 montante = Tubazione(1, {{"TRASMITTANZA", 0.238}, {"LUNGHEZZA", 24.5}, {"SPESSORE1", 0.02},
                                              {"TMANDATAPRG", 70.0}, {"TRITORNOPRG", 55.0}, {"ESPONENTETERMINALI", 1.3},
                                              {"TMANDATAPRG_RFC", 7.0}, {"TRITORNOPRG_RFC", 12.0}});
        // This pipe is marked RETEUTENZA and gets no thickness, unlike the riser above.
        const qint64 rete = Tubazione(1, {{"RETEUTENZA", true}, {"TRASMITTANZA", 0.31}, {"LUNGHEZZA", 38.0},
                                          {"TMANDATAPRG", 60.0}, {"TRITORNOPRG", 50.0}, {"ESPONENTETERMINALI", 1.3},
                                          {"TMANDATAPRG_RFC", 7.0}, {"TRITORNOPRG_RFC", 12.0}});
        // The hot-water pipe carries the plant's id in IDZONA, and its thickness goes in SPESSORE2
        // instead of SPESSORE1.
        const qint64 acs = Tubazione(2, {{"IDZONA", p}, {"TRASMITTANZA", 0.2}, {"LUNGHEZZA", 15.0}, {"SPESSORE2", 0.013}});
        // One temperature for each month, January first, matching the order of MesiAbbreviati.
        static constexpr double garage[12] = {9.8, 10.6, 12.4, 14.5, 17.6, 20.4, 22.3, 22.1, 19.8, 16.3, 13.0, 10.5};
        db::Table tubazioni(Lavoro(), QStringLiteral("TUBAZIONI"));
        tubazioni.open();
        for (const qint64 id : {montante, rete, acs}) {
            ASSERT_TRUE(tubazioni.locate(QStringLiteral("IDUNICO"), id));
            // One edit and post covers the 24 monthly fields of a pipe.
            tubazioni.edit();
            for (size_t m = 0; m < 12; ++m) {
                const QLatin1String mese(MesiAbbreviati[m]);
                // The RETEUTENZA pipe has a constant 20 around it for heating and 26 for cooling.
                // The other two follow the garage, with 2 degrees more for cooling: January is 9.8
                // and 11.8.
                tubazioni.field(QStringLiteral("TEMPERATURA_") + mese).setDouble(id == rete ? 20.0 : garage[m]);
                tubazioni.field(QStringLiteral("TEMPERATURARFC_") + mese).setDouble(id == rete ? 26.0 : garage[m] + 2);
            }
            tubazioni.post();
        }
        // the air-handling unit's ducts: a return duct of no length and an insulated supply duct
        const qint64 radice = Aggiungi("CONDOTTEARIA", {{"TIPOCONDOTTA", QStringLiteral("0")}, {"IDIMPIANTO", p},
                                                        {"IDZONA", -1}, {"PADRE", 0}, {"ORDINE", 1}});
        // The ducts point to the root row through PADRE, so the root must be added first to have
        // its id. Here the inner and outer diameters are equal and the length is 0: a duct with
        // neither wall nor extent.
        Aggiungi("CONDOTTEARIA", {{"TIPOCONDOTTA", QStringLiteral("1")}, {"IDIMPIANTO", p}, {"IDZONA", -1},
                                  {"PADRE", radice}, {"ORDINE", 1}, {"DIAMETROESTERNO", 0.3}, {"DIAMETROINTERNO", 0.3},
                                  {"LUNGHEZZA", 0.0}, {"PORTATAARIA", 450.0}, {"T_ZONASERVITA", 20.0},
                                  {"UBICAZIONE", QStringLiteral("4")}});
        // The insulated duct has a wall of (0.35 - 0.3) / 2 = 0.025 between its two diameters.
        Aggiungi("CONDOTTEARIA", {{"TIPOCONDOTTA", QStringLiteral("2")}, {"IDIMPIANTO", p}, {"IDZONA", -1},
                                  {"PADRE", radice}, {"ORDINE", 2}, {"DIAMETROESTERNO", 0.35}, {"DIAMETROINTERNO", 0.3},
                                  {"UISOLANTE", 0.04}, {"LUNGHEZZA", 18.0}, {"UBICAZIONE", QStringLiteral("1")}});

        // a solar collector for heating and hot water; the panels of the fixture's photovoltaics; the lift
        solare = Aggiungi("GENERATORE", {{"TIPOGENERATORE", QStringLiteral("SOLARE TERMICO")}, {"SERVIZIO_RSC", true},
                                         {"SERVIZIO_ACS", true}, {"IDIMPIANTO", p}, {"ORDINE", 10}, {"METODO_SOLARE", 2},
                                         {"ST_SUPERFICIE", 4.6}, {"ST_TIPOCOLLETTORE", 2}, {"ST_TIPOCIRCOLAZIONE", 2},
                                         {"ST_VOLUMEACCUMULO", 300.0}, {"INCLINAZIONE", 35}, {"AZIMUT", 0}});
        db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
        g.open();
        // Moves to the fixture's photovoltaic generator; without this Imposta could change another
        // generator, such as the solar collector just added.
        ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), progetto.fotovoltaico));
        progetto_certificato_prova::Imposta(g, {{"FV_SUPERFICIE", 16.5}, {"INCLINAZIONE", 30}, {"AZIMUT", -10},
                                                {"FV_FATTOREPOTENZA", 0.15}});
        // Just three fields are given, and the rest of the lift's row stays as the fixture made
        // it.
        db::Table t(Lavoro(), QStringLiteral("TRASPORTO"));
        t.open();
        progetto_certificato_prova::Imposta(t, {{"TIPOTRASPORTO", QStringLiteral("1")},
                                                {"TIPOLOGIAIMPIANTO", QStringLiteral("1")}, {"CORSAIMPIANTO", 9.6}});

        // the results of the plant, its zones and its solar collector, and the building's photovoltaics
        const auto h = [&](qint64 voce, int ordine, double annuo, const std::array<double, 12> &quote, qint64 imp = 0) {
            RigaH(voce, ordine, annuo, Ripartisci(annuo, quote), imp ? imp : p);
        };
        // Cooling rows are all stored under -2 with the summer shares, so order and total are
        // enough.
        const auto c = [&](int ordine, double annuo) { RigaC(-2, ordine, annuo, Ripartisci(annuo, kEstate)); };
        // Heating results of the plant, spread over the winter shares. The row with ordine 20 has
        // 150, which the zone rows below must add up to.
        for (const auto &[ordine, annuo] : {std::pair{15, 8400.0}, std::pair{16, 420.0}, std::pair{18, 8820.0},
                                            std::pair{20, 150.0}, std::pair{-6, 180.0}, std::pair{71, 640.0},
                                            std::pair{150, 115.0}, std::pair{218, 420.0}})
            h(-2, ordine, annuo, kInverno);
        // These plant results run through the whole year. Some ordine values are negative and are
        // keys in their own right: 23 and -23 are two separate rows.
        for (const auto &[ordine, annuo] : {std::pair{22, 2090.0}, std::pair{23, 35.0}, std::pair{-23, 20.0},
                                            std::pair{116, 69.47}, std::pair{-7, 210.0}, std::pair{222, 980.0}})
            h(-2, ordine, annuo, kAnno);
        // Splits plant figures between the zones: 150 becomes 90 and 60, 40 becomes 24 and 16, and
        // 60 becomes 36 and 24. If the plant's 150 changes, this one must change with it.
        for (const auto &[zona, quota] : {std::pair{progetto.zonaAbitazione, 0.6}, std::pair{progetto.zonaUffici, 0.4}}) {
            h(zona, 20, 150 * quota, kInverno);
            h(zona, -20, 40 * quota, kInverno);
            h(zona, -21, 60 * quota, kInverno);
        }
        // The collector's results are keyed by -10 times its id, so solare must already be set at
        // this point.
        h(-10 * solare, -8, 610, kAnno, -1);
        h(-10 * solare, -9, 1240, kAnno, -1);
        for (const auto &[ordine, annuo] : {std::pair{11, 1520.0}, std::pair{13, 60.0}, std::pair{14, 45.0},
                                            std::pair{15, 30.0}, std::pair{16, 25.0}, std::pair{17, 12.0},
                                            std::pair{19, 1680.0}, std::pair{20, 210.0}, std::pair{22, 70.0},
                                            std::pair{-24, 15.0}, std::pair{-25, 20.0}})
            c(ordine, annuo);
        // Building rows use -1 as their key and name no plant. The yearly total goes in last,
        // after the monthly split, unlike in RigaH.
        const auto edificio = [&](db::Table &r, int ordine, double annuo, const std::array<double, 12> &quote) {
            RigaMensileProva(r, -1, ordine, Ripartisci(annuo, quote), annuo);
        };
        // The uses below add up to 620 + 310 + 400 + 0 + 260 = 1590, less than the 2500 produced,
        // so over the year there is a surplus to export. Lighting has a row holding 0, which is
        // not the same case as having no row.
        edificio(contesto->DBISAMTableVERIFICHEMENSILITEMP, 250, 2500, kAnno);
        edificio(contesto->DBISAMTableVERIFICHEMENSILITEMP, 98, 620, kInverno);
        edificio(contesto->DBISAMTableVERIFICHEMENSILITEMP, 99, 310, kAnno);
        edificio(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, 26, 400, kEstate);
        edificio(contesto->DBISAMTableVERIFICHEMENSILIILLTEMP, 7, 0, kAnno);
        edificio(contesto->DBISAMTableVERIFICHEMENSILITRATEMP, 12, 260, kAnno);
    }

    // The three services of the plant, then the lift (where the format has transport plants) and
    // the photovoltaics.
    xml::Document Impianti(FormatoXML formato)
    {
        // The same plant is written three times, as one `impianto` element for each service. The
        // calls follow the sequence declared in SchemaImpianti; changing their order would break
        // both the schema check and the reviewed copies.
        return Scrivi(formato, "impianti", [&](ScritturaXML &s, xml::Element radice) {
            for (const char servizio : {'H', 'C', 'W'}) {
                // The -2 is the key under which RiempiImpianto stored the plant's results. The
                // last argument is true for heating alone.
                const ServizioImpiantoXML sv = Servizio(servizio, -2, servizio == 'H');
                xml::Element impianto = radice.appendChild(QStringLiteral("impianto"));
                ScriviAccumulo(s, *contesto, *pratica, impianto, sv);
                if (servizio == 'H')
                    ScriviUTA(s, *contesto, impianto, sv);
                // The collector was added for heating and hot water, so cooling gets no solar
                // part.
                if (servizio != 'C')
                    ScriviSolareTermico(s, *contesto, *pratica, impianto, sv);
                ScriviDistribuzione(s, *contesto, *pratica, impianto, sv);
                // The element is created here and handed over, whereas the writers above receive
                // `impianto` itself.
                ScriviAusiliariElettrici(s, *contesto, *pratica, impianto.appendChild(QStringLiteral("ausiliariElettrici")),
                                         sv);
            }
            // The check comes before appendChild; otherwise a format without transport plants
            // would end up with an empty `trasporto` element.
            if (s.profilo().recordTrasporto != RecordTrasporto::Nessuno)
                ScriviTrasporto(s, *contesto, *pratica, radice.appendChild(QStringLiteral("trasporto")));
            ScriviFotovoltaico(s, *contesto, *pratica, radice.appendChild(QStringLiteral("fotovoltaico")), -1);
        });
    }
    // Writes, saves and compares one format, and returns the path of the saved file for further
    // checks. The comparisons are EXPECTs, so a file that differs from its copy still reaches the
    // schema validation.
    QString Salva(FormatoXML formato, const char *copia)
    {
        const QString file = dir.filePath(QLatin1String(copia));
        Impianti(formato).save(file);
        // scrittura reflects the latest write, so this has to come after Impianti. The message
        // lists what was missing.
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
        EXPECT_EQ(LeggiFileProva(file), LeggiFileProva(DatiProvaXML(QStringLiteral("golden/") + QLatin1String(copia))))
            << file.toStdString();
        return file;
    }
    void Conforme(const QString &file, const char *pubblico, bool trasporto)
    {
        // QTemporaryDir deletes its folder when it goes out of scope, so it is declared here to
        // last until the validation has finished.
        QTemporaryDir cartella;
        ConformeConDeviazioni(file, SchemaImpianti(cartella, pubblico, trasporto));
    }

    // Every row of every table of the work folder, field by field.
    QStringList TabelleProgetto()
    {
        // Each line starts with the table's name and joins the fields with a bar, so a difference
        // shows where it lies. Rows are kept in the order they are read; an added, removed or
        // moved row shows up as well as a changed value.
        QStringList righe;
        const db::DatabasePtr lavoro = Lavoro();
        for (const QString &nome : lavoro->tables()) {
            db::Table t(lavoro, nome);
            t.open();
            for (t.first(); !t.eof(); t.next()) {
                QStringList valori{nome};
                for (int i = 0; i < t.fieldCount(); ++i)
                    valori << t.field(i).asString();
                righe << valori.join(u'|');
            }
        }
        return righe;
    }

    // Id of the collector added by RiempiImpianto, 0 until then. It is needed again to form the
    // key of the collector's results.
    qint64 solare = 0;
};

TEST_F(ImpiantiFileTest, Format3MatchesItsReviewedCopyAndTheSchema)
{
    // The false leaves transport out of the test schema, in step with Impianti, which writes none
    // for this format.
    Conforme(Salva(FormatoXML::v3, "impianti_formato3.xml"), "APE2015completo-schema-v2.0.0.xsd", false);
}

TEST_F(ImpiantiFileTest, Format4MatchesItsReviewedCopy)
{
    // For format 4 the checks are the reviewed copy and well-formed XML; no schema is applied.
    const QString file = Salva(FormatoXML::v4, "impianti_formato4.xml");
    EXPECT_TRUE(convalida::BenFormato(file).valido);
}

TEST_F(ImpiantiFileTest, Format5MatchesItsReviewedCopyAndTheSchema)
{
    // Here the file contains the lift, so the schema must declare `trasporto` too.
    Conforme(Salva(FormatoXML::v5, "impianti_formato5.xml"), "APE2015completo-schema-v5.0.0.xsd", true);
}

TEST_F(ImpiantiFileTest, WritingThePlantPartsChangesNoProjectTable)
{
    // Taken after SetUp, so the rows added by RiempiImpianto are part of the starting state.
    const QStringList prima = TabelleProgetto();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(prima.isEmpty());
    // nor leaves a table of its own in memory
    const QStringList memoria = db::Database::memory()->tables();
    // The formats are written one after another on the same context, and the tables are compared
    // once at the end, which also catches a change that builds up between writes.
    for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        Impianti(formato);
        // Makes sure the writers found what they needed, so that unchanged tables are not merely
        // the result of a write cut short.
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
    }
    EXPECT_EQ(TabelleProgetto(), prima);
    // This compares the names of the tables in memory, not their rows.
    EXPECT_EQ(db::Database::memory()->tables(), memoria);
}

} // namespace
