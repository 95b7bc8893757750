/*
 * Checks the functions that read an element straight from its table row: category, floor uses,
 * tilt and structure description. The row helper leaves the shared cursor on the element it has
 * just posted, and the functions that take a single element work on that current row. Bounding
 * zones are resolved through EDIFICIO, whose rows are referred to by their number in order of
 * insertion.
 */
#include "common/physics/elementi_progetto.h"
#include "tabelle_prova.h"

namespace {

class ElementiProgettoTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("EDIFICIO", {"IDUNICO:A", "PADRE:I", "TIPO:I", "ZONANONRISCALDATA:L"},
             {{"CodIndex", "IDUNICO", false, false, false}});
        riga("EDIFICIO", {{"PADRE", 0}, {"TIPO", 0}});                              // 1 building
        riga("EDIFICIO", {{"PADRE", 1}, {"TIPO", 1}});                              // 2 zone
        riga("EDIFICIO", {{"PADRE", 1}, {"TIPO", 9}, {"ZONANONRISCALDATA", true}});  // 3 unheated
        // Same type as the row above but without the flag, so it shows that the flag and not the
        // type makes a zone unheated.
        riga("EDIFICIO", {{"PADRE", 1}, {"TIPO", 9}, {"ZONANONRISCALDATA", false}}); // 4 not served
        crea("ELEMENTI", {"IDUNICO:A", "TIPO:I", "CODICESTRUTTURA:S:15", "PARETEINTERNA:L", "CONFINE:I",
                          "ORIENTAMENTO:S:20", "TIPOSOLAIO:S:1", "TILT:F"});
        elementi.open();
    }

    // Appends an element and stays on it. The type is 4 unless given, whatever the code says.
    void elemento(const char *codice, bool interna, int confine, const char *solaio = "", int tipo = 4)
    {
        elementi.append();
        elementi.field("TIPO").setInteger(tipo);
        elementi.field("CODICESTRUTTURA").setString(codice);
        elementi.field("PARETEINTERNA").setBool(interna);
        elementi.field("CONFINE").setInteger(confine);
        elementi.field("TIPOSOLAIO").setString(solaio);
        elementi.post();
    }

    db::Table elementi{db, "ELEMENTI"};
};

TEST_F(ElementiProgettoTest, CategoryLooksUpTheBoundingZone)
{
    db::Table edificio(db, "EDIFICIO");
    edificio.open();
    struct Caso {
        const char *codice;
        bool interna;
        int confine;
        const char *solaio;
        int atteso;
    };
    // Zone 99 does not exist and gives the category of a missing zone, 2 or 12. Zone 4 counts as a
    // normal zone, hence 13 and not 15. In the last case the element is not internal, so its zone
    // 2 is ignored and the result is 21 instead of 23. All these rows have type 4, so the category
    // must come from the code.
    const Caso casi[] = {{"STR.001", true, 2, "", 3},  {"STR.001", true, 99, "", 2}, {"SOL.001", true, 3, "2", 14},
                         {"SOL.001", true, 3, "1", 15}, {"SOL.001", true, 4, "1", 13}, {"SOL.001", true, 99, "1", 12},
                         {"INF.001", true, 3, "", 21},  {"INF.001", true, 2, "", 23}, {"INF.001", false, 2, "", 21}};
    for (const Caso &c : casi) {
        elemento(c.codice, c.interna, c.confine, c.solaio);
        EXPECT_EQ(CategoriaElemento(elementi, &edificio), c.atteso) << c.codice << " " << c.confine;
        // without a table it opens EDIFICIO of the element's own folder
        EXPECT_EQ(CategoriaElemento(elementi), c.atteso) << c.codice << " " << c.confine;
    }
}

TEST_F(ElementiProgettoTest, FloorUses)
{
    elemento("SOL.001", false, 0, "1");
    elemento("SOL.002", false, 0, "2");
    elemento("STR.001", false, 0, "1", 3);  // walls do not count
    elemento("SOL.001", false, 0, "3");
    elemento("SOL.003", false, 0, "1");
    // Old contents that must be gone afterwards: the lists are replaced, not extended.
    QStringList codici = {"vecchio"}, usi = {"9"};
    ElencaSolaiUsati(codici, usi, elementi);
    EXPECT_EQ(codici, QStringList({"SOL.001", "SOL.002", "SOL.003"}));
    // "0" means only lower, "1" only upper and "2" mixed. SOL.001 starts as lower with kind "1"
    // and turns mixed with kind "3".
    EXPECT_EQ(usi, QStringList({"2", "1", "0"}));
    // The scan starts at the first row wherever the cursor was and ends past the last, so a caller
    // must reposition before using the table again.
    EXPECT_TRUE(elementi.eof());
}

TEST_F(ElementiProgettoTest, TiltOfTheRow)
{
    elemento("SOL.001", false, 0, "4");
    EXPECT_EQ(InclinazioneElemento(elementi), 20);
    elemento("INF.001", false, 0, "4", 5);
    EXPECT_EQ(InclinazioneElemento(elementi), 90);
    elementi.edit();
    elementi.field("TILT").setDouble(44.6);
    elementi.post();
    // The stored tilt is rounded to whole degrees, 44.6 to 45, whereas the calls above derive
    // theirs from type and floor kind.
    EXPECT_EQ(LeggiInclinazione(elementi), 45);
}

TEST_F(ElementiProgettoTest, StructureDescription)
{
    for (const char *t : {"STRUTTUREV", "STRUTTUREH"})
        crea(t, {"CODICE:S:15", "DESCRIZIONEBREVE:S:60", "DESCRIZIONEESTESA:M"});
    riga("STRUTTUREV", {{"CODICE", "STR.001"}, {"DESCRIZIONEBREVE", "Muratura"}, {"DESCRIZIONEESTESA", "Muratura in laterizio"}});
    riga("STRUTTUREV", {{"CODICE", "STR.002"}, {"DESCRIZIONEBREVE", "Parete"}});
    // Shares its code with a vertical structure, so only the element type, 3 or 4, can tell which
    // table to read.
    riga("STRUTTUREH", {{"CODICE", "STR.001"}, {"DESCRIZIONEESTESA", "Solaio in laterocemento"}});
    EXPECT_EQ(DescrizioneStruttura(dir.path(), "STR.001", 3), "Muratura in laterizio");
    // Without an extended description the short one is used.
    EXPECT_EQ(DescrizioneStruttura(dir.path(), "STR.002", 3), "Parete");
    EXPECT_EQ(DescrizioneStruttura(dir.path(), "STR.001", 4), "Solaio in laterocemento");
    // Type 5 reads neither table, although the code exists among the vertical structures.
    EXPECT_EQ(DescrizioneStruttura(dir.path(), "STR.002", 5), "");
    EXPECT_EQ(DescrizioneStruttura(dir.path(), "STR.009", 3), "");
}

} // namespace
