/*
 * Registers a global test environment that creates the QApplication before the first test and
 * destroys it after the last.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// One application object for every widget test of the process.
class QtApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Static because QApplication refers to argc and argv throughout its life.
        static int argc = 1;
        static char name[] = "emulators_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

// GoogleTest takes ownership of the environment.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
