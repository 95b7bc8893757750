// One QApplication on the offscreen platform for every widget test of this folder.

#include "support/qt_applicazione.h"

#include <QApplication>

namespace {

[[maybe_unused]] ::testing::Environment *const ambiente =
    ::testing::AddGlobalTestEnvironment(new ApplicazioneDiTest<QApplication>("cad_shell_tests"));

}  // namespace
