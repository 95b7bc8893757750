#pragma once
// The in-memory result tables of a project window: a fixed prefix followed by the
// window's component name, so that two open projects never share a table.

#include <QString>
#include <span>

namespace schema {

// Creators of the result layouts in "MEMORY", under the full name given. They neither
// open nor fill the table; an existing table of that name is refused, except by
// CreaMemoriaFabbisognoResiduo, which empties it (SvuotaOCreaMemoria).
void CreaMemoriaRisultatiMensili(const QString &tableName);
void CreaMemoriaVerificheLegge(const QString &tableName);
void CreaMemoriaErroriCalcolo(const QString &tableName);
void CreaMemoriaTrasmittanzaMedia(const QString &tableName);
void CreaMemoriaTrasmittanzaMedia30(const QString &tableName);
void CreaMemoriaTrasmittanzaLimite(const QString &tableName);
void CreaMemoriaTrasmittanzaLimite30(const QString &tableName);
void CreaMemoriaTrasmittanzaDivisori(const QString &tableName);
void CreaMemoriaTrasmissioneSolare(const QString &tableName);
void CreaMemoriaIndiciEP(const QString &tableName);
void CreaMemoriaIndiciEPI(const QString &tableName);
void CreaMemoriaBilancioEnergetico(const QString &tableName);
void CreaMemoriaRiepilogoCombustibili(const QString &tableName);
void CreaMemoriaFabbisognoResiduo(const QString &tableName);
// Empties the MEMORY table, its numbering from 1 again as in a table made anew, or makes it with
// `crea` when it is missing: work tables needed afresh by every run are kept this way, since a
// change of MEMORY's schema has every statement on MEMORY prepared again.
void SvuotaOCreaMemoria(const QString &tableName, void (*crea)(const QString &));

namespace prefisso {
inline constexpr char VERIFICA[] = "VERIFICA_";
inline constexpr char VERIFICARFC[] = "VERIFICARFC_";
inline constexpr char VERIFICAILL[] = "VERIFICAILL_";
inline constexpr char VERIFICATRA[] = "VERIFICATRA_";
inline constexpr char VERIFICALEGGE[] = "VERIFICALEGGE_";
inline constexpr char ERRORI[] = "ERRORI_";
inline constexpr char UMED[] = "UMED_";
inline constexpr char UMED30[] = "UMED30_";
inline constexpr char ULIMITE[] = "ULIMITE_";
inline constexpr char ULIMITE30[] = "ULIMITE30_";
inline constexpr char UDIVISORI[] = "UDIVISORI_";
inline constexpr char TRASMISSIONESOLARE[] = "TRASMISSIONESOLARE_";
inline constexpr char ENERGIAPRIMARIA[] = "ENERGIAPRIMARIA_";
inline constexpr char INDICIPRESTAZIONE[] = "INDICIPRESTAZIONE_";
inline constexpr char BILANCIOENERGETICO[] = "BILANCIOENERGETICO_";
inline constexpr char RIEPILOGOCOMBUSTIBILI[] = "RIEPILOGOCOMBUSTIBILI_";
inline constexpr char CALCOLOPESI[] = "CALCOLOPESI_";
} // namespace prefisso

struct TabellaRisultati {
    const char *prefisso;
    void (*crea)(const QString &tableName);
};

// Every result table: its prefix and the creator of its layout.
std::span<const TabellaRisultati> TabelleRisultati();

// "VERIFICALEGGE_" + "PraticaForm1" -> "VERIFICALEGGE_PraticaForm1"
QString NomeTabellaRisultati(const QString &prefisso, const QString &nomeComponente);

// Creates the result table of `prefisso` for the project window `nomeComponente` with the
// creator of its layout; an unknown prefix is refused (db::Error, Kind::NotFound).
void CreaTabellaRisultati(const QString &prefisso, const QString &nomeComponente);

} // namespace schema
