/*
 * Checks how the administrator password is hashed, stored and verified, and how a settings file
 * can replace its default. The stored password sits in the name of user record 10, either hashed
 * behind a marker byte or in the older scrambled form. Verifying accepts both, and a match against
 * the old form rewrites the record and the users file with a hash. The default password is a
 * global that reading the settings file sets anew.
 */
#include "userdata/admin_password.h"

#include <gtest/gtest.h>

#include "userdata/text_scrambler.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace admin_password_test {

namespace {

using namespace userdata_testing;
using vm::users;

class AdminPassword : public UserDataTest {};

TEST_F(AdminPassword, EachHashHasItsOwnSalt) {
    std::string first = vm::hashAdminPassword("SamePassword");
    std::string second = vm::hashAdminPassword("SamePassword");
    // The hash must fill the 40 characters of the name field exactly. The check is an ASSERT
    // because the next line reads the first character.
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(static_cast<uint8_t>(first[0]), vm::kHashedPasswordMarker);
    // Equal passwords give different texts, so a password cannot be checked by hashing it again
    // and comparing; verifying has to use the salt in the stored text.
    EXPECT_NE(first, second);
}

TEST_F(AdminPassword, OnlyTheExactPasswordIsAccepted) {
    vm::storeAdminPassword("Teach-Me_40");
    EXPECT_TRUE(vm::verifyAdminPassword("Teach-Me_40"));
    for (const char* wrong : {"teach-Me_40", "Teach-Me_4", "Teach-Me_400", "", " Teach-Me_40"})
        EXPECT_FALSE(vm::verifyAdminPassword(wrong)) << wrong;
}

// A file of an older installation holds the password scrambled; it is
// accepted once and from then on kept hashed in the file.
TEST_F(AdminPassword, AnOldScrambledPasswordIsAcceptedAndStoredHashed) {
    users[10].name = vm::scrambleXor("OldPassword");
    vm::writeUsersFile();
    EXPECT_FALSE(vm::verifyAdminPassword("OldPasswort"));
    // A wrong attempt must leave the old form in place, otherwise the right password could no
    // longer be matched.
    EXPECT_EQ(users[10].name, vm::scrambleXor("OldPassword"));
    EXPECT_TRUE(vm::verifyAdminPassword("OldPassword"));
    auto file = usersFile();
    // A name is stored as a length byte followed by its characters, so byte 0 of the record must
    // be 40 and byte 1 the marker.
    const uint8_t* name = file.data() + 10 * vm::kUserRecordSize;
    EXPECT_EQ(name[0], 40);
    EXPECT_EQ(name[1], vm::kHashedPasswordMarker);
    // The same two attempts now run against the hash and no longer against the scrambled text.
    EXPECT_TRUE(vm::verifyAdminPassword("OldPassword"));
    EXPECT_FALSE(vm::verifyAdminPassword("OldPasswort"));
}

TEST_F(AdminPassword, AnOldPasswordLongerThanTheFieldCanNeverMatch) {
    std::string longPassword(45, 'p');
    // The field held only the first 40 scrambled characters of the 45. Neither the full password
    // nor a shorter beginning of it may pass for the lost original.
    users[10].name = vm::scrambleXor(longPassword).substr(0, 40);
    EXPECT_FALSE(vm::verifyAdminPassword(longPassword));
    EXPECT_FALSE(vm::verifyAdminPassword(longPassword.substr(0, 40 - 1)));
}

TEST_F(AdminPassword, AnEmptyStoredPasswordNeverAuthorises) {
    users[10].name.clear();
    // A plain comparison would find the empty input equal to the empty record and let anyone in.
    EXPECT_FALSE(vm::verifyAdminPassword(""));
}

TEST_F(AdminPassword, WipingATextClearsItsCharacters) {
    std::string typed = "Secret+Word";
    // The pointer is taken before the wipe because the string is empty afterwards. Merely setting
    // the length to zero would leave the eleven characters in memory.
    const char* storage = typed.data();
    vm::wipeText(typed);
    EXPECT_TRUE(typed.empty());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(storage[i], '\0');
}

TEST_F(AdminPassword, TheSettingsFileMayNameTheDefaultPassword) {
    struct Case {
        const char* content;  // nullptr: no settings file
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "TeacherKey"},
        {"DefaultAdminPassword=Chorleiter\n", "Chorleiter"},
        {"# comment\r\nOther=1\r\nDefaultAdminPassword=Sing Along+1\r\n", "Sing Along+1"},
        {"DefaultAdminPassword = Chorleiter \n", "Chorleiter"},  // blanks around key and value do not count
        {"DefaultAdminPassword=abcd\n", "TeacherKey"},           // too short
        {"DefaultAdminPassword=Choir*Master\n", "TeacherKey"},   // "*" is not typed into the field
        {"DefaultAdminPassword=\n", "TeacherKey"},
        {"defaultadminpassword=Chorleiter\n", "TeacherKey"},     // unknown key
        {"no equals sign here\nDefaultAdminPassword=LastLine", "LastLine"},
    };
    // Rows that expect the built-in default follow rows that set another one, so each reading must
    // start from the built-in value and not keep the last accepted one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(none)");
        std::filesystem::remove(vm::resolvePath(vm::kSettingsFileName));
        if (c.content) data_.folder().write("ResourceFiles/Settings.txt", c.content);
        vm::readSettingsFile();
        EXPECT_EQ(vm::defaultAdminPassword, c.expected);
    }
    // The default is global and would otherwise carry the last row's value into later tests.
    vm::defaultAdminPassword = std::string(vm::kBuiltInDefaultAdminPassword);
}

}  // namespace

}  // namespace admin_password_test
