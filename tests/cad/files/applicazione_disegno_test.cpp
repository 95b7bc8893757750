// One QGuiApplication on the offscreen platform: the plans' texts are measured and drawn in the
// installed fonts, as the drawing window does.

#include "support/qt_applicazione.h"

#include <QGuiApplication>

namespace {

[[maybe_unused]] ::testing::Environment *const ambiente =
    ::testing::AddGlobalTestEnvironment(new ApplicazioneDiTest<QGuiApplication>("cad_files_disegno_tests"));

}  // namespace
