#pragma once

#include "core/prelude.h"
#include "core/text/language_key.h"

namespace talvor {

/// Keeps the text beside it in the current language. Without a key it leaves the text to others.
class SingleLabel : public Behaviour {
public:
    std::optional<LanguageKey> key;
    FIELDS(key);

    void OnFirstFrame() override;
    void ChangeLabel();
};

}  // namespace talvor
