// One QApplication on the offscreen platform for the window tests of this folder.

#include "support/qt_applicazione.h"

#include <QApplication>

namespace {

[[maybe_unused]] ::testing::Environment *const ambiente =
    ::testing::AddGlobalTestEnvironment(new ApplicazioneDiTest<QApplication>("cad_properties_ui_tests"));

}  // namespace
