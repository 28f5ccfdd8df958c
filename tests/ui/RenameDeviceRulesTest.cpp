/*
 * Checks the validation of a device rename and the list of models offered for it. Check takes a
 * Request with the old and new name, the new model and a controller flag, and returns the refusal
 * text, or an empty string if the rename may go ahead. The uniqueness check asks a callback that
 * the caller supplies.
 */
#include "RenameDeviceRules.h"

#include <gtest/gtest.h>

TEST(RenameDeviceRules, ChecksInOrder)
{
    const std::string invalid =
        "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ ";
    struct Case
    {
        const char* newName;
        const char* newModel;
        bool controller;
        std::string refusal;
    };
    // The alphabet rows sit on the length limits: 16 letters pass and 17 fail for a device, 19
    // pass and 20 fail for a controller. Controllers also pass with an empty model, which is
    // refused for other devices. A number sign is refused only as the first character, so P#1
    // passes.
    const Case cases[] = {
        {"", "KOR-32", false, "New name is required."},
        {"OLD", "KOR-32", false, "Current and New name are the same OLD."},
        {"ABCDEFGHIJKLMNOP", "KOR-32", false, ""},
        {"ABCDEFGHIJKLMNOPQ", "KOR-32", false, "New name must not be longer than 16."},
        {"ABCDEFGHIJKLMNOPQRS", "", true, ""},
        {"ABCDEFGHIJKLMNOPQRST", "", true, "New name must not be longer than 19."},
        {"TWO WORDS", "KOR-32", false, invalid},
        {"A\"B", "KOR-32", false, invalid},
        {"A\\B", "KOR-32", false, invalid},
        {"A'B", "", true, invalid},
        {"A{B", "", true, invalid},
        {"#P1", "ZEB-1", false, "The new name cannot start with a number sign (#)."},
        {"[P1", "ZEB-1", false, invalid},
        {"P#1", "ZEB-1", false, ""},
        {"P-1_x", "", false, "New model type is required."},
        {"P-1_x", "Unknown", false, "New model type is not a valid selection."},
        {"P-1_x", "KOR-99", false, "New model type is not a valid selection."},
        {"P-1_x", "ZEB-1", false, ""},
    };
    for (const Case& c : cases)
    {
        // The last member, the store lookup, stays empty, so no name in this table is refused as a
        // duplicate.
        RenameDeviceRules::Request request{"OLD", c.newName, c.newModel, c.controller, {}};
        EXPECT_EQ(RenameDeviceRules::Check(request), c.refusal) << c.newName << " " << c.newModel;
    }
}

TEST(RenameDeviceRules, UniquenessAndModelChoices)
{
    RenameDeviceRules::Request request{"OLD", "TAKEN", "", true, {}};
    // Without a lookup even TAKEN passes; the same request is refused once the callback is set.
    EXPECT_EQ(RenameDeviceRules::Check(request), "");
    request.nameInStore = [](const std::string& name)
    {
        return name == "TAKEN";
    };
    EXPECT_EQ(RenameDeviceRules::Check(request), "New name is not unique in the view.");

    const auto& models = RenameDeviceRules::ModelChoices();
    // Stops on a wrong size before the elements are read. "Unknown" comes first in the choices,
    // yet Check does not accept it.
    ASSERT_EQ(models.size(), 42u) << "Unknown and the 41 models the dialog names";
    EXPECT_EQ(models.front(), "Unknown");
    EXPECT_EQ(models[1], "KOR-2");
    EXPECT_EQ(models.back(), "ZEB-1");
}
