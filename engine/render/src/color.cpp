/*
 * Reads colours from JSON as a hex string, an array or an object, and writes them as an array of
 * four numbers, which the reader accepts back. Strings and arrays are parsed into a temporary, so
 * a bad one leaves the caller's colour as it was. An object changes just the channels it names,
 * and the rest keep their values.
 */
#include "engine/render/color.h"

#include <cstdlib>
#include <string>

#include "engine/json/json.h"

namespace engine {
namespace {
bool ReadHex(const std::string& s, Color& c) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    // Parsing must have used up the whole string; "#12g456" stops at the g and is refused.
    if (*end != '\0') return false;
    const bool alpha = s.size() == 9;
    // With alpha the low byte is split off first: "#ff800080" gives rgb ff8000 and alpha 128/255,
    // about 0.5.
    const unsigned long rgb = alpha ? v >> 8 : v;
    c = Color::FromHex(static_cast<unsigned>(rgb), alpha ? static_cast<float>(v & 0xff) / 255.0f : 1.0f);
    return true;
}
}  // namespace

Color Color::FromHex(unsigned rgb, float alpha) {
    return Color(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, alpha);
}

void JsonRead(const Json& j, Color& c, JsonReadContext& ctx) {
    if (j.is_string()) {
        Color parsed;
        if (ReadHex(j.get<std::string>(), parsed))
            c = parsed;
        else
            ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    if (j.is_array()) {
        if (j.size() != 3 && j.size() != 4) {
            ctx.Error("expected a colour of 3 or 4 numbers");
            return;
        }
        // With three numbers, alpha stays at what a default Color holds, not at the caller's old
        // alpha.
        Color parsed;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected a colour of 3 or 4 numbers");
                return;
            }
            float* p[4] = {&parsed.r, &parsed.g, &parsed.b, &parsed.a};
            *p[i] = j[i].get<float>();
        }
        c = parsed;
        return;
    }
    if (j.is_object()) {
        const char* names[4] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) {
                ctx.Error(std::string("expected a number for ") + names[i]);
                // Carries on after a bad channel, so the good ones still apply and each bad one is
                // reported.
                continue;
            }
            *channels[i] = it->get<float>();
        }
        return;
    }
    ctx.Error("expected a colour");
}

void JsonWrite(Json& j, const Color& c, JsonWriteContext&) { j = Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace engine
