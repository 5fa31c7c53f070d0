/*
 * Reads a key from a number, else from an enum member's name, else by passing the text to
 * NamedKey.
 */
#include "core/text/language_key.h"

#include "engine/core/numbers.h"

void engine::Codec<talvor::LanguageKey>::Read(talvor::LanguageKey& key, const Node& node) {
    std::optional<int> number = ParseInt(node.AsText());
    if (!number) number = EnumTableOf<talvor::LanguageKey>().ValueOf(node.text);
    key = number ? talvor::LanguageKey(*number) : talvor::NamedKey(node.text);
}
