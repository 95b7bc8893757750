// The first improvement measures of the project in the four recommendation slots of the
// Piemonte sheet: whole payback years, the system of their group in upper case, the
// certifier's priorities kept, and the slots left alone when the project has no measure.

#include "certificates/regional/piemonte/raccomandazioni_sicee.h"
#include "../sicee_fixture.h"

namespace {

// Runs the copy of the project's measures into the numbered fields of the sheet and reads those
// fields back as text. Riga adds project rows and returns a key, which a later row takes as PADRE
// to become a measure of that group. SlotDigitati stands for what the user typed, so it has to run
// before the copy for the tests to see what is kept and what is replaced.
class RaccomandazioniSiceeTest : public SiceeTest {
protected:
    qint64 Riga(ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QStringLiteral("RACCOMANDAZIONI"), valori); }
    // The field names are built from the slot number, so Slot(2) reads SISTEMA2, INTERVENTO2,
    // PRIORITA2 and TEMPORITORNO2. An unfilled payback reads as "0", not as an empty text.
    QStringList Slot(int i)
    {
        const QString n = QString::number(i);
        return {sicee->Campo(QStringLiteral("SISTEMA") + n).asString(),
                sicee->Campo(QStringLiteral("INTERVENTO") + n).asString(),
                sicee->Campo(QStringLiteral("PRIORITA") + n).asString(),
                sicee->Campo(QStringLiteral("TEMPORITORNO") + n).asString()};
    }
    // Slots 2 and 4 stay untouched, and the trailing blank of "ALTA " shows whether a priority is
    // kept to the letter.
    void SlotDigitati()
    {
        ImpostaQuadro({{"SISTEMA1", QStringLiteral("EDIFICIO")}, {"INTERVENTO1", QStringLiteral("Cappotto")},
                       {"PRIORITA1", QStringLiteral("ALTA ")}, {"TEMPORITORNO1", 9},
                       {"SISTEMA3", QStringLiteral("IMPIANTO")}, {"INTERVENTO3", QStringLiteral("Valvole")},
                       {"PRIORITA3", QStringLiteral("BASSA")}, {"TEMPORITORNO3", 2}});
    }
};

TEST_F(RaccomandazioniSiceeTest, TheFirstFourMeasuresFillTheSlotsWithWholePaybackYears)
{
    SlotDigitati();
    // The building group is added first but its measures last, so the expected slots follow the
    // keys and not the order of insertion.
    const qint64 edificio = Riga({{"DESCRIZIONEBREVE", QStringLiteral("Edificio")}});
    const qint64 impianto = Riga({{"DESCRIZIONEBREVE", QStringLiteral("Impianto")}});
    // table order: the measures of a group by their ORDINE, the groups by their key
    Riga({{"PADRE", impianto}, {"ORDINE", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Caldaia a condensazione")},
          {"TEMPORITORNO", 7.0}});
    Riga({{"PADRE", impianto}, {"ORDINE", 2}, {"DESCRIZIONEBREVE", QStringLiteral("Valvole termostatiche")},
          {"TEMPORITORNO", 5.0}});
    Riga({{"PADRE", edificio}, {"ORDINE", 3}, {"DESCRIZIONEBREVE", QStringLiteral("Serramenti basso emissivi")},
          {"TEMPORITORNO", 12.2}});
    Riga({{"PADRE", edificio}, {"ORDINE", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Isolamento della copertura")},
          {"TEMPORITORNO", 3.9}});
    Riga({{"PADRE", edificio}, {"ORDINE", 2}, {"DESCRIZIONEBREVE", QStringLiteral("Cappotto termico")}, {"TEMPORITORNO", 0.0}});
    // Cleared after the setup, so the flag checked at the end can only come from the copy.
    pratica->lPraticaModificata = false;

    CopiaRaccomandazioniSICEE(*sicee);
    // A payback of 3.9 years gives 3: the fraction is cut off, not rounded.
    EXPECT_EQ(Slot(1), (QStringList{"EDIFICIO", "Isolamento della copertura", "ALTA ", "3"}));
    EXPECT_EQ(Slot(2), (QStringList{"", "", "", "0"}));  // no payback, no recommendation
    // The priority belongs to the slot: BASSA was typed beside "Valvole" and now stands beside the
    // measure that took its place.
    EXPECT_EQ(Slot(3), (QStringList{"EDIFICIO", "Serramenti basso emissivi", "BASSA", "12"}));
    EXPECT_EQ(Slot(4), (QStringList{"IMPIANTO", "Caldaia a condensazione", "", "7"}));  // the fifth is left out
    EXPECT_FALSE(Quadro().editing());
    EXPECT_TRUE(pratica->lPraticaModificata);
}

TEST_F(RaccomandazioniSiceeTest, WithoutMeasuresTheTypedSlotsStay)
{
    SlotDigitati();
    Riga({{"DESCRIZIONEBREVE", QStringLiteral("Edificio")}});  // a group alone is no measure
    CopiaRaccomandazioniSICEE(*sicee);
    EXPECT_EQ(Slot(1), (QStringList{"EDIFICIO", "Cappotto", "ALTA ", "9"}));
    EXPECT_EQ(Slot(3), (QStringList{"IMPIANTO", "Valvole", "BASSA", "2"}));
}

TEST_F(RaccomandazioniSiceeTest, TheSystemIsLookedForOutsideTheFilterAndTheRowComesBack)
{
    const qint64 gruppo = Riga({{"DESCRIZIONEBREVE", QStringLiteral("Impianto termico")}});
    const qint64 misura = Riga({{"PADRE", gruppo}, {"DESCRIZIONEBREVE", QStringLiteral("Pompa di calore")}});
    Riga({{"PADRE", gruppo}, {"DESCRIZIONEBREVE", QStringLiteral("Solare termico")}});
    db::Table t(Lavoro(), QStringLiteral("RACCOMANDAZIONI"));
    // The filter hides the group's own row, which has no PADRE, so the lookup has to reach past
    // it.
    t.setFilter(QStringLiteral("PADRE>0"));
    t.setFiltered(true);
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), misura));
    EXPECT_EQ(DescrizioneSistemaRaccomandazione(t, gruppo), QStringLiteral("IMPIANTO TERMICO"));
    EXPECT_EQ(DescrizioneSistemaRaccomandazione(t, 999), QString());
    // Checked after a successful and a failed lookup: the filter is on, the cursor is on the same
    // measure, and the two measures are still the rows counted.
    EXPECT_TRUE(t.filtered());
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), misura);
    EXPECT_EQ(t.recordCount(), 2);
}

} // namespace
