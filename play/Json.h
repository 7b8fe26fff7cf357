// Text written out for what is not C++ (the scripts' layout file, the
// lesson page's views): a JSON string literal of UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace tovalesk {

inline std::string JsonQuoted(std::string_view text) {
    static constexpr std::string_view Hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += Hex[static_cast<unsigned char>(c) >> 4U];
                    out += Hex[static_cast<unsigned char>(c) & 15U];
                } else {
                    out += c;
                }
        }
    }
    return out + '"';
}

}  // namespace tovalesk
