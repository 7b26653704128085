#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <algorithm>

// The targets' own measure of a reply's nesting, apart from the check under
// test: the deepest level the text opens before it stops being JSON.
namespace fuzz {

inline int NiveisJson(const QByteArray& texto)
{
    struct Conta : nlohmann::json_sax<nlohmann::json> {
        int nivel = 0, maximo = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return Entra(); }
        bool key(string_t&) override { return true; }
        bool end_object() override { return --nivel, true; }
        bool start_array(std::size_t) override { return Entra(); }
        bool end_array() override { return --nivel, true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
        bool Entra()
        {
            maximo = std::max(maximo, ++nivel);
            return maximo <= 1000;  // far enough past the bound to tell
        }
    } conta;
    nlohmann::json::sax_parse(texto.constData(), texto.constData() + texto.size(), &conta,
                              nlohmann::json::input_format_t::json, false);
    return conta.maximo;
}

}  // namespace fuzz
