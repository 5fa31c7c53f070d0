#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/fault.h"
#include "engine/core/fields.h"
#include "engine/core/numbers.h"
#include "platform/prefs.h"

namespace platform {

/// How each type of value is kept in the preferences store. A bool is the int 1 or 0; a 64-bit integer and a point
/// in time are decimal text; a list of ints is its values joined by commas. Reading leaves `value` as it is when the
/// key is missing or damaged.
namespace saved {
void Read(std::string_view key, bool& value);
void Read(std::string_view key, int& value);
void Read(std::string_view key, float& value);
void Read(std::string_view key, int64_t& value);
void Read(std::string_view key, std::string& value);
void Read(std::string_view key, engine::DateTime& value);
void Read(std::string_view key, std::vector<int>& value);
void Write(std::string_view key, bool value);
void Write(std::string_view key, int value);
void Write(std::string_view key, float value);
void Write(std::string_view key, int64_t value);
void Write(std::string_view key, const std::string& value);
void Write(std::string_view key, engine::DateTime value);
void Write(std::string_view key, const std::vector<int>& value);
}  // namespace saved

/// A saved value, declared in one line and used as a property:
///     static constexpr Saved<int> Quality{"Talvor_Quality", 2};
///     Quality(Quality() - 1);
/// One that does not parse, or that `valid` refuses, is reported as damaged and reads as the default.
template <class T, class Key = const char*>
class Saved {
public:
    /// Texts and lists are empty by default.
    using Default = std::conditional_t<std::is_trivially_destructible_v<T>, T, std::nullptr_t>;

    constexpr Saved(Key key, Default fallback = {}, bool (*valid)(const T&) = nullptr)
        : key_(std::move(key)), fallback_(fallback), valid_(valid) {}

    T operator()() const {
        if constexpr (std::is_same_v<Default, T>)
            return Or(fallback_);
        else
            return Or({});
    }
    void operator()(const T& value) const {
        (*this)();  // Damage is noticed, and so copied aside, before it is replaced.
        saved::Write(key_, value);
    }

    /// The value, with a default that is known only now.
    T Or(const T& fallback) const {
        T value = fallback;
        saved::Read(key_, value);
        if (!valid_ || value == fallback || valid_(value)) return value;
        Prefs::ReportDamaged(key_, "out of range");
        return fallback;
    }
    bool Exists() const { return Prefs::HasKey(key_); }
    /// Whole numbers saturate.
    void Add(T amount) const {
        if constexpr (std::is_integral_v<T>)
            (*this)(engine::SaturatingAdd((*this)(), amount));
        else
            (*this)((*this)() + amount);
    }

private:
    Key key_;
    Default fallback_;
    bool (*valid_)(const T&);
};

/// The same under a key that is made at run time: `SavedAt<bool>("Talvor_" + name)(true)`.
template <class T>
using SavedAt = Saved<T, std::string>;

constexpr bool NotNegative(const int& value) {
    return value >= 0;
}

/// The record saved as JSON under the key; nothing when the text is missing or empty. One that does not parse, or
/// whose shape `valid` refuses, is reported as damaged and gives nothing too.
template <class T, class Check>
std::optional<T> LoadRecord(std::string_view key, Check valid) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        T record = engine::FromJson<T>(text);
        if (valid(std::as_const(record))) return record;
        Prefs::ReportDamaged(key, "the record has the wrong shape");
    } catch (const engine::DataError& error) {
        Prefs::ReportDamaged(key, error.what());
    }
    return std::nullopt;
}

template <class T>
std::optional<T> LoadRecord(std::string_view key) {
    return LoadRecord<T>(key, [](const T&) { return true; });
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
    Prefs::SetString(key, engine::ToJson(record));
}

}  // namespace platform
