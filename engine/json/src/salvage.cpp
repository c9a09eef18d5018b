/*
 * Reads a JSON text as far as it goes and keeps what came before a fault. The text is first copied
 * with non-finite literals turned into null, then run through nlohmann's SAX parser, whose events
 * SalvagingBuilder assembles into a tree. Because values are attached as they arrive, an error
 * leaves the tree usable. Afterwards the builder's state tells junk behind a whole value from a
 * value that breaks off, and the result's notes say which it was.
 */
#include "engine/json/salvage.h"

#include <cstddef>
#include <exception>
#include <vector>

namespace engine {
namespace {

// Replaces the non-finite literals some writers emit with null, leaving strings alone.
std::string NullForNonFinite(std::string_view text, int& replaced) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // An escaped character is copied along with its backslash, so the \" in "a\"NaN"
            // doesn't end the string and the NaN stays text. The bound covers a text ending in a
            // backslash.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        std::size_t length = 0;
        // "-Infinity" needs its own entry: matching only "Infinity" would leave the minus sign and
        // give -null, which is not JSON.
        for (std::string_view word : {"-Infinity", "Infinity", "NaN"})
            if (text.substr(i).starts_with(word)) {
                length = word.size();
                break;
            }
        if (length == 0) {
            out += c;
            continue;
        }
        out += "null";
        ++replaced;
        // The loop's ++i supplies the last step: NaN at index 5 sets i to 7, and reading resumes
        // at 8.
        i += length - 1;
    }
    return out;
}

// Builds the document event by event, so that whatever was complete before an error survives it.
class SalvagingBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The parser calls these handlers by name, so names and signatures must fit nlohmann's SAX
    // interface. Returning false stops the parse.
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(number_integer_t v) { return Put(v); }
    bool number_unsigned(number_unsigned_t v) { return Put(v); }
    bool number_float(number_float_t v, const string_t&) { return Put(v); }
    bool string(string_t& v) { return Put(v); }
    bool binary(binary_t& v) { return Put(Json::binary(v)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    // Held until the value arrives, so a text ending after a key adds no member. Nested keys may
    // overwrite it, since the outer member is already placed by then.
    bool key(string_t& k) {
        key_ = k;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception& e) {
        error_ = e.what();
        return false;
    }

    Json root;
    bool started() const { return started_; }
    // True once the top-level value is whole: at once for a plain value, after the last close for
    // a container.
    bool finished() const { return started_ && open_.empty(); }
    const std::string& error() const { return error_; }

private:
    // Attaches the value to the innermost open container, or makes it the root, and returns its
    // address in the tree.
    Json* Place(Json v) {
        if (open_.empty()) {
            root = std::move(v);
            started_ = true;
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // A repeated key finds the existing member, so the last value wins.
        Json& slot = parent[key_];
        slot = std::move(v);
        return &slot;
    }
    bool Put(Json v) {
        // A second top-level value is junk after the first.
        if (finished()) return false;
        Place(std::move(v));
        return true;
    }
    bool Open(Json container) {
        if (finished()) return false;
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        if (!open_.empty()) open_.pop_back();
        return true;
    }

    // Path of open containers, outermost first. The pointers stay valid because only the innermost
    // one gains children: growth of an array can move its elements, but those are closed by then.
    std::vector<Json*> open_;
    std::string key_;
    std::string error_;
    bool started_ = false;
};

void AddNote(std::string& notes, const std::string& note) {
    if (!notes.empty()) notes += "; ";
    notes += note;
}

}  // namespace

SalvagedJson SalvageJson(std::string_view text) {
    SalvagedJson result;
    int replaced = 0;
    const std::string cleaned = NullForNonFinite(text, replaced);
    SalvagingBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(cleaned, &builder);
    } catch (const std::exception& e) {
        // The parser reports through parse_error; anything else still leaves a usable partial tree.
        AddNote(result.notes, e.what());
    }
    result.readable = builder.started();
    // The builder's queries below still work after this move, as they look only at its flag and
    // whether containers are open.
    result.value = std::move(builder.root);
    if (replaced > 0) AddNote(result.notes, std::to_string(replaced) + " NaN or Infinity read as null");
    if (!ok) {
        // `[1] x` ends here, with [1] kept; `{"a":1,"b":` takes the next branch and keeps {"a":1};
        // an empty text takes the last, with a null value.
        if (builder.finished())
            AddNote(result.notes, "junk after the value ignored (" + builder.error() + ")");
        else if (builder.started())
            AddNote(result.notes, "the value breaks off; what came before is kept (" + builder.error() + ")");
        else
            AddNote(result.notes, builder.error());
    }
    // Any note rules this out: `[1,NaN]` parses without error as [1,null], yet is not complete.
    result.complete = result.readable && result.notes.empty();
    return result;
}

}  // namespace engine
