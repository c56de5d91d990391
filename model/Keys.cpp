#include "model/HData.h"

#include <cstdlib>

namespace {

// The key of the shipped sets: the first digits of pi, e, the square roots of 2 and of 3.
constexpr const char* DefaultContentKey = "3141592653"
                                          "2718281828"
                                          "1414213562"
                                          "1732050807";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

bool IsWellFormedKey(const std::string& digits) {
    if (digits.size() != 40)
        return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c < '0' || c > '9' || (i % 10 == 0 && c > '4'))
            return false;
    }
    return true;
}

std::string ContentKey() {
    const std::string value = Environment("TESSARIN_CONTENT_KEY");
    return value.empty() ? std::string(DefaultContentKey) : value;
}

std::string AlternateKeyDigits() {
    return Environment("TESSARIN_ALTERNATE_KEY");
}

HScrambleKey AlternateKeyFromEnvironment() {
    HScrambleKey key;
    const std::string value = AlternateKeyDigits();
    if (IsWellFormedKey(value))
        key.SetKeyFromDigits(value);
    return key;
}
