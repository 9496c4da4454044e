#include "userdata/admin_password.h"

#include <sodium.h>

#include <array>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "userdata/text_scrambler.h"
#include "userdata/users_file.h"

namespace vm {

std::string defaultAdminPassword{kBuiltInDefaultAdminPassword};

namespace {

constexpr int32_t kHashingStop = 501;
// A settings file is a few lines; anything far larger is not one.
constexpr std::size_t kSettingsFileLimit = 65536;

void initialiseSodium() {
    if (sodium_init() < 0) stopProgram(0, kHashingStop);
}

std::array<uint8_t, kPasswordHashBytes> passwordHash(std::string_view password, const uint8_t* salt) {
    std::array<uint8_t, kPasswordHashBytes> hash{};
    if (crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), salt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        stopProgram(0, kHashingStop);
    }
    return hash;
}

bool isHashedForm(const std::string& stored) {
    return stored.size() == 1 + kPasswordSaltBytes + kPasswordHashBytes &&
           static_cast<uint8_t>(stored[0]) == kHashedPasswordMarker;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

static_assert(1 + kPasswordSaltBytes + kPasswordHashBytes == kUserNameCapacity);
static_assert(kPasswordSaltBytes == crypto_pwhash_SALTBYTES);

bool isAcceptablePasswordText(std::string_view text) {
    if (text.size() < 5 || text.size() > kUserNameCapacity) return false;
    for (char c : text) {
        bool accepted = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '-' || c == '_' || c == '+';
        if (!accepted) return false;
    }
    return true;
}

void readSettingsFile() {
    defaultAdminPassword = std::string(kBuiltInDefaultAdminPassword);
    auto content = readWholeFile(resolvePath(kSettingsFileName));
    if (!content || content->size() > kSettingsFileLimit) return;
    std::string_view text(reinterpret_cast<const char*>(content->data()), content->size());
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (trimBlanks(line.substr(0, equals)) != kDefaultAdminPasswordKey) continue;
        std::string_view value = trimBlanks(line.substr(equals + 1));
        defaultAdminPassword = isAcceptablePasswordText(value) ? std::string(value)
                                                               : std::string(kBuiltInDefaultAdminPassword);
    }
}

std::string hashAdminPassword(std::string_view password) {
    initialiseSodium();
    std::array<uint8_t, kPasswordSaltBytes> salt{};
    randombytes_buf(salt.data(), salt.size());
    auto hash = passwordHash(password, salt.data());
    std::string field(1, static_cast<char>(kHashedPasswordMarker));
    field.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    field.append(reinterpret_cast<const char*>(hash.data()), hash.size());
    return field;
}

void storeAdminPassword(std::string_view password) { users[kAdminPasswordRecord].name = hashAdminPassword(password); }

bool verifyAdminPassword(std::string_view typed) {
    initialiseSodium();
    const std::string& stored = users[kAdminPasswordRecord].name;
    if (isHashedForm(stored)) {
        auto salt = reinterpret_cast<const uint8_t*>(stored.data()) + 1;
        auto hash = passwordHash(typed, salt);
        bool equal = sodium_memcmp(hash.data(), salt + kPasswordSaltBytes, hash.size()) == 0;
        sodium_memzero(hash.data(), hash.size());
        return equal;
    }
    std::string scrambled = scrambleXor(typed);
    // An empty stored text is no password at all and never authorises.
    bool equal = !stored.empty() && scrambled.size() == stored.size() &&
                 sodium_memcmp(scrambled.data(), stored.data(), stored.size()) == 0;
    wipeText(scrambled);
    if (equal) {
        storeAdminPassword(typed);
        writeUsersFile();
    }
    return equal;
}

void wipeText(std::string& text) {
    if (!text.empty()) sodium_memzero(text.data(), text.size());
    text.clear();
}

}  // namespace vm
