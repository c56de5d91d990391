// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the shipped and the alternate sets, or the ones the environment names
#include "model/HData.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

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

// A malformed key is the player's mistake, not the set's: say so once, on standard error,
// instead of letting every set it would touch vanish without a word.
void ReportMalformed(const char* name, const std::string& value, const char* instead) {
    static std::mutex lock;
    static std::map<std::string, std::string> reported;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = reported.find(name);
    if (found != reported.end() && found->second == value)
        return;
    reported[name] = value;
    std::fprintf(stderr,
                 "tessarin: %s is not a key (40 digits, four groups of 10 each beginning with 0 "
                 "to 4); %s\n",
                 name, instead);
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
    if (value.empty())
        return DefaultContentKey;
    if (!IsWellFormedKey(value)) {
        ReportMalformed("TESSARIN_CONTENT_KEY", value, "the built-in key is used");
        return DefaultContentKey;
    }
    return value;
}

std::string ContentKeyDigits() {
    return Environment("TESSARIN_CONTENT_KEY");
}

std::string AlternateKeyDigits() {
    return Environment("TESSARIN_ALTERNATE_KEY");
}

HScrambleKey AlternateKeyFromEnvironment() {
    HScrambleKey key;
    const std::string value = AlternateKeyDigits();
    if (IsWellFormedKey(value))
        key.SetKeyFromDigits(value);
    else if (!value.empty())
        ReportMalformed("TESSARIN_ALTERNATE_KEY", value, "there is no alternate key");
    return key;
}
