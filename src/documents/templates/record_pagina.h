#pragma once
// The page record of a composition, which carries the page block of a VEL document from its
// load to its save, and the layout of that block.

#include <QByteArray>
#include <QtGlobal>

struct RecordPagina {
    quint8 marcaSalvataggio = 0;  // set to 0 by every save
    quint8 tipoBlocco = 0;        // 1 page settings
    qint32 margineSinistro = 0;   // twips
    qint32 margineSuperiore = 0;
    qint32 margineDestro = 0;
    qint32 margineInferiore = 0;
    qint32 altezzaPagina = 0;
    qint32 larghezzaPagina = 0;
    quint8 riservati[2] = {0, 0};  // kept as read
    qint32 versione = 0;
    quint8 flagIntestazione = 0;
    qint32 numeroSezioni = 0;
};

inline constexpr int LunghezzaBloccoPagina = 27;
inline constexpr int VersioneVel = 700;
inline constexpr int VersioneVelSezioni = 23;
inline constexpr int InizioTestoVel = 32;

// The 27 bytes of the block, little-endian, from the block kind to the reserved bytes.
QByteArray BloccoPagina(const RecordPagina &record);
// Reads a block into the record (27 bytes at `dati`).
void LeggiBloccoPagina(const char *dati, RecordPagina &record);
