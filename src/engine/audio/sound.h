#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// A recording: "sounds/ui_click" is a WAV file, which is held in memory, or an Ogg Vorbis file, which is streamed.
/// Loading reads only its length; the samples are decoded when a device first plays it.
struct Sound {
    std::string file;
    float length = 0;  ///< In seconds.
    bool streamed = false;

    static bool Exists(const std::string& path);
    static std::unique_ptr<Sound> LoadFrom(const std::string& path);
};

}  // namespace engine
