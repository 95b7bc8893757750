#pragma once
// The maker's data that the about box, the update check and the support commands show or use.

namespace produttore {

inline constexpr char Nome[] = "Velmora";
inline constexpr char Indirizzo[] = "Velmora S.r.l. - Via dell'Energia 12 - 20100 Milano (MI)";
inline constexpr char Telefono[] = "Tel. 02 0000000 - Fax 02 0000001";
inline constexpr char TelefonoAssistenza[] = "Assistenza tecnica: tel. 02 0000002";
inline constexpr char EmailCommerciale[] = "commerciale@velmora.it";
inline constexpr char EmailAssistenza[] = "assistenza@velmora.it";
inline constexpr char SitoWeb[] = "https://www.velmora.it";
// The line under the paid-upgrade notice of the update check.
inline constexpr char RecapitoCommerciale[] = "Tel. 02 0000000 - e-mail: commerciale@velmora.it";

} // namespace produttore
