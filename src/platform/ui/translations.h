#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus of the edits) in Italian, from
// the translations installed with Qt.

namespace ui {

// Loads Qt's Italian translation into the running application; false when it is not
// installed (Qt's texts then stay in English).
bool installQtTranslations();

} // namespace ui
