#pragma once

#include <string>

namespace platform {

/// Facts about the device and the program.
class Device {
public:
    /// The system's language as a tag such as "en" or "ja"; Chinese is "zh-Hans" or "zh-Hant".
    static std::string Language();
    /// Overrides it for the rest of the run with a locale such as "zh_TW".
    static void Language(const std::string& locale);
    static std::string AppVersion();
    static std::string Model();
    /// Made up when first asked for and kept in the save; it says nothing about the machine.
    static std::string Identifier();
};

}  // namespace platform
