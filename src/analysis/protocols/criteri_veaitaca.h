#pragma once
// The indicators of the energy module of the VEA ITACA 2011 protocol (Friuli Venezia Giulia):
// each a percentage from the values of the scoring record, none (not assessed) when its
// divisor is not positive; and the primary energy for hot water of criterion B.1.5.

#include <optional>

// The values of the VEAITACA record that the indicators read.
struct IngressiVEAITACA {
    double EPI = 0, EPILIM = 0;
    double QW = 0, QLW = 0, QGW = 0, QGELW = 0, QAUXW = 0;  // kWh per unit of reference
    double FP = 0, FPEL = 0;
    double QEL = 0, QGEL = 0;
    double EPEINVOL = 0, EPEINVOLLIM = 0;
    double UMEDIA = 0, UMEDIALIM = 0;
    double SOMMATORIA_G_INF = 0, SOMMATORIA_PESO_ESP = 0;
    double YIEMED = 0, YIELIM = 0;
    double CO2 = 0, CO2_EDIFICIO_STD = 0;
};

std::optional<double> CalcolaCriterioB12(const IngressiVEAITACA &d);
std::optional<double> CalcolaCriterioB33(const IngressiVEAITACA &d);
std::optional<double> CalcolaCriterioB62(const IngressiVEAITACA &d);
std::optional<double> CalcolaCriterioB63(const IngressiVEAITACA &d);
std::optional<double> CalcolaCriterioB64(const IngressiVEAITACA &d);
std::optional<double> CalcolaCriterioB65(const IngressiVEAITACA &d);
std::optional<double> CalcolaCriterioC12(const IngressiVEAITACA &d);
// (Qw + Ql,W − Qg,W) × fp + (Qaux,W − Qg,el,W) × fp,el; none without the carrier's factor fp
// (or without fp,el when the auxiliaries take electricity from the grid).
std::optional<double> CalcolaEPacsVEAITACA(const IngressiVEAITACA &d);
