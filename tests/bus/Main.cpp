// The bus tests' entry: one QCoreApplication for QtDBus in every test.
#include "ui/QtSanitizerSuppressions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
