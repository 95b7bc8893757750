#pragma once
// The summer requirement on the opaque structures (surface mass, periodic transmittance) as
// each regime words it: which walls, floors and roofs of the work folder miss it.

#include <QString>
#include <QStringList>

struct RegoleMassaStrutture {
    // Wall candidates: in Piemonte a MASSASUPERFICIALE below limiteMassaPiemonte; elsewhere
    // MASSAVERIFICATA false and, when sogliaUPareti is not negative, UPERIODICA above it.
    bool piemonte = false;
    double limiteMassaPiemonte = 0;
    double sogliaUPareti = -1;
    bool nordEsente = false;  // walls facing north, north-east or north-west never fail
    // Floors and roofs: not checked; under-weight as the walls are and used by an element
    // with TIPOSOLAIO other than 5; or by their periodic transmittances against sogliaUSolai.
    enum Solai { SolaiNonVerificati, SolaiPerMassa, SolaiPerUPeriodica } solai = SolaiNonVerificati;
    double sogliaUSolai = 0.2;
    // A structure whose UPERIODICA is 0 (not computable) adds one message, once a pass.
    bool segnalaUPeriodicaNulla = false;
};

// The code of the last structure that fails, walls before floors and roofs; "" when none does.
QString StrutturaNonVerificataMassa(const QString &cartellaLavoro, const RegoleMassaStrutture &regole,
                                    QStringList &datiMancanti);

// "VERIFICATA", or "NON Verificata [" + code + "]".
QString EsitoMassaStrutture(const QString &codiceNonVerificato);
