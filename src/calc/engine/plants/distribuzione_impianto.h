#pragma once
// The heating plant as a whole, once its zone links have their emission chain: the plant's
// own distribution losses, the air-handling unit's heating coil and fans, the split of a
// combined storage between heating and hot water, the heat asked of the generators and the
// plant's auxiliaries; then the plant's totals shared back among its zones, and its fan
// electricity among the mechanically ventilated zones.

struct StatoCalcolo;

// Steps on the plant of `s.TabImpianti`, in this order (the links of `s.TabImpiantiPerZona`
// filtered on the plant; the building's heating days in `s.GiorniH`).
void CalcolaDistribuzioneImpianto(StatoCalcolo &s);
void CalcolaBatteriaUTA(StatoCalcolo &s);
void CalcolaVentilatoriUTA(StatoCalcolo &s);
void RipartisciAccumuloCombinato(StatoCalcolo &s);
void CalcolaGenerazioneImpianto(StatoCalcolo &s);
void CalcolaAusiliariImpianto(StatoCalcolo &s);
void RipartisciImpiantoZone(StatoCalcolo &s);
void RipartisciVentilazioneZone(StatoCalcolo &s);

// Whose distribution circuit: the plant of `s.TabImpianti`, or the own circuit of the generator
// on `s.TabGeneratori` in that plant.
enum class CircuitoDistribuzione { Impianto, Generatore };

// The circuit distributes the service (hot water with `acs`, else heating) by the analytic
// method, which takes the losses from its pipes only: without any pipe of the service they
// would be a silent zero, so an error naming the circuit's owner, whose link opens its page:
// the plant's distribution (code 02) or the generator (code 03, the placeholder excepted).
// Nothing when the circuit has a pipe of the service.
void SegnalaDistribuzioneSenzaTubazioni(StatoCalcolo &s, bool acs,
                                        CircuitoDistribuzione circuito = CircuitoDistribuzione::Impianto);
