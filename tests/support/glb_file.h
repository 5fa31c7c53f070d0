/*
 * Builds a binary glTF file in memory from lists of numbers and a piece of JSON. Floats and Shorts
 * can be chained; each appends to one shared buffer and describes its part by a byte offset, and
 * Bytes then wraps the result in a header and two chunks.
 */
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Writes small binary glTF files for tests. Accessors are numbered in the order they are added.
class GlbFile {
public:
    GlbFile& Floats(std::string_view type, size_t count, std::vector<float> numbers) {
        return Accessor(5126, type, count, numbers);
    }
    GlbFile& Shorts(std::string_view type, size_t count, std::vector<uint16_t> numbers) {
        return Accessor(5123, type, count, numbers);
    }

    /// `members` are the file's nodes, meshes and so on; node 0 is the scene's root.
    std::string Bytes(std::string_view members) const {
        // The members are pasted in after a comma, so they must be at least one "key":value pair,
        // without outer braces.
        const std::string json =
            fmt::format(R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0]}}],"buffers":[{{"byteLength":{}}}],)"
                        R"("bufferViews":[{{"buffer":0,"byteLength":{}}}],"accessors":[{}],{}}})",
                        data_.size(), data_.size(), accessors_, members);
        // The explicit length keeps the zero byte, for a chunk's kind must have four characters.
        const std::string chunks = Chunk("JSON", json) + Chunk({"BIN\0", 4}, data_);
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

private:
    template <class T>
    GlbFile& Accessor(int componentType, std::string_view type, size_t count, const std::vector<T>& numbers) {
        // Described before the numbers are appended, while the buffer's size is still their
        // offset.
        accessors_ += fmt::format(R"({}{{"bufferView":0,"byteOffset":{},"componentType":{},"type":"{}","count":{}}})",
                                  accessors_.empty() ? "" : ",", data_.size(), componentType, type, count);
        data_ = Padded(data_.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T)));
        return *this;
    }
    // Negating the unsigned size gives the bytes missing to a multiple of four: 6 bytes get 2
    // more, and 8 get none.
    static std::string Padded(const std::string& bytes) { return bytes + std::string(-bytes.size() % 4, ' '); }
    static std::string Word(uint32_t word) { return {reinterpret_cast<const char*>(&word), sizeof word}; }
    static std::string Chunk(std::string kind, const std::string& bytes) {
        return Word(Padded(bytes).size()) + kind + Padded(bytes);
    }

    std::string data_, accessors_;
};

}  // namespace engine
