// Our own printer, because the library's prints some doubles with more digits than needed
// (5.26251e20 as 5.2625100000000003e+20), which would undo the short float forms. The layout
// matches the library's dump() so documents look the same either way.
#include <charconv>
#include <cmath>

#include "engine/json/json.h"

namespace engine {
namespace {

// Walks a document recursively and appends its text to a string owned by the caller, which must
// outlive the printer. Depth counts the enclosing containers and matters only for indentation.
class Printer {
public:
    Printer(std::string& out, int indent) : out_(out), indent_(indent) {}

    void Value(const Json& j, int depth) {
        switch (j.type()) {
            case Json::value_t::object:
                Object(j, depth);
                break;
            case Json::value_t::array:
                Array(j, depth);
                break;
            case Json::value_t::string:
                String(j.get_ref<const std::string&>());
                break;
            case Json::value_t::number_float:
                Float(j.get<double>());
                break;
            case Json::value_t::number_integer:
                Integer(j.get<std::int64_t>());
                break;
            case Json::value_t::number_unsigned:
                Integer(j.get<std::uint64_t>());
                break;
            case Json::value_t::boolean:
                out_ += j.get<bool>() ? "true" : "false";
                break;
            case Json::value_t::null:
                out_ += "null";
                break;
            default:
                // Kinds without a case above, such as binary values, are left to the library.
                out_ += j.dump(-1, ' ', false, Json::error_handler_t::replace);
                break;
        }
    }

private:
    void Object(const Json& j, int depth) {
        // Handled apart so an empty object stays on one line even when indenting.
        if (j.empty()) {
            out_ += "{}";
            return;
        }
        out_ += '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (!first) out_ += ',';
            first = false;
            NewLine(depth + 1);
            String(key);
            out_ += indent_ >= 0 ? ": " : ":";
            Value(value, depth + 1);
        }
        // Back at the parent's depth, so the closing brace lines up with the line that opened the
        // object.
        NewLine(depth);
        out_ += '}';
    }

    void Array(const Json& j, int depth) {
        if (j.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        bool first = true;
        for (const Json& e : j) {
            if (!first) out_ += ',';
            first = false;
            NewLine(depth + 1);
            Value(e, depth + 1);
        }
        NewLine(depth);
        out_ += ']';
    }

    void NewLine(int depth) {
        // A negative indent means compact output without breaks; an indent of 0 still breaks lines
        // but adds no spaces.
        if (indent_ < 0) return;
        out_ += '\n';
        // Depth 2 with an indent of 4 gives 8 spaces.
        out_.append(static_cast<std::size_t>(depth) * static_cast<std::size_t>(indent_), ' ');
    }

    void String(const std::string& s) {
        // Plain ASCII is copied; anything needing escapes or UTF-8 checks goes to the library.
        for (unsigned char c : s) {
            // The unsigned char in the loop matters: UTF-8 bytes compare as 0x80 and above rather
            // than as negative numbers.
            if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
                out_ += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
                return;
            }
        }
        out_ += '"';
        out_ += s;
        out_ += '"';
    }

    void Float(double d) {
        if (!std::isfinite(d)) {
            out_ += "null";
            return;
        }
        char buf[32];
        // Without a precision, to_chars gives the shortest digits that read back to the same
        // double, 24 characters at most. It writes no terminator, hence the explicit end pointer.
        const auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
        out_.append(buf, end);
        // Keep it a float when read back: 3.0, not 3.
        if (std::string_view(buf, end).find_first_of(".e") == std::string_view::npos) out_ += ".0";
    }

    // A template so that signed and unsigned 64-bit values both print over their full range; the
    // longest of either takes 20 characters.
    template <class I>
    void Integer(I v) {
        char buf[24];
        out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }

    std::string& out_;
    int indent_;
};

}  // namespace

std::string DumpJson(const Json& j, int indent) {
    std::string out;
    // Starts at depth 0, so the outermost closing bracket isn't indented.
    Printer(out, indent).Value(j, 0);
    return out;
}

}  // namespace engine
