// The engine's functions as the compiled module offers them to web/engine.js. What the engine
// throws for a value the page should never send (an unknown control, a list index out of range)
// crosses as {"bug": ...}, which engine.js throws as an Error.

#include "web/web_engine.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

namespace ardentide::web {
namespace {

WebEngine& Engine() {
    static WebEngine engine;
    return engine;
}

Bytes BytesOf(const emscripten::val& array) {
    Bytes bytes(array["length"].as<std::size_t>());
    emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()))
        .call<void>("set", array);
    return bytes;
}

std::string Bug(const std::exception& thrown) {
    std::string text = thrown.what();
    std::string quoted;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "{\"ok\":false,\"bug\":\"" + quoted + "\"}";
}

template <typename Body> std::string Guarded(Body&& body) {
    try {
        return body();
    } catch (const std::exception& thrown) {
        return Bug(thrown);
    }
}

std::string FieldsJson() {
    return Guarded([] { return WebEngine::FieldsJson(); });
}

std::string Open(const emscripten::val& bytes, const std::string& fileName,
                 const std::string& entry) {
    return Guarded([&] { return Engine().Open(BytesOf(bytes), fileName, entry); });
}

std::string Change(const std::string& values, const std::string& name, int element,
                   const std::string& value) {
    return Guarded([&] { return Engine().Change(values, name, element, value); });
}

std::string Notes(const std::string& values) {
    return Guarded([&] { return Engine().Notes(values); });
}

// current: what the file holds now, to save into instead of the file as opened (null for that).
std::string Save(const std::string& values, bool force, const emscripten::val& current) {
    return Guarded([&] {
        if (current.isNull() || current.isUndefined())
            return Engine().Save(values, force);
        const Bytes bytes = BytesOf(current);
        return Engine().Save(values, force, &bytes);
    });
}

std::string Written() {
    return Guarded([] {
        Engine().Written();
        return std::string("{\"ok\":true}");
    });
}

// A view of the bytes of the last save in the module's memory: valid until the next call.
emscripten::val SavedBytes() {
    const Bytes& bytes = Engine().SavedBytes();
    return emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

std::string Compare(const emscripten::val& bytes, const std::string& fileName,
                    const std::string& entry) {
    return Guarded([&] { return Engine().Compare(BytesOf(bytes), fileName, entry); });
}

} // namespace
} // namespace ardentide::web

EMSCRIPTEN_BINDINGS(ardentide_engine) {
    using namespace ardentide::web;
    emscripten::function("fieldsJson", &FieldsJson);
    emscripten::function("open", &Open);
    emscripten::function("change", &Change);
    emscripten::function("notes", &Notes);
    emscripten::function("save", &Save);
    emscripten::function("savedBytes", &SavedBytes);
    emscripten::function("written", &Written);
    emscripten::function("compare", &Compare);
}
