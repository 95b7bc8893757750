/*
 * Builds one row of settings per format version, which the XML builders read instead of testing
 * the version. The rows are layered: Formato3 sets every member, Formato4 copies it and overrides
 * some, and Formato5 does the same on top of Formato4. A value changed in a lower layer therefore
 * reaches the later formats unless they assign it again. ProfiloFormato keeps the finished rows
 * and hands out references to them.
 */
#include "certificates/xml/writing/profilo_formato.h"

namespace {

FormatProfile Formato3()
{
    // The braces zero every member, so a field added to the profile without a line here is false,
    // 0 or empty in all versions. For a cut length, 0 does not mean uncut; that is TestoIntero.
    FormatProfile p{};
    p.formato = FormatoXML::v3;
    p.nome = QStringLiteral("3.00");
    p.decimaliConsumoAnnuo = 0;
    p.consumoAnnuoDueDecimaliPiemonte = true;
    p.lunghezzaDescrizioneFonte = 100;
    p.codiceNormalMetroCubo = true;
    p.vettoriOlioDistinti = false;
    p.codiciTrasporto = false;
    p.codiciScaldacqua = false;
    p.listaCombustibili = ListaCombustibili::Formato4;
    p.colonnaEmiliaRomagna = true;
    p.tuttiIVettoriImpianto = false;  // the 2.0.0 schema takes one carrier per plant
    p.lunghezzaCatastoImpianto = TestoIntero;
    p.catastoImpiantoVuoto = QStringLiteral("-");
    p.lunghezzaInterventoRaccomandato = TestoIntero;
    p.fotoArrotondaAlPari = true;
    p.versioneAttestato = QStringLiteral("9.00");
    p.codiceISTATRegioneSempre = false;
    p.lunghezzaCodiceIdentificativo = TestoIntero;
    p.lunghezzaTestiAttestato = TestoIntero;
    p.datiExtraRiferimentoStandard = false;
    p.versioneDatiCalcolo = QStringLiteral("3.00");
    p.dataVersioneDatiCalcolo = QStringLiteral("2016-01-27");
    p.ventilazioneImpiantoFabbricato = false;
    p.impiantoSimulato = false;
    p.tipologiaInterventoEstesa = false;
    p.tipologieDatiCalcolo = true;
    p.irradiazioneSudSempre = false;
    p.periodoRaffrescamentoNullo = true;
    p.ambientiFittizi = true;
    p.decimaliRendimentiRiscaldamento = 2;
    p.integrazioneACS = false;
    p.decimaliConduttivitaStrato = 3;
    p.distanziatoreSoloPositivo = false;
    p.maggiorazioniEmiliaRomagna = true;
    p.schermatureMobiliMensili = false;
    p.schermatureMobiliSoloEsterne = false;
    p.decimaliRendimentoImpiantoAssente = 2;
    p.temperaturePompaMensili = false;
    p.eerQuattroDecimali = false;
    p.descrittoriZonaSenzaImpiantoAssente = false;
    p.temperaturaImmissioneMensile = false;
    // Written to the file exactly as spelled, and inherited by both format 4 rows; only Formato5
    // replaces it.
    p.nomeZoneIlluminazione = QStringLiteral("zoneLithing");
    p.canaliObbligatori = true;
    p.distribuzioneObbligatoria = true;
    p.fotovoltaicoConTrasporto = false;
    p.recordTrasporto = RecordTrasporto::Nessuno;
    return p;
}

// The later formats, told by what they change of format 3.
FormatProfile Formato4(FormatoXML formato, const QString &nome)
{
    // Serves 4.00 and 4-RL.00 and is also the base of 5.00. Members not assigned below keep their
    // format 3 value, such as the 2 decimals of the heating efficiencies.
    FormatProfile p = Formato3();
    p.formato = formato;
    p.nome = nome;
    // With the 0 decimals inherited from format 3, this makes the yearly consumption a whole
    // number for every region, Piemonte included.
    p.consumoAnnuoDueDecimaliPiemonte = false;
    p.codiciTrasporto = true;
    p.tuttiIVettoriImpianto = true;
    p.colonnaEmiliaRomagna = false;  // the Emilia-Romagna file is appended to by format 3 only
    p.fotoArrotondaAlPari = false;
    // The format's name doubles as the version of the calculation data, so Formato5 gets "5.00"
    // here just by passing its name.
    p.versioneDatiCalcolo = nome;
    p.dataVersioneDatiCalcolo = formato == FormatoXML::v4RL ? QStringLiteral("2016-11-11") : QStringLiteral("2016-06-09");
    p.ventilazioneImpiantoFabbricato = true;
    p.impiantoSimulato = true;
    p.tipologiaInterventoEstesa = true;
    p.irradiazioneSudSempre = true;
    p.periodoRaffrescamentoNullo = false;
    p.ambientiFittizi = false;
    p.integrazioneACS = true;
    p.decimaliConduttivitaStrato = 4;
    p.distanziatoreSoloPositivo = true;
    p.maggiorazioniEmiliaRomagna = false;
    p.schermatureMobiliMensili = true;
    p.schermatureMobiliSoloEsterne = true;
    p.temperaturePompaMensili = true;
    p.descrittoriZonaSenzaImpiantoAssente = true;
    p.temperaturaImmissioneMensile = true;
    p.canaliObbligatori = false;
    p.distribuzioneObbligatoria = false;
    p.fotovoltaicoConTrasporto = true;
    p.recordTrasporto = RecordTrasporto::Formato4;
    return p;
}

FormatProfile Formato5()
{
    // Only v4RL is told apart inside Formato4, so v5 comes back with the version date of 4.00 and
    // needs its own below.
    FormatProfile p = Formato4(FormatoXML::v5, QStringLiteral("5.00"));
    // Two decimals now hold for every region, so the Piemonte exception, false since format 4,
    // makes no difference.
    p.decimaliConsumoAnnuo = 2;
    p.codiceNormalMetroCubo = false;
    p.vettoriOlioDistinti = true;
    p.codiciScaldacqua = true;
    p.listaCombustibili = ListaCombustibili::Formato5;
    // Goes back to a single carrier per plant, which format 4 had widened to all of them.
    p.tuttiIVettoriImpianto = false;
    p.lunghezzaCatastoImpianto = 255;
    p.catastoImpiantoVuoto = QStringLiteral("0");
    p.lunghezzaInterventoRaccomandato = 255;
    p.versioneAttestato = QStringLiteral("12.00");
    p.dataVersioneDatiCalcolo = QStringLiteral("2016-12-19");
    p.codiceISTATRegioneSempre = true;
    p.lunghezzaCodiceIdentificativo = 36;
    p.lunghezzaTestiAttestato = 255;
    p.datiExtraRiferimentoStandard = true;
    p.tipologieDatiCalcolo = false;  // the certificate's datiExtra holds them
    p.decimaliRendimentiRiscaldamento = 4;
    p.decimaliRendimentoImpiantoAssente = 4;
    p.eerQuattroDecimali = true;
    p.nomeZoneIlluminazione = QStringLiteral("zoneLighting");
    p.recordTrasporto = RecordTrasporto::Formato5;
    return p;
}

} // namespace

const FormatProfile &ProfiloFormato(FormatoXML formato)
{
    // The first call builds all four rows, whichever format it asks for. Being static they last
    // until the program ends, so callers may keep the reference.
    static const FormatProfile v3 = Formato3();
    static const FormatProfile v4 = Formato4(FormatoXML::v4, QStringLiteral("4.00"));
    static const FormatProfile v4RL = Formato4(FormatoXML::v4RL, QStringLiteral("4-RL.00"));
    static const FormatProfile v5 = Formato5();
    switch (formato) {
    case FormatoXML::v3: return v3;
    case FormatoXML::v4: return v4;
    case FormatoXML::v4RL: return v4RL;
    // v5 leaves the switch for the final return, which gives every path a result; a new format
    // without a case of its own would also get the v5 row.
    case FormatoXML::v5: break;
    }
    return v5;
}
