#pragma once

namespace talvor::DictionaryExtension {

/// The value under the key, or an empty one when the key is missing.
template <class Map>
typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace talvor::DictionaryExtension
