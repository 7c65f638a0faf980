#include "core/reflection/Json.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace Core::Json {
namespace {

/// Builds the token tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::vector<std::string>* repeated = nullptr) : m_repeated(repeated) {}

    Value root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(value);
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        m_open.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw FormatError(Format("The text is not valid JSON at byte {0}.", position));
    }

private:
    struct Container {
        Value value;
        std::string key;
    };

    bool Put(Value value) {
        if (m_open.empty()) {
            root = std::move(value);
        } else if (auto* list = m_open.back().value.TryAs<Value::List>()) {
            list->push_back(std::move(value));
        } else {
            auto& map = m_open.back().value.As<Value::Map>();
            if (m_repeated && map.Find(m_open.back().key)) m_repeated->push_back(m_open.back().key);
            map.Set(std::move(m_open.back().key), std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        if (std::ssize(m_open) >= Mapper::MaxDepth) {
            throw FormatError(Format("The JSON text is nested more than {0} levels deep.", Mapper::MaxDepth));
        }
        m_open.push_back({.value = std::move(container)});
        return true;
    }

    bool Close() {
        Value closed = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(closed));
    }

    std::vector<Container> m_open;
    std::vector<std::string>* m_repeated;
};

class Printer {
public:
    Printer(Nulls nulls, bool indented) : m_nulls(nulls), m_indented(indented) {}

    std::string Print(const Value& value) && {
        PrintValue(value, 0);
        return std::move(m_text);
    }

private:
    void PrintValue(const Value& value, size_t depth) {
        if (value.IsNone()) {
            m_text += "null";
        } else if (value.IsObject()) {
            PrintValue(Mapper::Write(value.Content(), m_nulls), depth);
        } else if (const auto* list = value.TryAs<Value::List>()) {
            PrintEach(*list, "[]", depth, [&](const Value& item) { PrintValue(item, depth + 1); });
        } else if (const auto* map = value.TryAs<Value::Map>()) {
            PrintEach(*map, "{}", depth, [&](const auto& entry) {
                PrintScalar(entry.first);
                m_text += m_indented ? ": " : ":";
                PrintValue(entry.second, depth + 1);
            });
        } else {
            VisitScalar(value.Content(), [this](const auto& scalar) { PrintScalar(scalar); });
        }
    }

    template <class Container, class PrintOne>
    void PrintEach(const Container& items, std::string_view brackets, size_t depth, PrintOne printOne) {
        m_text += brackets.front();
        for (const auto& item : items) {
            if (&item != &*items.begin()) m_text += ',';
            BreakLine(depth + 1);
            printOne(item);
        }
        if (!items.empty()) BreakLine(depth);
        m_text += brackets.back();
    }

    void BreakLine(size_t depth) {
        if (m_indented) m_text.append("\n").append(2 * depth, ' ');
    }

    void PrintScalar(bool value) { m_text += value ? "true" : "false"; }
    void PrintScalar(char16_t value) { PrintScalar(ToText(value)); }
    void PrintScalar(std::integral auto value) { m_text += std::to_string(value); }

    void PrintScalar(std::floating_point auto value) {
        const std::string text = ToText(value);
        if (!std::isfinite(value)) return PrintScalar(text);
        m_text += text.find_first_of(".E") == text.npos ? text + ".0" : text;
    }

    void PrintScalar(const std::string& value) {
        constexpr std::u32string_view special = U"\"\\\b\f\n\r\t";
        constexpr std::string_view escaped = "\"\\bfnrt";
        m_text += '"';
        for (std::string_view rest = value; !rest.empty();) {
            const char32_t character = TakeCodePoint(rest);
            if (const size_t index = special.find(character); index != special.npos) {
                m_text += {'\\', escaped[index]};
            } else if (character < 0x20 || character == 0x85 || character == 0x2028 || character == 0x2029) {
                // The last three end a line in a script, into which JSON is sometimes pasted.
                m_text += "\\u" + ToText(static_cast<uint32_t>(character), "x4");
            } else {
                AppendUtf8(m_text, character);
            }
        }
        m_text += '"';
    }

    Nulls m_nulls;
    bool m_indented;
    std::string m_text;
};

}  // namespace

Value Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

Value Parse(std::string_view text, std::vector<std::string>& repeated) {
    TreeBuilder builder(&repeated);
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Write(const Value& value, Nulls nulls) { return Printer(nulls, false).Print(value); }

std::string WriteIndented(const Value& value, Nulls nulls) { return Printer(nulls, true).Print(value); }

}  // namespace Core::Json
